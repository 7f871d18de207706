/*
 * Two ways of ending a celebration, a timer and a touch, both lead to the virtual
 * closeBonusOverlay(), so a subclass that overrides it has its own last step run either way.
 */
#include "board/bonus/bonus_overlay.hpp"

#include "platform/services/alerts.hpp"

namespace vellmoor {

void BonusOverlay::closeBonusOverlay() {
    game.stage.resumeTimers();
    if (offer_ == FollowUpOffer::Resumed) {
        game.ads.resumeFollowUpOffer();
    }
    hide();
}

void BonusOverlay::closeAfter(Millis delay) {
    closeTimer_ = after(delay, [this] { closeBonusOverlay(); });
    if (underAlert_ == UnderAlert::Waits) {
        // Runs after closeTimer_ is set, and asks again on each frame, so that an alert opened
        // midway also holds the rest of the delay.
        onFrame([this] {
            if (game.alerts.front() != nullptr) {
                closeTimer_.pause();
            } else {
                closeTimer_.resume();
            }
        });
    }
}

void BonusOverlay::closeOnTouch(DisplayObject& veil) {
    veil.onTouch([this](const TouchEvent&) { closeBonusOverlay(); });
}

} // namespace vellmoor
