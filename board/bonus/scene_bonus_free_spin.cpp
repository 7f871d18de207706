/*
 * Two overlays frame a series of free games: one announces its number, the other counts up its
 * winnings. Both start their closing timer in willShow() and close through BonusOverlay, holding
 * back the queued offer.
 */
#include "board/bonus/scene_bonus_free_spin.hpp"

#include "board/bonus/layout.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

constexpr const char* backgroundFile = "assets/bonus/freespin/background.png";
constexpr Millis totalWinTime{10'000};
constexpr Coins maxTicks = 120;

const char* numberFile(int freeSpinNumber) {
    for (const auto& [number, file] : freeSpinNumberArt) {
        if (number == freeSpinNumber) {
            return file;
        }
    }
    // Falls back on the first entry, so reordering the table changes the picture that, say, 7
    // games get.
    return freeSpinNumberArt.front().file;
}

} // namespace

SceneBonusFreeSpin::SceneBonusFreeSpin(Game& owner, const OverlayParams& params)
    : BonusOverlay(owner, ChromeTreatment::DisableButtons, FollowUpOffer::Held) {
    game.image.createVeil(view(), 0.6);
    game.image.createImageMulti(
        view(), {backgroundFile, "assets/bonus/freespin/freespin.png", numberFile(params.freeSpinNumber)});
}

void SceneBonusFreeSpin::willShow() {
    BonusOverlay::willShow();
    closeAfter(GlobalVariable::megaWinPopOutTime);
}

SceneBonusFreeSpinTotalWin::SceneBonusFreeSpinTotalWin(Game& owner, const OverlayParams& params)
    : BonusOverlay(owner, ChromeTreatment::DisableButtons, FollowUpOffer::Held) {
    closeOnTouch(game.image.createVeil(view(), 0.8));
    game.image.createImageMulti(view(), {backgroundFile, "assets/bonus/freespin/creditsWon.png"});
    amount_.emplace(game.image, view(), bonusLayout::freeSpinTotalWin, AmountText::Edge::Shadow);

    const Coins total = params.freeSpinTotalWin;
    // At most one tick per coin, and at least one tick, so a total of 0 does not divide by zero. A
    // total of 50 counts by 1; 1000 takes 120 ticks of 8, reaching 952 before the last shows 1000.
    const Coins ticks = std::clamp<Coins>(total, 1, maxTicks);
    amount_->countUpAmount(*this, {.total = total, .step = total / ticks, .ticks = ticks});
}

void SceneBonusFreeSpinTotalWin::willShow() {
    BonusOverlay::willShow();
    closeAfter(totalWinTime);
}

void SceneBonusFreeSpinTotalWin::willHide() {
    BonusOverlay::willHide();
    // Stopped here rather than in a close handler, so that a touch and the timer both silence it.
    game.sounds.stop(GlobalVariable::bonusChannel);
}

} // namespace vellmoor
