#pragma once

#include "core/coins.hpp"
#include "platform/services/random.hpp"

#include <array>
#include <cstddef>
#include <span>

namespace vellmoor {

inline constexpr int wheelSegmentCount = 20;

/// What a wheel's segments say. Segment 1 rests under the marker, and the others follow anticlockwise.
struct WheelSegmentValues {
    std::array<Coins, wheelSegmentCount> values;

    /// Segments count from 1.
    [[nodiscard]] constexpr Coins of(int segment) const {
        return values.at(static_cast<std::size_t>(segment - 1));
    }
};

/// `SceneMiniWheel` and `SceneMiniRwbWheel`, in line bets.
inline constexpr WheelSegmentValues threeReelWheelValues{
    {1000, 20, 300, 50, 125, 60, 250, 35, 75, 40, 500, 25, 200, 65, 100, 30, 400, 55, 150, 45}};

/// `SceneMiniQuickFireWheel`, in line bets.
inline constexpr WheelSegmentValues quickFireWheelValues{{50000, 400, 150, 4000,  500, 1000, 200,
                                                          3000,  150, 750, 10000, 400, 200,  5000,
                                                          300,   800, 500, 2000,  600, 250}};

/// One of the segments that a wheel may stop on, each as likely as the next. There must be at least one.
[[nodiscard]] inline int pickWheelSegment(std::span<const int> allowed, Random& random) {
    return allowed[static_cast<std::size_t>(random(1, static_cast<int>(allowed.size())) - 1)];
}

/// The coins that a board's wheel pays. `winMultiplier` is the line bet of the spin that opened it.
[[nodiscard]] constexpr Coins boardWheelPrize(const WheelSegmentValues& wheel, int segment,
                                              Coins winMultiplier) {
    return wheel.of(segment) * winMultiplier;
}

} // namespace vellmoor
