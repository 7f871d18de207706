#pragma once

#include "tools/art/kit/colour.hpp"
#include "tools/art/kit/geometry.hpp"

#include <vector>

namespace vellmoor::art {

/// A colour at an offset, from 0 to 1, along a gradient.
struct Stop {
    double offset = 0;
    Colour colour;
};

/// A flat colour or a gradient. Its points are fractions of the bounds of the shape that it paints.
struct Paint {
    std::vector<Stop> stops;
    Point from{0, 0};
    Point to{0, 1};
    /// Above 0, the gradient spreads this far from `from` in all directions.
    double radius = 0;

    Paint(Colour colour) : stops{{0, colour}} {}
    Paint(int rgb) : stops{{0, rgb}} {}

    /// The same gradient between other points: `metal().along({0, 0}, {1, 0})` runs left to right.
    [[nodiscard]] Paint along(Point start, Point end) const;
};

// Gradients; a linear one runs from top to bottom.
[[nodiscard]] Paint linear(std::vector<Stop> stops);
[[nodiscard]] Paint linear(Colour top, Colour bottom);
[[nodiscard]] Paint radial(std::vector<Stop> stops, Point centre = {0.5, 0.5}, double radius = 0.5);

// Materials
/// Polished metal with a dark horizon: rims and frames.
[[nodiscard]] Paint metal(const Ramp& ramp = ramps::gold);
/// Metal without the dark horizon: lettering and broad faces.
[[nodiscard]] Paint brightMetal(const Ramp& ramp = ramps::gold);
/// Saturated colour lit from above: buttons and symbols.
[[nodiscard]] Paint candy(const Ramp& ramp);
/// A dark panel with a sheen along its top.
[[nodiscard]] Paint lacquer(const Ramp& ramp = ramps::plum);
/// A ball lit from the top left.
[[nodiscard]] Paint sphere(const Ramp& ramp);
/// White fading downwards, to lay over the top half of something shiny.
[[nodiscard]] Paint gloss(double strength = 0.6);

} // namespace vellmoor::art
