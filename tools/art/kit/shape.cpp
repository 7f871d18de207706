/*
 * Builds SVG path data together with the box that it covers. The simple outlines know their bounds
 * from their input, while sector hands its text to path, which has it measured. Rectangles and
 * ellipses both run clockwise, so overlapping ones joined by + stay solid under the nonzero fill
 * rule. Nothing is shared between calls; each returns a new value.
 */
#include "tools/art/kit/shape.hpp"

#include "tools/art/output/raster.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vellmoor::art {

// An empty left side adds no bounds, so a loop can start from a default Shape without its box
// counting.
Shape Shape::operator+(const Shape& other) const {
    return {data + other.data, data.empty() ? other.bounds : bounds.joined(other.bounds),
            hasHoles || other.hasHoles};
}

// The bounds stay as they are, so the hole must lie within them. The flag makes `fill` use the
// even-odd rule, which cuts the hole whichever way it runs.
Shape Shape::withHole(const Shape& hole) const {
    return {data + hole.data, bounds, true};
}

Shape rectangle(const Box& box, double cornerRadius) {
    const double r = std::clamp(cornerRadius, 0.0, std::max(0.0, box.shortSide() / 2));
    const std::string arc = fmt::format("a{0:.3f} {0:.3f} 0 0 1", r);
    return {fmt::format("M{1:.3f} {2:.3f}h{3:.3f}{0} {5:.3f} {5:.3f}v{4:.3f}{0} {6:.3f} {5:.3f}"
                        "H{1:.3f}{0} {6:.3f} {6:.3f}V{7:.3f}{0} {5:.3f} {6:.3f}Z",
                        arc, box.left() + r, box.top(), box.width - 2 * r, box.height - 2 * r, r, -r,
                        box.top() + r),
            box};
}

Shape pill(const Box& box) {
    return rectangle(box, box.shortSide() / 2);
}

Shape ellipse(const Box& box) {
    const std::string arc = fmt::format("A{:.3f} {:.3f} 0 0 1", box.width / 2, box.height / 2);
    return {fmt::format("M{1:.3f} {3:.3f}{0} {4:.3f} {5:.3f}{0} {2:.3f} {3:.3f}{0} {4:.3f} {6:.3f}"
                        "{0} {1:.3f} {3:.3f}Z",
                        arc, box.left(), box.right(), box.centre.y, box.centre.x, box.top(), box.bottom()),
            box};
}

Shape circle(double radius, Point centre) {
    return ellipse({centre, 2 * radius, 2 * radius});
}

Shape polygon(const std::vector<Point>& corners) {
    Shape shape = polyline(corners);
    shape.data += 'Z';
    return shape;
}

Shape polyline(const std::vector<Point>& points) {
    std::string data;
    for (const Point point : points) {
        data += fmt::format("{}{:.3f} {:.3f}", data.empty() ? 'M' : 'L', point.x, point.y);
    }
    return {data, Box::around(points)};
}

Shape starShape(int tips, double outerRadius, double innerRadius) {
    std::vector<Point> corners(2 * tips);
    // Corners alternate between the two radii in steps of 180 / tips degrees: 36 for 5 tips.
    for (int i = 0; i < 2 * tips; ++i) {
        corners[i] = polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips);
    }
    return polygon(corners);
}

Shape sector(double innerRadius, double outerRadius, double fromDegrees, double toDegrees) {
    const Point start = polar(outerRadius, fromDegrees);
    const Point end = polar(outerRadius, toDegrees);
    const Point innerEnd = polar(innerRadius, toDegrees);
    const Point innerStart = polar(innerRadius, fromDegrees);
    // The outer arc runs clockwise and the inner one back. A span over 180 degrees needs the
    // large-arc flag, or SVG takes the short way round.
    return path(fmt::format("M{3:.3f} {4:.3f}A{0:.3f} {0:.3f} 0 {2} 1 {5:.3f} {6:.3f}L{7:.3f} {8:.3f}"
                            "A{1:.3f} {1:.3f} 0 {2} 0 {9:.3f} {10:.3f}Z",
                            outerRadius, innerRadius, toDegrees - fromDegrees > 180 ? 1 : 0, start.x, start.y,
                            end.x, end.y, innerEnd.x, innerEnd.y, innerStart.x, innerStart.y));
}

Shape path(std::string data) {
    // Measured before the data is moved away. The hairline stroke gives an outline without area
    // something to measure.
    const Box bounds = measure(fmt::format(R"(<path d="{}" stroke="#000" stroke-width=".01"/>)", data));
    return {std::move(data), bounds};
}

} // namespace vellmoor::art
