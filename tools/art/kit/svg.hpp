#pragma once

#include "tools/art/kit/paint.hpp"
#include "tools/art/kit/shape.hpp"

#include <string>
#include <vector>

namespace vellmoor::art {

/// A piece of a picture, as a value. `a + b` draws b over a; every operation returns a changed copy.
///
/// Each effect costs a pass over the whole canvas and librsvg turns blurs badly, so apply effects last:
/// to a group rather than to its hundred members, and after `rotated`.
class Svg {
public:
    Svg() = default;
    Svg(std::string markup, const Box& bounds);

    [[nodiscard]] const std::string& markup() const { return markup_; }
    /// What it covers, without the reach of shadows and glows.
    [[nodiscard]] const Box& bounds() const { return bounds_; }

    Svg& operator+=(const Svg& above);
    [[nodiscard]] friend Svg operator+(Svg below, const Svg& above) {
        below += above;
        return below;
    }

    // Placing. Scaling and turning are about the origin, so do them before `at`.
    [[nodiscard]] Svg at(Point offset) const;
    [[nodiscard]] Svg at(double x, double y) const { return at({x, y}); }
    [[nodiscard]] Svg atEach(const std::vector<Point>& offsets) const;
    [[nodiscard]] Svg scaled(double factor) const { return scaled(factor, factor); }
    [[nodiscard]] Svg scaled(double x, double y) const;
    [[nodiscard]] Svg mirrored() const { return scaled(-1, 1); }
    [[nodiscard]] Svg rotated(double degrees) const;
    /// Leaning to the right, like italics.
    [[nodiscard]] Svg slanted(double degrees) const;
    /// As large as fits in the box without distortion, and centred in it.
    [[nodiscard]] Svg fitted(const Box& box) const;

    // Effects
    [[nodiscard]] Svg faded(double opacity) const;
    [[nodiscard]] Svg clipped(const Shape& window) const;
    [[nodiscard]] Svg blurred(double blur) const;
    /// Over its own shadow, which falls `distance` below and reaches three times as far.
    [[nodiscard]] Svg shadowed(double distance = 2, double opacity = 0.55) const;
    /// Over a glow that reaches about 2.5 × `blur`; a `strength` above 1 makes it denser.
    [[nodiscard]] Svg glowing(Colour colour, double blur, double strength = 1.6) const;
    /// With its edges rounded off over `depth`: lit at the top left, shaded at the bottom right.
    [[nodiscard]] Svg bevelled(double depth, Colour shade = {0x200010, 0.5}) const;
    /// Over a solid border `width` wide that follows its silhouette.
    [[nodiscard]] Svg outlined(Colour colour, double width) const;
    /// Covered by the colour as far as that is opaque: a silhouette, a flash or a dimmed copy.
    [[nodiscard]] Svg tinted(Colour colour) const;
    /// Colourless and dim: a disabled control.
    [[nodiscard]] Svg greyed() const;
    /// A little smaller and darker: a control under the finger.
    [[nodiscard]] Svg pressed() const;

private:
    [[nodiscard]] Svg grouped(const std::string& attribute, const std::string& definition = {}) const;
    [[nodiscard]] Svg transformed(Point xAxis, Point yAxis, Point offset) const;
    [[nodiscard]] Svg filtered(const std::string& primitives, double reach) const;

    std::string markup_;
    Box bounds_;
    /// How far shadows and glows spread beyond the bounds.
    double reach_ = 0;
};

[[nodiscard]] Svg fill(const Shape& shape, const Paint& paint);
/// A line with round joins and ends, centred on the outline.
[[nodiscard]] Svg stroke(const Shape& shape, const Paint& paint, double width);
/// The shape filled, with a border `width` wide outside it.
[[nodiscard]] Svg bordered(const Shape& shape, const Paint& paint, const Paint& border, double width);

/// An id made from the definition that it names, so that equal definitions share it and others never do.
[[nodiscard]] std::string idFor(const std::string& definition);

} // namespace vellmoor::art
