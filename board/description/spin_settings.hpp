#pragma once

#include "board/rules/grid.hpp"

#include <array>
#include <optional>

namespace vellmoor {

/// The longer, faster run of the last reel after two wilds or two bonus symbols.
struct FastLastReel {
    double additionalCircleMultiplier = 2.5;
    double additionalSpeedMultiplier = 2;
    bool playsSound = true;
};

/// How a board's reels turn.
struct SpinSettings {
    std::array<int, maxReels> totalCircleNumber{}; ///< the turns of each reel
    std::optional<FastLastReel> fastLastReel;

    [[nodiscard]] constexpr int circles(int reel) const { return totalCircleNumber[reel - 1]; }
};

[[nodiscard]] constexpr SpinSettings threeReelSpin(FastLastReel fastLastReel = {}) {
    return {.totalCircleNumber = {2, 4, 6}, .fastLastReel = fastLastReel};
}

inline constexpr SpinSettings fiveReelSpin{.totalCircleNumber = {2, 3, 4, 5, 6}};

} // namespace vellmoor
