/*
 * Holds the measuring and placing behind the kit's shapes: bounding boxes, conversion between
 * angles and offsets, and rows of evenly spaced points. `polar` is the base of the circular
 * functions and fixes their sense of direction; `pointsAround` steps along an outline with
 * `walkOutline`.
 */
#include "tools/art/kit/geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vellmoor::art {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

/// The point `distance` along the outline of a rounded rectangle, clockwise from the middle of its top.
Point walkOutline(const Box& box, double radius, double distance) {
    // The walk follows the rectangle of corner centres and is pushed outwards by the radius, which
    // must not exceed half the short side. For a 100 by 60 box with radius 10, distance 45 uses up
    // the 40 of the first side and goes 5 into the corner, a turn of 28.6 degrees.
    const double x = box.width / 2 - radius;
    const double y = box.height / 2 - radius;
    const std::array<Point, 4> cornerCentres{{{x, -y}, {x, y}, {-x, y}, {-x, -y}}};
    Point from{0, -y};
    double facing = 0;
    for (const Point corner : cornerCentres) {
        const double side = std::hypot(corner.x - from.x, corner.y - from.y);
        if (distance <= side) {
            break;
        }
        distance -= side;
        if (distance < radius * quarterTurn) {
            return box.centre + corner + polar(radius, facing + 90 * distance / (radius * quarterTurn));
        }
        distance -= radius * quarterTurn;
        from = corner;
        facing += 90;
    }
    // After the fourth corner this also covers the left half of the top, back to the start.
    return box.centre + from + polar(distance, facing + 90) + polar(radius, facing);
}

} // namespace

Box Box::around(const std::vector<Point>& points) {
    if (points.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return between({left.x, top.y}, {right.x, bottom.y});
}

// An empty box counts as a point at its centre, so joining a default one draws the origin in.
Box Box::joined(const Box& other) const {
    return between({std::min(left(), other.left()), std::min(top(), other.top())},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Point polar(double radius, double degrees) {
    const double angle = degrees / 90 * quarterTurn;
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

double bearing(Point offset) {
    // Results run from -180 to 180, so an offset straight to the left gives -90, not 270.
    return std::atan2(offset.x, -offset.y) * 180 / std::numbers::pi;
}

Point bent(Point point, double radius) {
    // x becomes a length of arc: with radius 100, the point 50, 0 turns by half a radian and lands
    // on 47.9, 12.2. A negative radius mirrors this to 47.9, -12.2. Zero is not allowed.
    return polar(radius - point.y, point.x / radius * 180 / std::numbers::pi) + Point{0, radius};
}

std::vector<Point> pointsAlong(Point first, Point last, int count) {
    std::vector<Point> points(count);
    for (int i = 0; i < count; ++i) {
        // Both ends are included; a single point goes in the middle, which also avoids dividing by
        // zero.
        points[i] = first + (last - first) * (count == 1 ? 0.5 : i / (count - 1.0));
    }
    return points;
}

std::vector<Point> pointsOnCircle(double radius, int count, double firstDegrees) {
    std::vector<Point> points(count);
    for (int i = 0; i < count; ++i) {
        points[i] = polar(radius, firstDegrees + 360.0 * i / count);
    }
    return points;
}

std::vector<Point> pointsAround(const Box& box, double cornerRadius, int count) {
    // Each corner replaces two radii of straight edge with a quarter circle.
    const double length = 2 * (box.width + box.height) - 4 * cornerRadius * (2 - quarterTurn);
    std::vector<Point> points(count);
    for (int i = 0; i < count; ++i) {
        points[i] = walkOutline(box, cornerRadius, length * i / count);
    }
    return points;
}

} // namespace vellmoor::art
