#pragma once

#include "tools/art/kit/lettering.hpp"

// What the two boards in red, white and blue share.

namespace vellmoor::art {

inline constexpr Ramp pearl{0xffffff, 0xeef2ff, 0x8c9cd0};
inline constexpr std::array tricolour{ramps::red, pearl, ramps::blue};

/// "RWB" around the origin, each letter in the colour that it stands for.
[[nodiscard]] inline Svg tricolourInitials(double size) {
    const auto initial = [size](std::string_view letter, const Ramp& ramp) {
        return lettering(letter, {.size = size, .face = Typeface::Heavy}, enamelled(ramp));
    };
    return initial("R", ramps::red).at(-0.93 * size, 0) + initial("B", ramps::blue).at(0.95 * size, 0) +
           initial("W", pearl);
}

} // namespace vellmoor::art
