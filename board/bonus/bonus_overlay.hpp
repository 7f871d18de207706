#pragma once

#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

/// A celebration over a board, whose timers wait for it. Its close step lets them go on; should an alert
/// still cover the board, the game pauses them again before they can run.
class BonusOverlay : public GameOverlay {
public:
    /// Whether the close step lets the queued offer open, too.
    enum class FollowUpOffer { Held, Resumed };
    /// Whether a close on time waits while an alert is open, such as the "Notice" of a purchase that the
    /// store confirms late: a win would otherwise end unseen behind it.
    enum class UnderAlert { Waits, Closes };

    BonusOverlay(Game& owner, ChromeTreatment treatment, FollowUpOffer offer,
                 UnderAlert underAlert = UnderAlert::Waits)
        : GameOverlay(owner, treatment), offer_(offer), underAlert_(underAlert) {}

protected:
    virtual void closeBonusOverlay();

    /// Closes after `delay`, not counting the time that an alert stands in front, unless it `Closes` under
    /// one.
    void closeAfter(Millis delay);
    /// Closes at the first touch of `veil`, whatever its phase.
    void closeOnTouch(DisplayObject& veil);

private:
    FollowUpOffer offer_;
    UnderAlert underAlert_;
    Handle closeTimer_;
};

} // namespace vellmoor
