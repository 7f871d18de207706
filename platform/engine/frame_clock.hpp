#pragma once

#include <chrono>
#include <cstdint>

namespace vellmoor {

using namespace std::chrono_literals;

/// Game time; fractions of a millisecond count.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int framePerSecond = 30;
inline constexpr Millis frameTime{1000.0 / framePerSecond};

/// The game's millisecond clock. It moves in whole logic steps and knows nothing of real time.
class FrameClock {
public:
    void advance() { ++frame_; }

    [[nodiscard]] std::int64_t frame() const { return frame_; }
    [[nodiscard]] Millis now() const { return Millis{static_cast<double>(frame_) * 1000 / framePerSecond}; }

private:
    std::int64_t frame_ = 0;
};

} // namespace vellmoor
