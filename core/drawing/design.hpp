#pragma once

#include "core/global_variable.hpp"
#include "platform/engine/screen.hpp"

namespace vellmoor {

/// A position on the 640 by 360 design board, counted from its centre.
using DesignPoint = Point;

/// A design point given in eighths of the board's width and height.
[[nodiscard]] constexpr DesignPoint eighths(double x, double y) {
    return {x * GlobalVariable::boardBackgroundWidth / 8, y * GlobalVariable::boardBackgroundHeight / 8};
}

struct Scale {
    double x = 1;
    double y = 1;

    friend constexpr Scale operator*(Scale scale, double factor) {
        return {scale.x * factor, scale.y * factor};
    }
};

/// Which point of an object stands at its location.
enum class Align { Center, Left, Right, TopLeft, TopCenter, BottomCenter };

/// Maps the design board onto the visible screen, stretching it where the two differ in shape.
struct Design {
    explicit constexpr Design(const Screen& screen)
        : xCenter(screen.viewable.center().x), yCenter(screen.viewable.center().y),
          xScale(screen.viewable.width / GlobalVariable::boardBackgroundWidth),
          yScale(screen.viewable.height / GlobalVariable::boardBackgroundHeight),
          mScale(std::min(xScale, yScale)) {}

    double xCenter;
    double yCenter;
    double xScale;
    double yScale;
    double mScale; ///< the smaller of the two, for art that must keep its shape

    [[nodiscard]] constexpr Point toContent(DesignPoint point) const {
        return {xCenter + point.x * xScale, yCenter + point.y * yScale};
    }

    /// For art of one pixel to the design unit.
    [[nodiscard]] constexpr Scale fullScale() const { return {xScale, yScale}; }
    /// For ordinary art, drawn at twice the design size.
    [[nodiscard]] constexpr Scale artScale() const { return fullScale() * 0.5; }
    /// For art that keeps its shape, of `pixelsPerUnit` pixels to the design unit.
    [[nodiscard]] constexpr Scale evenScale(double pixelsPerUnit = 2) const {
        return {mScale / pixelsPerUnit, mScale / pixelsPerUnit};
    }
};

} // namespace vellmoor
