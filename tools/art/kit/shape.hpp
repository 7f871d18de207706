#pragma once

#include "tools/art/kit/geometry.hpp"

#include <string>
#include <vector>

namespace vellmoor::art {

/// An outline without colour: SVG path data and its bounds. Paint it with `fill`, `stroke` or `embossed`.
struct Shape {
    std::string data;
    Box bounds;
    bool hasHoles = false;

    /// Both outlines as one.
    [[nodiscard]] Shape operator+(const Shape& other) const;
    /// This outline with another cut out of it: a frame with its window.
    [[nodiscard]] Shape withHole(const Shape& hole) const;
};

[[nodiscard]] Shape rectangle(const Box& box, double cornerRadius = 0);
/// A rectangle with fully round ends.
[[nodiscard]] Shape pill(const Box& box);
[[nodiscard]] Shape ellipse(const Box& box);
[[nodiscard]] Shape circle(double radius, Point centre = {});
[[nodiscard]] Shape polygon(const std::vector<Point>& corners);
/// An open line through the points, for `stroke`.
[[nodiscard]] Shape polyline(const std::vector<Point>& points);
/// A star or a jagged seal around the origin, with one tip straight up.
[[nodiscard]] Shape starShape(int tips, double outerRadius, double innerRadius);
/// A slice of a ring around the origin; of a disc if `innerRadius` is 0. Less than a full turn.
[[nodiscard]] Shape sector(double innerRadius, double outerRadius, double fromDegrees, double toDegrees);
/// Any SVG path data: `path("M0 0q10-20 20 0Z")`.
[[nodiscard]] Shape path(std::string data);

} // namespace vellmoor::art
