#pragma once

#include "board/scene/play_state.hpp"
#include "board/view/board_view.hpp"
#include "core/overlay/overlay_params.hpp"

namespace vellmoor {

/// Pays a spin whose reels have stopped, shows its result and decides what comes next.
class Settlement {
public:
    /// `startSpin` begins the next auto spin or free game.
    Settlement(const BoardContext& context, BoardView& view, PlayState& state, Callback startSpin);

    void settleSpin();

    // At a normal close: the books of the screen, with nothing shown or scheduled
    /// Pays the grid on the reels: of the spin in flight, or of a free game that the close plays out.
    void settleUnseen();
    /// A wheel that a settled spin has triggered but not yet opened turns unseen and pays its prize.
    void payFeatureUnseen();

private:
    /// What the spin being settled came to.
    struct Verdict {
        Coins totalWin = 0; ///< level-up coins included
        bool isBonus = false;
        bool endsSeries = false;
    };

    // Paying
    void showScatterWins(const SpinResult& result);
    [[nodiscard]] std::optional<OverlayParams> addLevelScore();
    void credit(Coins win);
    void payPaidSpin(Coins win);
    void payFreeGame(Coins win);
    [[nodiscard]] std::string spinLine(Coins win) const;

    // Free games
    void startFreeSpins();
    void endFreeSpins();

    // What follows
    void scheduleNext(const Verdict& verdict, Millis displayTime);
    void queueReview(const Verdict& verdict);
    void celebrate(const Verdict& verdict);
    void announceFeature();
    void openBonusOverlay();
    /// Opens a celebration, once no prize is on screen.
    void showOverlay(const std::string& name, OverlayParams params);
    /// Overlays of the board are paid by the stake of the spin that won them.
    [[nodiscard]] OverlayOptions withStake(OverlayParams params) const;
    void light(const Verdict& verdict);

    Game& game_;
    Scope& scope_;
    const BoardDescription& board_;
    BoardView& view_;
    PlayState& state_;
    Callback startSpin_;
    bool hasAutoSpun_ = false;
};

} // namespace vellmoor
