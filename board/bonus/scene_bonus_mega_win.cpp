#include "board/bonus/scene_bonus_mega_win.hpp"

#include "board/bonus/layout.hpp"

namespace vellmoor {
namespace {

constexpr Millis showerTime{5000};
constexpr Millis restartInterval{4000};
constexpr Millis lingerTime{3000};
constexpr Coins ticksPerBet = 5;

} // namespace

// It celebrates coins that are credited already and that the player has been shown: after a purchase, its
// Notice in front tells of them; after the Collect of a menu wheel or of the lobby's bonus, that showed them.
// So it closes on time, whatever alert stands in front of it.
SceneBonusMegaWin::SceneBonusMegaWin(Game& owner, const OverlayParams& params)
    : BonusOverlay(owner, ChromeTreatment::DisableButtons, FollowUpOffer::Resumed, UnderAlert::Closes) {
    if (!params.skipBackListener) {
        closeOnTouch(view().add<TouchShield>());
    }
    shower_.emplace(game.image, view(), game.random);
}

void SceneBonusMegaWin::didShow() {
    BonusOverlay::didShow();
    onFrame([this] { shower_->doEffect(); });
    closeAfter(showerTime);
}

void SceneBonusMegaWin::closeBonusOverlay() {
    game.chrome.finalizeTotalAmount();
    BonusOverlay::closeBonusOverlay();
}

SceneBonusMegaWinWithTotal::SceneBonusMegaWinWithTotal(Game& owner, const OverlayParams& params)
    : BonusOverlay(owner, ChromeTreatment::HideBars, FollowUpOffer::Resumed) {
    createCover();
    closeOnTouch(game.image.createVeil(view(), 0.7));
    shower_.emplace(game.image, view(), game.random);
    game.image.createImage(view(), {.file = "assets/bonus/winMega.png"});
    amount_.emplace(game.image, view(), bonusLayout::megaWinTotal, AmountText::Edge::Shadow);
    countUpAmount(params.megaWinTotal, params.stake.value_or(game.gameSettings.totalBet));

    game.chrome.finalizeCountUps();
    game.sounds.play("assets/sound/winSound.mp3", GlobalVariable::bonusChannel, Audio::loopForever);
}

void SceneBonusMegaWinWithTotal::countUpAmount(Coins megaWinTotal, Coins stake) {
    const Coins step = stake / ticksPerBet;
    amount_->countUpAmount(*this, {.total = megaWinTotal, .step = step, .ticks = megaWinTotal / step},
                           [this] {
                               restartTimer_.cancel();
                               closeAfter(lingerTime);
                           });
}

void SceneBonusMegaWinWithTotal::didShow() {
    BonusOverlay::didShow();
    onFrame([this] { shower_->doEffect(); });
    restartTimer_ = every(restartInterval, [this] {
        game.console.print("restart effect");
        shower_->startEffect();
    });
}

void SceneBonusMegaWinWithTotal::willHide() {
    BonusOverlay::willHide();
    game.sounds.stop(GlobalVariable::bonusChannel);
}

} // namespace vellmoor
