#pragma once

#include "platform/engine/frame_clock.hpp"

#include <algorithm>

namespace vellmoor {

/// Turns real time into logic steps. After a stall it catches up a little and lets the rest go, so the game
/// never races ahead of its player.
class FramePacer {
public:
    static constexpr int maxStepsAtOnce = 5;

    /// The steps that are due by `now`; the first is due at 0.
    [[nodiscard]] int takeSteps(Millis now) {
        const double behind = (now - nextStep_) / frameTime;
        if (behind < 0) {
            return 0;
        }
        const int steps = static_cast<int>(std::min<double>(behind + 1, maxStepsAtOnce));
        nextStep_ = behind < maxStepsAtOnce ? nextStep_ + steps * frameTime : now + frameTime;
        return steps;
    }

    /// When there will be a step to take.
    [[nodiscard]] Millis nextStep() const { return nextStep_; }

private:
    Millis nextStep_{};
};

} // namespace vellmoor
