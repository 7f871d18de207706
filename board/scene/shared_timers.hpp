#pragma once

#include "platform/engine/scheduler.hpp"

namespace vellmoor {

/// What a settled spin leaves pending. These wait while a celebration, a page or an alert is on screen, and
/// go on when it closes.
struct SharedTimers {
    Handle showReviewPageTimerId;
    Handle autospinTimerId;
    Handle freespinTimerId;
    Handle enableButtonTimerId;

    void pause() {
        for (Handle* timer : all()) {
            timer->pause();
        }
    }

    void resume() {
        for (Handle* timer : all()) {
            timer->resume();
        }
    }

private:
    std::array<Handle*, 4> all() {
        return {&showReviewPageTimerId, &autospinTimerId, &freespinTimerId, &enableButtonTimerId};
    }
};

} // namespace vellmoor
