#pragma once

#include "tools/art/recipes/boards/theme.hpp"

// The pictures of the five paylines, in place on the screen. Lines count from 1.

namespace vellmoor::art {

enum class Side { Left, Right };

[[nodiscard]] Ramp lineRamp(int number);
/// A glowing line across the window.
[[nodiscard]] Svg lineImage(const ReelProperty& reels, int number);
/// The lines' numbers, where they meet one side of the frame.
[[nodiscard]] Svg lineNumbers(const ReelProperty& reels, Side side, const Ramp& rim = ramps::gold);

} // namespace vellmoor::art
