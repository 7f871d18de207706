#pragma once

#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

/// A celebration over a board, whose timers wait for it. Its close step lets them go on; should an alert
/// still cover the board, the game holds them again before they can run.
class BonusOverlay : public GameOverlay {
public:
    /// Whether the close step lets the queued offer open, too.
    enum class FollowUpOffer { Held, Resumed };

    BonusOverlay(Game& owner, ChromeTreatment treatment, FollowUpOffer offer)
        : GameOverlay(owner, treatment), offer_(offer) {}

protected:
    virtual void closeBonusOverlay();

    void closeAfter(Millis delay);
    /// Closes at the first touch of `veil`, whatever its phase.
    void closeOnTouch(DisplayObject& veil);

private:
    FollowUpOffer offer_;
};

} // namespace vellmoor
