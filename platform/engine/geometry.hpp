#pragma once

#include <optional>

namespace vellmoor {

/// A position; x grows to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

/// An upright rectangle, given by its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A colour; every channel runs from 0 to 1.
struct RgbaColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};

/// The mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    /// The mapping that applies `inner` first and this one after it.
    [[nodiscard]] constexpr Affine operator*(const Affine& inner) const {
        const Point origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Absent when the mapping flattens the plane, as a scale of 0 does.
    [[nodiscard]] constexpr std::optional<Affine> inverse() const {
        const double det = a * d - b * c;
        if (det == 0) {
            return std::nullopt;
        }
        return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace vellmoor
