#pragma once

#include "tools/art/kit/svg.hpp"

// The drawn pieces that many screens share. Each is centred on the origin and has no shadow.

namespace vellmoor::art {

// Coins
[[nodiscard]] Svg coin(double diameter);
/// A coin turned about its upright axis, from 0 (face on) through 90 (edge on) to 180. Rotate it to make it
/// tumble.
[[nodiscard]] Svg tiltedCoin(double diameter, double degrees = 50);
/// A pile seen from a little above; each coin adds 0.14 of the diameter to its height.
[[nodiscard]] Svg coinStack(double diameter, int coins);
/// A mound of loose coins, with stacks behind it if it is large enough.
[[nodiscard]] Svg coinHeap(double width, double height, double coinDiameter, int seed = 1);
/// Tumbling coins of up to this diameter.
[[nodiscard]] Svg coinShower(const Box& area, int count, double diameter, int seed);

// Emblems; `size` is the longer side.
/// The piggy bank, facing right.
[[nodiscard]] Svg piggy(double size);
[[nodiscard]] Svg star(double size, const Ramp& ramp = ramps::gold);
[[nodiscard]] Svg crown(double size, const Ramp& metalRamp = ramps::gold);
/// A brilliant, seen from the side.
[[nodiscard]] Svg gem(double size, const Ramp& ramp);
/// A stone with `sides` facets, seen from above.
[[nodiscard]] Svg jewel(double size, const Ramp& ramp, int sides = 8);
/// Any outline, given clockwise, cut as a stone: a ring of facets `depth` wide around a flat table. `glint`
/// is the opacity of its edges.
[[nodiscard]] Svg facets(const std::vector<Point>& outline, double depth, const Ramp& ramp,
                         double glint = 0.55);

} // namespace vellmoor::art
