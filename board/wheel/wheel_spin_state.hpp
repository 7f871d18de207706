#pragma once

#include "board/wheel/wheel_values.hpp"
#include "platform/engine/frame_clock.hpp"

namespace vellmoor {

inline constexpr double wheelSegmentAngle = 360.0 / wheelSegmentCount;

/// A wheel's run: two full turns and then on to its segment. It counts frames, so it always stops in the
/// same place.
class WheelSpinState {
public:
    /// At full speed a segment passes in two frames.
    explicit WheelSpinState(int segment) : brakingFrame_(12 + 2 * (segment - 1)) {}

    [[nodiscard]] bool isTurning() const { return speed_ > 0; }
    /// Degrees, clockwise.
    [[nodiscard]] double angle() const { return static_cast<double>(travel_) / framePerSecond; }

    /// Turns on by one frame. True when the marker should tick.
    bool advance() {
        travel_ += speed_;
        if (++frameCount_ > brakingFrame_) {
            speed_ -= deceleration / framePerSecond;
        }
        const bool ticks = isTurning() && travel_ - lastTickTravel_ > wheelSegmentAngle * framePerSecond;
        if (ticks) {
            lastTickTravel_ = travel_;
        }
        return ticks;
    }

private:
    static constexpr int startSpeed = 270;  ///< degrees a second
    static constexpr int deceleration = 60; ///< degrees a second, each second

    int brakingFrame_;
    int frameCount_ = 0;
    int speed_ = startSpeed;
    int travel_ = 0; ///< the sum of every frame's speed, which keeps the angle exact
    int lastTickTravel_ = 0;
};

} // namespace vellmoor
