#pragma once

#include "tools/art/kit/svg.hpp"

namespace vellmoor::art {

// VIP tiers count from 1 (bronze) through silver, gold, platinum, sapphire and ruby to 7 (diamond).

/// A tier's badge, without lettering, fitted into a square of this size around the origin.
[[nodiscard]] Svg vipBadge(int tier, double size);
/// A tier's colour, for its name or its plate.
[[nodiscard]] Ramp vipRamp(int tier);

} // namespace vellmoor::art
