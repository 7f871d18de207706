/*
 * Turns shapes and paints into SVG markup, and wraps that markup in groups that move it or apply
 * effects. `fill` and `stroke` make pieces through painted; placing goes through transformed and
 * filter effects through filtered, and both end in grouped. Bounds and reach travel with the
 * markup: bounds place a piece, and reach tells the next filter how much room earlier effects
 * need. Definitions stand right before the element that uses them, with ids taken from their own
 * text, so pieces can be copied and joined.
 */
#include "tools/art/kit/svg.hpp"

#include "tools/art/output/raster.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vellmoor::art {
namespace {

/// A Gaussian blur is invisible beyond this many deviations.
constexpr double blurReach = 3;
// The first node names no input and so takes the result just before it: this must directly follow
// the primitive that belongs underneath.
constexpr const char* underSource = R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)";

/// An element for <defs>, and the url() by which an attribute refers to it.
struct Definition {
    std::string markup;
    // For a flat paint this holds the colour itself, and the markup stays empty.
    std::string url;
};

Definition define(const std::string& tag, const std::string& attributes, const std::string& content) {
    const std::string id = idFor(tag + attributes + content);
    return {fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", tag, id, attributes, content), "url(#" + id + ")"};
}

std::string region(const Box& box) {
    return fmt::format(R"(x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}")", box.left(), box.top(),
                       box.width, box.height);
}

// The matrix maps fractions onto the box: with left -50, top -20 and a size of 100 by 40, the
// point (0.5, 1) lands at (0, 20). The minimum of 0.01 keeps it invertible for level and upright
// lines.
Definition gradient(const Paint& paint, const Box& box) {
    std::string stops;
    for (const auto& [offset, colour] : paint.stops) {
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:.3f}"/>)", offset,
                             colour.hex(), colour.opacity);
    }
    // In user space, since a level line has no bounding box for a gradient to span.
    const std::string space = fmt::format(
        R"x(gradientUnits="userSpaceOnUse" gradientTransform="matrix({:.3f} 0 0 {:.3f} {:.3f} {:.3f})")x",
        std::max(box.width, 0.01), std::max(box.height, 0.01), box.left(), box.top());
    if (paint.radius > 0) {
        return define(
            "radialGradient",
            fmt::format(R"({} cx="{}" cy="{}" r="{}")", space, paint.from.x, paint.from.y, paint.radius),
            stops);
    }
    return define("linearGradient",
                  fmt::format(R"({} x1="{}" y1="{}" x2="{}" y2="{}")", space, paint.from.x, paint.from.y,
                              paint.to.x, paint.to.y),
                  stops);
}

/// The shape with `property` ("fill" or "stroke") set to the paint.
Svg painted(const Shape& shape, const Box& bounds, const char* property, const Paint& paint,
            const std::string& attributes) {
    // A single stop counts as flat, so the list must not be empty. A gradient carries opacity in
    // its stops, and the attribute is then 1.
    const bool flat = paint.stops.size() == 1;
    const Colour colour = paint.stops.front().colour;
    const Definition server = flat ? Definition{.url = colour.hex()} : gradient(paint, bounds);
    return {fmt::format(R"({0}<path d="{1}" {2}="{3}" {2}-opacity="{4:.3f}" {5}/>)", server.markup,
                        shape.data, property, server.url, flat ? colour.opacity : 1, attributes),
            bounds};
}

/// Filter primitives that paint the colour where the result named `stencil` is opaque.
std::string flood(Colour colour, const char* stencil, const char* result = "flooded") {
    return fmt::format(R"(<feFlood flood-color="{}" flood-opacity="{:.3f}"/>)"
                       R"(<feComposite in2="{}" operator="in" result="{}"/>)",
                       colour.hex(), colour.opacity, stencil, result);
}

/// Filter primitives that blur the silhouette and steepen its edge, as the result "spread".
std::string spread(double blur, double slope, double intercept = 0) {
    return fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{:.3f}"/>)"
                       R"(<feComponentTransfer result="spread">)"
                       R"(<feFuncA type="linear" slope="{:.3f}" intercept="{:.3f}"/></feComponentTransfer>)",
                       blur, slope, intercept);
}

/// Filter primitives that colour the inside of the edges which face away from `shift`.
std::string edgeLight(Point shift, Colour colour, const char* result) {
    // The arithmetic gives 1.5 × (spread - shifted spread), which stays above 0 only where the
    // shifted copy has moved away: 0.8 against 0.2 gives 0.9.
    return fmt::format(
               R"(<feOffset in="spread" dx="{:.3f}" dy="{:.3f}"/>)"
               R"(<feComposite in2="spread" operator="arithmetic" k2="-1.5" k3="1.5" result="edge"/>)",
               shift.x, shift.y) +
           flood(colour, "edge", result);
}

} // namespace

Svg::Svg(std::string markup, const Box& bounds) : markup_(std::move(markup)), bounds_(bounds) {}

Svg& Svg::operator+=(const Svg& above) {
    // Empty pieces do not count in the bounds on either side. The bounds come before the markup
    // grows, as the emptiness test reads it.
    if (!above.markup_.empty()) {
        bounds_ = markup_.empty() ? above.bounds_ : bounds_.joined(above.bounds_);
        reach_ = std::max(reach_, above.reach_);
        markup_ += above.markup_;
    }
    return *this;
}

Svg Svg::at(Point offset) const {
    return transformed({1, 0}, {0, 1}, offset);
}

Svg Svg::atEach(const std::vector<Point>& offsets) const {
    Svg copies;
    for (const Point offset : offsets) {
        copies += at(offset);
    }
    return copies;
}

Svg Svg::scaled(double x, double y) const {
    return transformed({x, 0}, {0, y}, {});
}

Svg Svg::rotated(double degrees) const {
    // The angles of `polar` run clockwise from straight up, so at 0 degrees the axes are (1, 0)
    // and (0, 1).
    return transformed(polar(1, degrees + 90), polar(1, degrees + 180), {});
}

Svg Svg::slanted(double degrees) const {
    const Point down = polar(1, degrees + 180);
    // The y axis leans by minus the tangent, so points above the origin move right: at 45 degrees,
    // (0, -10) goes to (10, -10).
    return transformed({1, 0}, {down.x / down.y, 1}, {});
}

Svg Svg::fitted(const Box& box) const {
    // The smaller ratio wins: 100 by 50 in a box of 40 by 40 becomes 40 by 20. Reach is not
    // counted, so a shadow may pass the edge of the box.
    const double factor = std::min(box.width / bounds_.width, box.height / bounds_.height);
    return transformed({factor, 0}, {0, factor}, box.centre - bounds_.centre * factor);
}

Svg Svg::faded(double opacity) const {
    return grouped(fmt::format(R"(opacity="{:.3f}")", opacity));
}

Svg Svg::clipped(const Shape& window) const {
    const Definition clip = define("clipPath", "",
                                   fmt::format(R"(<path d="{}" clip-rule="{}"/>)", window.data,
                                               window.hasHoles ? "evenodd" : "nonzero"));
    Svg result = grouped(fmt::format(R"(clip-path="{}")", clip.url), clip.markup);
    // Nothing shows outside the window, so it sets the bounds and ends any earlier reach.
    result.bounds_ = window.bounds;
    result.reach_ = 0;
    return result;
}

Svg Svg::blurred(double blur) const {
    return filtered(fmt::format(R"(<feGaussianBlur stdDeviation="{:.3f}"/>)", blur), blurReach * blur);
}

Svg Svg::shadowed(double distance, double opacity) const {
    // The shadow is the blurred silhouette in black, with the opacity as its slope. At distance 2
    // the blur is 1.5 and the reach 2 + 3 × 1.5 = 6.5.
    const double blur = 0.75 * distance;
    return filtered(spread(blur, opacity) + fmt::format(R"(<feOffset dy="{:.3f}"/>)", distance) + underSource,
                    distance + blurReach * blur);
}

Svg Svg::glowing(Colour colour, double blur, double strength) const {
    return filtered(spread(blur, strength) + flood(colour, "spread") + underSource, blurReach * blur);
}

Svg Svg::bevelled(double depth, Colour shade) const {
    const Point shift{0.5 * depth, 0.85 * depth};
    // The shift points down and right, which lights the top left edges; the reversed shift shades
    // the opposite ones.
    Svg result = filtered(spread(0.45 * depth, 1) + edgeLight(shift, white.faded(0.9), "lit") +
                              edgeLight(shift * -1, shade, "shaded") +
                              R"(<feMerge><feMergeNode in="shaded"/><feMergeNode in="lit"/></feMerge>)"
                              R"(<feComposite in2="SourceGraphic" operator="atop"/>)",
                          blurReach * depth);
    // The last composite paints only inside the source, so the reach goes back to what it was.
    result.reach_ = reach_;
    return result;
}

// Where the blurred edge is at a tenth, the slope gives 12 × 0.1 - 0.7 = 0.5, so the border ends
// about `width` out. It then belongs to the bounds, unlike a glow.
Svg Svg::outlined(Colour colour, double width) const {
    // A blurred edge falls to a tenth at 1.28 deviations; the steep slope cuts it off there.
    Svg result = filtered(spread(width / 1.28, 12, -0.7) + flood(colour, "spread") + underSource, 2 * width);
    result.bounds_ = bounds_.grown(width);
    return result;
}

Svg Svg::tinted(Colour colour) const {
    return filtered(fmt::format(R"(<feFlood flood-color="{}" flood-opacity="{:.3f}"/>)"
                                R"(<feComposite in2="SourceGraphic" operator="atop"/>)",
                                colour.hex(), colour.opacity),
                    0);
}

Svg Svg::greyed() const {
    // White comes out as 0.72, 0.71, 0.79 and black as 0.02, 0.01, 0.05; the last row keeps the
    // opacity.
    return filtered(
        R"(<feColorMatrix values=".2 .42 .08 0 .02  .2 .42 .08 0 .01  .21 .44 .09 0 .05  0 0 0 1 0"/>)", 0);
}

Svg Svg::pressed() const {
    constexpr double shrink = 0.95;
    // The offset keeps the centre in place: at 100, 0.95 × 100 + 5 is 100 again.
    return transformed({shrink, 0}, {0, shrink}, bounds_.centre * (1 - shrink)).tinted(ink.faded(0.28));
}

Svg Svg::grouped(const std::string& attribute, const std::string& definition) const {
    // An empty piece stays empty, so no effect leaves a bare group behind.
    Svg result = *this;
    if (!markup_.empty()) {
        result.markup_ = fmt::format("{}<g {}>{}</g>", definition, attribute, markup_);
    }
    return result;
}

Svg Svg::transformed(Point xAxis, Point yAxis, Point offset) const {
    Svg result = grouped(fmt::format(R"x(transform="matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.3f} {:.3f})")x",
                                     xAxis.x, xAxis.y, yAxis.x, yAxis.y, offset.x, offset.y));
    // The new box surrounds the transformed old box, not the drawing, so it can be loose: 100 by
    // 100 turned by 45 degrees becomes 141 by 141, and a second turn loosens it further.
    result.bounds_ = {offset + xAxis * bounds_.centre.x + yAxis * bounds_.centre.y,
                      std::abs(xAxis.x) * bounds_.width + std::abs(yAxis.x) * bounds_.height,
                      std::abs(xAxis.y) * bounds_.width + std::abs(yAxis.y) * bounds_.height};
    result.reach_ = reach_ * std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y));
    return result;
}

Svg Svg::filtered(const std::string& primitives, double reach) const {
    // The region includes the reach so far, or a second effect would cut off the first: a glow of
    // blur 4 over a default shadow needs 6.5 + 12 + 1 beyond the bounds.
    const Definition filter = define("filter",
                                     R"(filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" )" +
                                         region(bounds_.grown(reach_ + reach + 1)),
                                     primitives);
    Svg result = grouped(fmt::format(R"(filter="{}")", filter.url), filter.markup);
    result.reach_ += reach;
    return result;
}

Svg fill(const Shape& shape, const Paint& paint) {
    return painted(shape, shape.bounds, "fill", paint, shape.hasHoles ? R"(fill-rule="evenodd")" : "");
}

Svg stroke(const Shape& shape, const Paint& paint, double width) {
    return painted(
        shape, shape.bounds.grown(width / 2), "stroke", paint,
        fmt::format(R"(fill="none" stroke-width="{:.3f}" stroke-linejoin="round" stroke-linecap="round")",
                    width));
}

Svg bordered(const Shape& shape, const Paint& paint, const Paint& border, double width) {
    // Only the outer half of the doubled stroke shows, as the fill covers the rest; a translucent
    // paint lets it shine through.
    return stroke(shape, border, 2 * width) + fill(shape, paint);
}

std::string idFor(const std::string& definition) {
    return fmt::format("d{:x}", std::hash<std::string>{}(definition));
}

} // namespace vellmoor::art
