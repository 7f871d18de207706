#pragma once

#include "tools/art/kit/svg.hpp"

#include <string_view>

// The symbols that boards share, around the origin and about 88 × 62 large. A theme gives them its colours
// and adds its ornaments.

namespace vellmoor::art {

/// A coloured shape in a metal rim, with a wet shine across its top.
[[nodiscard]] Svg enamel(const Shape& shape, const Ramp& ramp, double rimWidth,
                         const Ramp& rim = ramps::gold);
/// A drawing beside its mirror image: wings, laurels, scrolls.
[[nodiscard]] Svg paired(const Svg& half);

/// A piece of a reel, lit across the middle.
[[nodiscard]] Svg reelStrip(const Box& box, const Ramp& paper);

// Paying symbols
[[nodiscard]] Shape sevenShape();
[[nodiscard]] Svg seven(const Ramp& ramp, const Ramp& rim = ramps::gold);
/// One lettered bar with pointed ends, 84 × 19.
[[nodiscard]] Svg bar(const Ramp& ramp, const Ramp& rim = ramps::gold);
/// The same on a plaque of another shape, about 80 × 14.
[[nodiscard]] Svg bar(const Shape& plaque, const Ramp& ramp, const Ramp& rim = ramps::gold);
/// One to three bars above each other.
[[nodiscard]] Svg stacked(const Svg& oneBar, int count);
[[nodiscard]] Svg cherries(const Ramp& ramp = ramps::red);
[[nodiscard]] Svg bell(const Ramp& metalRamp = ramps::gold);

// Special symbols
/// A drawing with a word on a banner across its foot: "BONUS", "FREE GAMES".
[[nodiscard]] Svg bannered(const Svg& emblem, std::string_view word, const Ramp& ramp);
/// "3×", in letters of this size.
[[nodiscard]] Svg factorSign(int factor, double size, const Ramp& ramp = ramps::gold);
/// An emblem over the word "WILD", with its factor on it if that is above 1.
[[nodiscard]] Svg wild(const Svg& emblem, int factor, const Ramp& ramp);
/// A prize wheel with a word across it.
[[nodiscard]] Svg wheelSymbol(std::string_view word = "SPIN", const Ramp& rim = ramps::gold);

} // namespace vellmoor::art
