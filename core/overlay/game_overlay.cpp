/*
 * Saves the state of the chrome as an overlay opens and puts it back as it hides. `willShow` takes
 * hold of the buttons, `didShow` notes which bars were up before hiding them, and `willHide`
 * undoes only the steps that were taken, so an overlay replaced between the two leaves the bars
 * alone.
 */
#include "core/overlay/game_overlay.hpp"

#include <utility>

namespace vellmoor {

// Starts transparent because only `didShow` learns whether a board's bars are there to be covered.
void GameOverlay::createCover() {
    cover_ = &game.image.createImage(view(), {.file = GlobalVariable::overlayCoverFile, .alpha = 0});
}

void GameOverlay::willShow() {
    // One that its own show step has replaced, as a store that answers at once can, has been hidden already
    // and would never give the buttons back.
    holdsButtons_ = treatment_ != ChromeTreatment::Untouched && game.scenes.overlay() == this;
    if (holdsButtons_) {
        game.chrome.holdButtons();
    }
}

void GameOverlay::didShow() {
    hidBars_ = treatment_ != ChromeTreatment::Untouched && treatment_ != ChromeTreatment::DisableButtons;
    if (!hidBars_) {
        return;
    }
    UtilityInterface& chrome = game.chrome;
    // Both must be read before the hiding below, or `willHide` would find nothing to restore.
    metStageBar_ = chrome.isStageObjectVisible();
    metVipBar_ = chrome.isBonusObjectVisible();
    if (cover_ != nullptr && metStageBar_) {
        cover_->alpha = 1;
    }
    chrome.hideStageObject();
    chrome.hideGlobalObject();
    if (treatment_ == ChromeTreatment::VipBarOnly) {
        chrome.showBonusObject();
        chrome.onOpenBuyPage();
    } else if (treatment_ == ChromeTreatment::HideBars) {
        chrome.hideBonusObject();
    }
}

void GameOverlay::willHide() {
    UtilityInterface& chrome = game.chrome;
    // Clearing the flag as it is read gives back one hold once, even if this runs again.
    if (std::exchange(holdsButtons_, false)) {
        chrome.releaseButtons();
    }
    if (!hidBars_) {
        return;
    }
    chrome.onCloseBuyPage();
    if (metStageBar_) {
        chrome.showStageObject();
    }
    // Needs both branches: `VipBarOnly` may have shown a bar that was hidden, and `HideBars`
    // hidden one that was shown.
    if (metVipBar_) {
        chrome.showBonusObject();
    } else {
        chrome.hideBonusObject();
    }
    chrome.showGlobalObject();
}

void GameOverlay::hide() {
    game.scenes.hideOverlay();
    game.overlayQueue.showNext();
}

OverlayOptions coinShowerOptions() {
    return {.params = OverlayParams{.skipBackListener = true}};
}

// Goes straight to the scene manager, not through the overlay queue, so it does not wait for a
// prize on screen.
void openMegaWinOverlay(SceneManager& scenes) {
    scenes.showOverlay(coinShower, coinShowerOptions());
}

} // namespace vellmoor
