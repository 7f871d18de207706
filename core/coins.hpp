#pragma once

#include <cmath>
#include <cstdint>

namespace vellmoor {

using Coins = std::int64_t;
using VipPoints = std::int64_t;

/// The one rounding of the economy: to the nearest whole number, a half going up.
[[nodiscard]] inline std::int64_t roundHalfUp(double amount) {
    // The nudge keeps a half that binary fractions store a hair low, such as 0.35 * 50, a half.
    return static_cast<std::int64_t>(std::floor(amount + 0.5 + 1e-9));
}

} // namespace vellmoor
