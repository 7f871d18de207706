#pragma once

#include <vector>

namespace vellmoor::art {

/// A position or an offset; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    /// Takes any numbers, so that braces accept an int as readily as a double.
    constexpr Point(auto left, auto down) : x(left), y(down) {}
    /// Takes the positions of the game's layout tables as they are.
    template <typename Position>
    requires requires(Position position) { position.x + position.y; }
    constexpr Point(const Position& position) : x(position.x), y(position.y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// An upright rectangle, given by its CENTRE and size like everything on the game's screen.
struct Box {
    Point centre;
    double width = 0;
    double height = 0;

    constexpr Box() = default;
    constexpr Box(auto wide, auto high) : width(wide), height(high) {}
    constexpr Box(Point middle, auto wide, auto high) : centre(middle), width(wide), height(high) {}
    [[nodiscard]] static constexpr Box between(Point topLeft, Point bottomRight) {
        return {(topLeft + bottomRight) * 0.5, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    [[nodiscard]] static Box around(const std::vector<Point>& points);

    [[nodiscard]] constexpr double left() const { return centre.x - width / 2; }
    [[nodiscard]] constexpr double right() const { return centre.x + width / 2; }
    [[nodiscard]] constexpr double top() const { return centre.y - height / 2; }
    [[nodiscard]] constexpr double bottom() const { return centre.y + height / 2; }
    [[nodiscard]] constexpr double shortSide() const { return width < height ? width : height; }
    /// The point at these fractions of the size: {0, 0} is the top left, {1, 1} the bottom right.
    [[nodiscard]] constexpr Point at(Point fraction) const {
        return {left() + width * fraction.x, top() + height * fraction.y};
    }

    /// Larger by `margin` on every side; smaller if it is negative.
    [[nodiscard]] constexpr Box grown(double margin) const {
        return {centre, width + 2 * margin, height + 2 * margin};
    }
    [[nodiscard]] constexpr Box moved(Point offset) const { return {centre + offset, width, height}; }
    [[nodiscard]] Box joined(const Box& other) const;
};

/// The whole screen, in design units.
inline constexpr Box screenBox{640, 360};

/// The point `radius` from the origin. Angles throughout the kit are degrees clockwise from straight up.
[[nodiscard]] Point polar(double radius, double degrees);
/// The angle at which an offset points.
[[nodiscard]] double bearing(Point offset);
/// Where a point goes when the x axis is bent over a circle of this radius, whose top is the origin.
[[nodiscard]] Point bent(Point point, double radius);

// Evenly spaced points, for rows of bulbs, rivets and the like.
[[nodiscard]] std::vector<Point> pointsAlong(Point first, Point last, int count);
[[nodiscard]] std::vector<Point> pointsOnCircle(double radius, int count, double firstDegrees = 0);
/// Clockwise round a rounded rectangle from the middle of its top; symmetric if `count` is even.
[[nodiscard]] std::vector<Point> pointsAround(const Box& box, double cornerRadius, int count);

} // namespace vellmoor::art
