#pragma once

#include "board/scene/settlement.hpp"

namespace vellmoor {

/// The road of a spin from the touch of the Spin button to its settlement, and auto spin.
class SpinCycle {
public:
    /// Builds the board's view on top of `parent`.
    SpinCycle(const BoardContext& context, Group& parent);

    /// Takes the bet, unless a free game is due, draws the outcome and sets the reels going.
    /// Does nothing while the spin before has not been settled.
    void startSpin();
    /// Takes the last result off the screen and ends the count-ups.
    void clearWinDisplay();
    /// Holds back what the last spin scheduled: the opening of its feature, the next auto spin or free game,
    /// the buttons' return and the rating prompt. The reels of a spin in flight still come to rest, and it is
    /// settled.
    void pauseTimers();
    /// Lets what the last spin scheduled go on. Its feature, while still to open, keeps the rest waiting.
    void resumeTimers();
    /// Plays out, unseen, what a normal close of the game finds in flight. Nothing of the board may run
    /// after it.
    void settleAtClose();

    [[nodiscard]] bool isIdle() const;
    [[nodiscard]] const PlayState& state() const { return state_; }
    [[nodiscard]] SpinButton& spinButton() { return view_.spinButton; }

private:
    // The start of a spin
    void refuseSpin();
    void playSpinSound();
    void debitStake();
    void drawOutcome();

    // The reels
    void startReels();
    void onSpinFrame();
    void stopReels();
    void onStopPressed();

    // Auto spin
    void startAutoSpin();
    void stopAutoSpin();

    Game& game_;
    Scope& scope_;
    const BoardDescription& board_;
    PlayState state_;
    BoardView view_;
    Settlement settlement_;

    std::optional<ReelMotion> motion_; ///< while the reels turn
    Tease tease_ = Tease::None;
    std::size_t currentSpinSound_ = 1;
    Handle spinFrameListener_;
    Handle stopSpinObjectTimer_;
    Handle checkPayoutTimer_;
};

} // namespace vellmoor
