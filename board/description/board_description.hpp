#pragma once

#include "board/description/board_art.hpp"
#include "board/description/light_loops.hpp"
#include "board/description/reel_property.hpp"
#include "board/description/spin_settings.hpp"
#include "board/outcome/class_draw.hpp"
#include "board/rules/board_rules.hpp"
#include "board/wheel/wheel_values.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor {

/// Builds a grid that shows a class of outcome. It is asked only for the classes that its board draws.
using GridDraw = std::function<Grid(const BoardRules& rules, OutcomeClass outcome, Random& random)>;

/// The wheel that a board's bonus symbols open. It pays its segment's value in line bets. The defaults are
/// those of the three-reel boards.
struct PrizeWheel {
    std::string sceneName;
    /// The segments, from 1, that it may stop on.
    std::vector<int> wheelNormalIndex{2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20};
    WheelSegmentValues values = threeReelWheelValues;

    /// The prize of a turn that nobody watches, drawn as the wheel on screen draws it.
    [[nodiscard]] Coins drawPrize(Coins winMultiplier, Random& random) const {
        return boardWheelPrize(values, pickWheelSegment(wheelNormalIndex, random), winMultiplier);
    }
};

/// The series that a board's bonus symbols start. The steering has no say in it.
struct FreeGames {
    int freeSpinNumber = 10;
    OutcomeClass generousClass = OutcomeClass::Low;
    int generousUpTo = 0; ///< in total bets; a series that has won more draws `leanClass`
    OutcomeClass leanClass = OutcomeClass::None;
};

/// How a winning symbol shows its win.
enum class EffectKind {
    Zoom,   ///< a squash and two swells, repeated until the next spin when its caller asks
    Spin,   ///< turns edge-on about its upright axis and back, twice
    Rotate, ///< turns edge-on about its level axis and back, twice
    Dim,    ///< blinks out and back, twice
};

/// A face that shows its win otherwise than by bouncing on its one frame.
struct SymbolSequence {
    /// Frames of the symbol sheet that it plays once in place of any effect, when there are several. At rest
    /// it still shows its own frame.
    std::vector<int> frames;
    EffectKind effect = EffectKind::Zoom;
};

/// How the console line of a paid spin goes on after its win.
enum class SpinLogForm {
    Bet,                ///< " total bet 50"
    BalanceAndBet,      ///< " total amount: 2000 total bet 50"
    BalanceAndBetColon, ///< " total amount: 2000 total bet: 50"
};

/// All that makes a board itself. The one engine plays any of these.
struct BoardDescription {
    std::string boardName; ///< its scene's name, and its key in the player's record and the stage table

    BoardRules rules;
    ClassDraw classDraw;
    GridDraw drawGrid;
    std::optional<PrizeWheel> wheel;
    std::optional<FreeGames> freeGames;

    ReelProperty reels = threeReelProperty;
    std::map<Face, SymbolSequence> sequenceIndex; ///< faces that are not listed zoom
    SpinSettings spin = threeReelSpin();
    BoardArt art;
    BoardLightLoops lights;

    SpinLogForm spinLogForm = SpinLogForm::Bet;
    bool logsHide = false; ///< whether it prints "will hide" and its name as it goes
    /// Whether its show sets the bet floor to its stage's minimum; otherwise the floor stays where the last
    /// board that sets one left it.
    bool setsMinBet = true;
};

} // namespace vellmoor
