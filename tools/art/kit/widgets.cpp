/*
 * Composes interface pieces by laying painted shapes over one another, so the order of the sums
 * decides what stays visible. Nested outlines from inside shape the panels, plates and buttons,
 * and moulding frames a panel. button and closeButton put text or a cross on buttonFace. Line
 * widths derive from the size or rim width passed in, and nothing is kept between calls.
 */
#include "tools/art/kit/widgets.hpp"

#include "tools/art/kit/lettering.hpp"

#include <algorithm>

namespace vellmoor::art {
namespace {

/// A rounded rectangle that lies `inset` inside another and follows its corners.
Shape inside(const Box& box, double cornerRadius, double inset) {
    // Taking the inset off the radius keeps the corners concentric: in a box of 100 by 40, a
    // radius of 20 inset by 4 becomes 16. `rectangle` raises a negative result to 0.
    return rectangle(box.grown(-inset), std::min(cornerRadius, box.shortSide() / 2) - inset);
}

/// A polygon bent over a circle of radius `arch`, with its sides divided finely enough to curve.
Shape bentPolygon(const std::vector<Point>& corners, double arch) {
    if (arch == 0) {
        return polygon(corners);
    }
    // Points are joined by straight lines, so bending the corners alone would leave the sides
    // straight.
    constexpr int pointsPerSide = 24;
    std::vector<Point> points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (const Point point : pointsAlong(corners[i], corners[(i + 1) % corners.size()], pointsPerSide)) {
            points.push_back(bent(point, arch));
        }
    }
    return polygon(points);
}

} // namespace

Svg embossed(const Shape& shape, const Ramp& ramp, double rimWidth, const Ramp& rim) {
    return stroke(shape, rim.outline(), 3 * rimWidth) + stroke(shape, metal(rim), 2 * rimWidth) +
           stroke(shape, ramp.outline(), 0.5 * rimWidth) +
           fill(shape, candy(ramp)).bevelled(0.7 * rimWidth, ramp.outline().faded(0.7));
}

Svg moulding(const Shape& shape, double width, const Ramp& ramp) {
    return stroke(shape, ramp.outline(), width) +
           stroke(shape, metal(ramp), 0.76 * width).bevelled(0.2 * width, ramp.dark.darker(0.2).faded(0.8));
}

Svg panel(const Box& box, const PanelStyle& style) {
    // Half a rim inside the box, so that the moulding centred on this outline ends at the edge of
    // the box. It is drawn last and covers the edges of the fills.
    const Shape body = inside(box, style.cornerRadius, style.rimWidth / 2);
    const Shape lining = inside(box, style.cornerRadius, style.rimWidth * 1.7);
    return fill(body, lacquer(style.ramp)) +
           fill(body, radial({{0, style.ramp.light.faded(0.55)}, {1, style.ramp.light.faded(0)}}, {0.5, 0.4},
                             0.6)) +
           stroke(lining, linear(white.faded(0.22), white.faded(0.04)), style.rimWidth / 5) +
           moulding(body, style.rimWidth, style.rim);
}

Svg plate(const Box& box, double cornerRadius, const Ramp& rim) {
    const double rimWidth = std::min(1.5, box.shortSide() / 14);
    const Shape body = inside(box, cornerRadius, rimWidth / 2);
    // The dark line spans 0.8 to 1.8 rims from the edge. The metal, drawn last, covers the first
    // rim and leaves the rest as an inner shadow.
    return fill(body, linear({{0, black}, {0.35, 0x08020f}, {1, 0x1e0c3a}})) +
           stroke(inside(box, cornerRadius, rimWidth * 1.3), black.faded(0.6), rimWidth) +
           stroke(body, metal(rim), rimWidth);
}

Svg ribbon(double width, double height, const Ramp& ramp, double arch) {
    const double x = width / 2;
    const double y = height / 2;
    const double drop = 0.28 * height;
    // For 400 by 100, tuck is 155 and tip 280: each tail starts 45 behind the front strip, which
    // ends at 200, and reaches 80 beyond it.
    const double tuck = x - 0.45 * height;
    const double tip = x + 0.8 * height;
    const double line = 0.035 * height;
    const Shape tail = bentPolygon(
        {{tuck, drop - y}, {tip, drop - y}, {tip - 0.36 * height, drop}, {tip, drop + y}, {tuck, drop + y}},
        arch);
    // The dark triangle fills the step between the lower edges of strip and tail, like the back of
    // a fold.
    const Svg end = bordered(tail, linear(ramp.mid.mixed(ramp.dark, 0.35), ramp.dark), ramp.outline(), line) +
                    fill(bentPolygon({{tuck, y}, {x, y}, {tuck, y + drop}}, arch), ramp.outline());
    const auto strip = [&](double top, double bottom) {
        return bentPolygon({{-x, top}, {x, top}, {x, bottom}, {-x, bottom}}, arch);
    };
    const Paint cloth = linear({{0, ramp.dark},
                                {0.14, ramp.mid},
                                {0.5, ramp.mid.mixed(ramp.light, 0.2)},
                                {0.86, ramp.mid},
                                {1, ramp.dark}});
    const Paint braid = metal().along({0, 0}, {1, 0});
    return end + end.mirrored() + bordered(strip(-y, y), cloth.along({0, 0}, {1, 0}), ramp.outline(), line) +
           fill(strip(-y, -0.1 * y), white.faded(0.13)) + fill(strip(0.55 * y, y), ramp.dark.faded(0.3)) +
           fill(strip(-0.92 * y, -0.8 * y), braid) + fill(strip(0.8 * y, 0.92 * y), braid);
}

Svg seal(double radius, const Ramp& ramp) {
    // Tips at 0.96 and a border of 0.04 bring the seal out to the full radius.
    const Shape edge = starShape(16, 0.96 * radius, 0.8 * radius);
    return bordered(edge, brightMetal(), ramps::gold.outline(), 0.04 * radius) +
           bordered(circle(0.72 * radius), sphere(ramp), ramp.outline(), 0.03 * radius) +
           fill(ellipse({{0, -0.36 * radius}, 1.02 * radius, 0.6 * radius}), gloss(0.35));
}

Svg buttonFace(const Box& box, const Ramp& ramp, double cornerRadius) {
    // The first term is smaller up to a short side of 28; beyond that the rim grows more slowly:
    // 4.9 at 100, not 8.5.
    const double rim = std::min(0.085 * box.shortSide(), 1.4 + 0.035 * box.shortSide());
    const double line = 0.26 * rim;
    const Box face = box.grown(-rim - line);
    const Shape glass = inside(box, cornerRadius, rim + line);
    const Paint body = linear({{0, ramp.mid.mixed(ramp.light, 0.65)},
                               {0.45, ramp.mid},
                               {0.85, ramp.dark.mixed(ramp.mid, 0.3)},
                               {1, ramp.dark}});
    const Paint bounce = radial({{0, ramp.light.faded(0.8)}, {1, ramp.light.faded(0)}}, {0.5, 1.12}, 0.5);
    // Cuts the gloss off while it is still faintly white, which gives it a crisp lower edge.
    const Shape upperHalf = rectangle(Box::between(face.at({0, 0}), face.at({1, 0.49})));
    // Each layer leaves a band of the one below: at a short side of 100 they begin 0, 1.3, 4.9 and
    // 6.2 from the edge.
    return fill(rectangle(box, cornerRadius), ramps::gold.outline()) +
           fill(inside(box, cornerRadius, line), metal()) +
           fill(inside(box, cornerRadius, rim), ramp.outline()) + fill(glass, body) + fill(glass, bounce) +
           fill(inside(box, cornerRadius, 1.7 * rim),
                linear({{0, white.faded(0.62)}, {0.5, white.faded(0.1)}}))
               .clipped(upperHalf);
}

Svg button(const Box& box, const Ramp& ramp, std::string_view text, double cornerRadius) {
    return buttonFace(box, ramp, cornerRadius) +
           label(text, 0.56 * box.height, box.width - 0.55 * box.shortSide(), ramp.outline()).at(box.centre);
}

Svg closeButton(double diameter) {
    const double arm = 0.16 * diameter;
    // Both arms form one shape, so the outline of one never crosses the white of the other.
    const Shape cross = polyline({{-arm, -arm}, {arm, arm}}) + polyline({{-arm, arm}, {arm, -arm}});
    return buttonFace({diameter, diameter}, ramps::red) +
           stroke(cross, ramps::red.outline(), 0.21 * diameter) + stroke(cross, white, 0.13 * diameter);
}

Svg icon(const Shape& shape, Colour outline) {
    const double line = 0.09 * std::max(shape.bounds.width, shape.bounds.height);
    // The lower copy, all in the outline colour, shows as thickness: for a shape 100 wide the
    // border is 9 and the drop 4.5.
    return bordered(shape, outline, outline, line).at(0, line / 2) + bordered(shape, white, outline, line);
}

} // namespace vellmoor::art
