#include "board/bonus/bonus_overlay.hpp"

namespace vellmoor {

void BonusOverlay::closeBonusOverlay() {
    game.stage.resumeTimers();
    if (offer_ == FollowUpOffer::Resumed) {
        game.ads.resumeFollowUpOffer();
    }
    hide();
}

void BonusOverlay::closeAfter(Millis delay) {
    after(delay, [this] { closeBonusOverlay(); });
}

void BonusOverlay::closeOnTouch(DisplayObject& veil) {
    veil.onTouch([this](const TouchEvent&) { closeBonusOverlay(); });
}

} // namespace vellmoor
