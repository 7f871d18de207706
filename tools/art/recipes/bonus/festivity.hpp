#pragma once

#include "tools/art/kit/kit.hpp"

// What the wheels and the bonus overlays celebrate with.

namespace vellmoor::art {

/// A balloon around the origin, with its string hanging below.
[[nodiscard]] Svg balloon(double height, const Ramp& ramp);
/// Three balloons whose strings meet below the origin.
[[nodiscard]] Svg balloonBunch(double height, const Ramp& left, const Ramp& middle, const Ramp& right);
/// A sagging string of pennants.
[[nodiscard]] Svg bunting(Point from, Point to, int pennants);
[[nodiscard]] Svg firework(double radius, Colour colour);
/// A wrapped present.
[[nodiscard]] Svg present(double size, const Ramp& ramp);

/// A lacquered sign in a broad frame with sockets for lamps.
[[nodiscard]] Svg marqueeSign(const Box& box, const Ramp& ramp, Pattern pattern);
/// The lit lamps of that sign.
[[nodiscard]] Svg marqueeLamps(const Box& box);

/// The drawing together with its mirror image across x = 0.
[[nodiscard]] inline Svg bothSides(const Svg& drawing) {
    return drawing + drawing.mirrored();
}

} // namespace vellmoor::art
