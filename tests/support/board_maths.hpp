#pragma once

#include "board/description/board_description.hpp"
#include "board/rules/scoring.hpp"

#include <map>
#include <set>

// Helpers for testing a board's rules and draws, with no game around them.
namespace vellmoor {

/// The faces of the window: three rows from the top, each from reel 1.
using WindowRows = std::array<std::vector<Face>, windowRows>;

/// A grid with this window. The cells outside it show the blank, or on a board without one its last face.
[[nodiscard]] Grid gridOf(const BoardRules& rules, const WindowRows& rows);

/// A hand-worked payline.
struct LineCase {
    std::vector<Face> faces; ///< from reel 1
    int pay = 0;             ///< in line bets
    std::string marks;       ///< "x" for each reel whose cell is animated and "." for each other one
};

/// Expects each case to pay and to mark what it says, on every payline of the board.
void expectLines(const BoardRules& rules, const std::vector<LineCase>& cases);

/// What many seeded draws of one outcome class showed and paid.
struct ClassSample {
    static constexpr int size = 20'000;
    static constexpr Coins bet = 50;

    std::vector<Grid> grids;
    std::set<Face> faces;     ///< all that showed, in or outside the window
    std::set<Coins> wins;     ///< at `bet`
    std::set<int> wildCounts; ///< of each grid
    int triggers = 0;
    std::map<Tease, int> teases;

    /// The share of the grids, from 0 to 1, for which `holds` is true.
    [[nodiscard]] double share(const std::function<bool(const Grid&)>& holds) const;
};

[[nodiscard]] ClassSample sampleClass(const BoardDescription& board, OutcomeClass outcome);

/// What every grid of one class must keep to. Wins are at a bet of 50.
struct Guarantee {
    OutcomeClass outcome = OutcomeClass::None;
    std::set<Face> faces;
    std::set<int> wildCounts;
    Coins leastWin = 0;
    Coins mostWin = 0;
    double wildTeaseShare = 0;
    double bonusTeaseShare = 0;
};

/// Also expects the `Bonus` class, and no other, to start the feature every time.
void expectGuarantees(const BoardDescription& board, const std::vector<Guarantee>& guarantees);

/// The mood of the steering before a spin.
enum class Steering { Content, DueLargeWin, FirstLosingRun, LaterLosingRun };

/// Expects the classes of many seeded paid spins to be just these, each within half a point of its
/// percentage.
void expectClassShares(const BoardDescription& board, Steering mood,
                       const std::map<OutcomeClass, double>& percent);

} // namespace vellmoor
