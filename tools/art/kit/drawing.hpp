#pragma once

#include "tools/art/kit/svg.hpp"

#include <string>
#include <vector>

namespace vellmoor::art {

/// A colour of a hand-drawn source, written there as lower-case "#rrggbb", and the one to take its place.
struct Recolour {
    Colour from;
    Colour to;
};

/// The source tools/art/svg/NAME.svg, with the middle of its viewBox on the origin and its longer side `size`
/// long.
[[nodiscard]] Svg drawing(const std::string& name, double size, const std::vector<Recolour>& colours = {});

/// Exchanges all three colours of a ramp: draw the source in `ramps::red`, say, and show it in any hue.
[[nodiscard]] std::vector<Recolour> recolour(const Ramp& from, const Ramp& to);

} // namespace vellmoor::art
