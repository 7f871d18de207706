/*
 * Settles the prize in the constructor, before the wheel can be touched; the turn merely plays it
 * out. Once the wheel stands still, two timers light the segment and then pay and open the total.
 * If the overlay hides or is destroyed before that, the prize is paid there instead.
 */
#include "board/wheel/scene_prize_wheel.hpp"

namespace vellmoor {
namespace {

// From the moment the wheel stands still.
constexpr Millis winEffectDelay{1000};
// Counted from the same moment as the effect, which is thus seen for 1.5 seconds.
constexpr Millis finishDelay{2500};

int drawSegment(std::vector<int> allowed, Random& random) {
    // Segments outside 1 to 20 are dropped: {0, 7, 25} leaves 7. If nothing is left, every segment
    // may be drawn.
    std::erase_if(allowed, [](int segment) { return segment < 1 || segment > wheelSegmentCount; });
    return allowed.empty() ? random(1, wheelSegmentCount) : pickWheelSegment(allowed, random);
}

} // namespace

ScenePrizeWheel::ScenePrizeWheel(Game& owner, const WheelDescription& description,
                                 const OverlayParams& params)
    : WheelOverlay(owner, description), stake_(params.stake.value_or(owner.gameSettings.totalBet)) {
    const int segment = drawSegment(params.wheelNormalIndex, game.random);
    // On a three-reel wheel segment 5 is worth 125, so a multiplier of 10 pays 1250 coins.
    prize_ = boardWheelPrize(description.values, segment, params.winMultiplier);
    segmentValue_ = description.values.of(segment);
    createWheel(segment);
}

ScenePrizeWheel::~ScenePrizeWheel() {
    if (!isPaid_) {
        addWin();
    }
}

void ScenePrizeWheel::didShow() {
    game.console.print("wheel spin result {}", segmentValue_);
    WheelOverlay::didShow();
}

void ScenePrizeWheel::wheelStopped() {
    after(winEffectDelay, [this] { showWinEffect(); });
    after(finishDelay, [this] { finishWheel(); });
}

void ScenePrizeWheel::finishWheel() {
    // Paid before the total opens, so a willHide that follows finds the flag set and neither pays
    // again nor stops the end sound.
    addWin();
    game.scenes.showOverlay("SceneBonusFreeSpinTotalWin",
                            {.params = OverlayParams{.freeSpinTotalWin = prize_}});
}

void ScenePrizeWheel::addWin() {
    isPaid_ = true;
    game.chrome.updateScore(prize_);
    game.tournament.updateUserWin(prize_);
    game.tracking.updateSpin(stake_, prize_);
    game.tempParameter.lastWin += prize_;
}

void ScenePrizeWheel::willHide() {
    // A wheel that has finished lets its end sound ring on under the total.
    if (!isPaid_) {
        addWin();
        releaseChannel();
    }
    WheelOverlay::willHide();
}

} // namespace vellmoor
