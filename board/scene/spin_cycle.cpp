/*
 * Runs one spin at a time, from the check of the bet to the call that settles it. The outcome is
 * drawn and saved before the reels move, so the motion only leads up to a grid that is already
 * fixed. A frame listener moves the reels, one timer stops them, and a later one hands over to the
 * settlement, which gets `startSpin` back as its callback.
 */
#include "board/scene/spin_cycle.hpp"

#include "board/outcome/outcome.hpp"
#include "board/view/board_sounds.hpp"

namespace vellmoor {
namespace {

using Look = SpinButton::Look;

constexpr Millis stopButtonDelay{300};
constexpr Millis settleDelayAfterStop{300};
/// A spin that runs its course is settled after this many times its length.
constexpr double settleTimeFactor = 1.05;

} // namespace

// The header declares the state and the view before the settlement, so both exist when it receives
// its references to them.
SpinCycle::SpinCycle(const BoardContext& context, Group& parent)
    : game_(context.game), scope_(context.scope), board_(context.board),
      view_(context, parent,
            {.onRelease = [this] { startSpin(); },
             .onLongPress = [this] { startAutoSpin(); },
             .onStopPressed = [this] { onStopPressed(); },
             .onAutoSpinTouch = [this] { stopAutoSpin(); }}),
      settlement_(context, view_, state_, [this] { startSpin(); }) {}

void SpinCycle::startSpin() {
    if (state_.isUnsettled) {
        return;
    }
    const bool isPaid = !state_.series.isFreespin();
    // A bet equal to the credit still passes: with 100 left, a bet of 100 leaves 0.
    if (isPaid && game_.gameSettings.totalBet > game_.gameSettings.totalAmount) {
        refuseSpin();
        return;
    }
    state_.isUnsettled = true;
    // The last spin may have left this pending, and it would return the buttons in the middle of
    // the new one.
    state_.timers.enableButtonTimerId.cancel();
    playSpinSound();
    view_.spinButton.disableBoardButtons();
    clearWinDisplay();
    if (isPaid) {
        debitStake();
    }
    // The debit has to come first, because the draw reads the stake that it stores.
    drawOutcome();
    if (isPaid && !state_.isAutospin) {
        scope_.after(stopButtonDelay, [this] { view_.spinButton.setLook(Look::Stop); });
    }
    startReels();
}

void SpinCycle::clearWinDisplay() {
    view_.winLines.clear();
    // The bonus lights span a whole series.
    if (!state_.series.isFreespin()) {
        view_.lights.clear();
    }
    view_.spinButton.stopGlow();
    view_.reels.resetSymbols();
    game_.chrome.finalizeCountUps();
}

void SpinCycle::pauseTimers() {
    state_.featureTimer.pause();
    state_.timers.pause();
}

void SpinCycle::resumeTimers() {
    state_.featureTimer.resume();
    if (!state_.isFeaturePending) {
        state_.timers.resume();
    }
}

void SpinCycle::settleAtClose() {
    if (state_.isUnsettled) {
        settlement_.settleUnseen();
    }
    // A wheel can only be paid once its spin is settled. Free games come last, drawn and settled
    // in turn until the series is over.
    settlement_.payFeatureUnseen();
    while (state_.series.isFreespin()) {
        drawOutcome();
        settlement_.settleUnseen();
    }
}

bool SpinCycle::isIdle() const {
    // Spin is disabled all through a spin and a feature, except in the first auto spin. The end of a series
    // frees it at once, but what that end shows holds back the timer that settles the buttons.
    return view_.spinButton.isEnabled() && !state_.isAutospin &&
           !state_.timers.enableButtonTimerId.isPending();
}

void SpinCycle::refuseSpin() {
    if (state_.isAutospin) {
        stopAutoSpin();
    }
    // This follows stopAutoSpin, which leaves the Spin button disabled.
    view_.spinButton.enableBoardButtons();
    game_.ads.createOutOfCreditInterstitial();
}

void SpinCycle::playSpinSound() {
    using namespace boardSounds;
    // The index moves on only when playIfIdle returns true. It starts at 1, so the second sound is
    // tried first, then 2 % 2 = 0.
    if (game_.sounds.playIfIdle(backgroundSound[currentSpinSound_ % backgroundSound.size()],
                                backgroundChannel)) {
        ++currentSpinSound_;
    }
}

void SpinCycle::debitStake() {
    state_.stake = game_.gameSettings.totalBet;
    game_.gameSettings.totalAmount -= state_.stake;
    if (game_.bonus.addPiggyBonus(state_.stake)) {
        game_.chrome.showPiggyEffect();
    }
}

void SpinCycle::drawOutcome() {
    GameSettings& settings = game_.gameSettings;
    state_.endingFrameIndex = generateOutcome(board_, settings.tracking, settings.boards[board_.boardName],
                                              state_.series, state_.stake, game_.random)
                                  .endingFrameIndex;
    game_.record.save();
}

void SpinCycle::startReels() {
    const Grid& outcome = state_.endingFrameIndex;
    // Without a fast last reel the tease stays None, which is why onSpinFrame can read
    // fastLastReel without a check.
    tease_ = board_.spin.fastLastReel ? checkLastReelFastSpin(board_.rules, outcome) : Tease::None;
    if (tease_ != Tease::None) {
        game_.console.print("last reel super");
    }
    motion_.emplace(board_.rules, board_.spin, view_.reels.shown(), outcome, tease_ != Tease::None);

    const Millis spinTime = motion_->totalFrames() * frameTime;
    spinFrameListener_ = scope_.onFrame([this] { onSpinFrame(); });
    stopSpinObjectTimer_ = scope_.after(spinTime, [this] { stopReels(); });
    // Settling has to follow stopReels, hence the factor above 1: a spin of 2000 ms stops at 2000
    // and settles at 2100.
    checkPayoutTimer_ = scope_.after(settleTimeFactor * spinTime, [this] { settlement_.settleSpin(); });
}

void SpinCycle::onSpinFrame() {
    const ReelMotion::Events events = motion_->advance(game_.random);
    view_.reels.follow(*motion_);
    if (events.arrivedReel) {
        view_.reels.pulseSpecialSymbols(*events.arrivedReel);
    }
    if (events.lastReelSpedUp) {
        view_.lights.glowFastSpin(tease_);
        if (board_.spin.fastLastReel->playsSound) {
            game_.sounds.play(boardSounds::fastSpinSound, boardSounds::backgroundChannel);
        }
    }
}

void SpinCycle::stopReels() {
    // The listener goes first, since onSpinFrame uses the motion destroyed next. `rest` works from
    // wherever the reels are, so an early stop shares this path.
    spinFrameListener_.cancel();
    motion_.reset();
    view_.reels.rest(state_.endingFrameIndex);
    view_.lights.clearFastSpin();
    if (!state_.isAutospin && !state_.series.isFreespin()) {
        view_.spinButton.setLook(Look::Spin);
    }
    view_.spinButton.glowSpinButton();
}

void SpinCycle::onStopPressed() {
    // Both timers of the full run are dropped, or the spin would be stopped and settled twice.
    stopSpinObjectTimer_.cancel();
    checkPayoutTimer_.cancel();
    stopReels();
    checkPayoutTimer_ = scope_.after(settleDelayAfterStop, [this] { settlement_.settleSpin(); });
}

void SpinCycle::startAutoSpin() {
    // Set before startSpin, which would otherwise schedule the Stop look for this spin.
    state_.isAutospin = true;
    view_.spinButton.setLook(Look::AutoSpin);
    startSpin();
    // The finger is still down, and its release should count as one.
    view_.spinButton.setEnabled(true);
    game_.console.print("auto spin is on");
}

/// A spin that is already scheduled still runs, as a manual one, and gives the buttons back.
void SpinCycle::stopAutoSpin() {
    state_.isAutospin = false;
    view_.spinButton.setLook(Look::Spin);
    view_.spinButton.setEnabled(false);
    game_.console.print("auto spin is off");
}

} // namespace vellmoor
