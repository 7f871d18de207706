/*
 * Builds each ornament by stacking filled and stroked shapes, with later layers lying over earlier
 * ones. Each scattering function makes its own `Dice` from the seed, so calls do not disturb one
 * another, but within a call the number and order of rolls decide the whole picture. `backdrop`
 * joins `patterned` and `rays` into a finished wall.
 */
#include "tools/art/kit/decoration.hpp"

#include "tools/art/kit/dice.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace vellmoor::art {
namespace {

/// The motif of a pattern in which every other row is shifted by half a pitch.
Svg motif(Pattern pattern, double pitch, Colour colour) {
    const double half = pitch / 2;
    const double line = pitch / 22;
    switch (pattern) {
    case Pattern::Quilt:
        // The ends of a chevron meet the peaks of the shifted row below, so the rows join into a
        // lattice of diamonds with a stud on each crossing.
        return stroke(polyline({{-half, 0}, {0, -half}, {half, 0}}), colour, line) +
               fill(circle(1.6 * line, {0, -half}), colour);
    case Pattern::Dots:
        return fill(circle(pitch / 8), colour);
    case Pattern::Stripes:
        // The bottom edge runs from -half to 0, just where a motif of the next row has its top
        // edge, so the pieces join into unbroken diagonal bands.
        return fill(polygon({{0, 0}, {half, 0}, {0, half}, {-half, half}}), colour);
    case Pattern::Scales:
        // Sweep flag 0 makes the half circle hang down. It is as deep as the row pitch and so
        // touches the next row where two of its arcs meet.
        return stroke(path(fmt::format("M{0} 0A{1} {1} 0 0 0 {1} 0", -half, half)), colour, line);
    case Pattern::Stars:
        return fill(starShape(5, pitch / 5.5, pitch / 13), colour);
    case Pattern::Honeycomb:
        return fill(polygon(pointsOnCircle(0.29 * pitch, 6, 30)), colour);
    }
    return {};
}

} // namespace

Svg halo(double radius, Colour colour) {
    return fill(circle(radius), radial({{0, colour},
                                        {0.25, colour.faded(0.62)},
                                        {0.5, colour.faded(0.25)},
                                        {0.75, colour.faded(0.06)},
                                        {1, colour.faded(0)}}));
}

Svg rays(double radius, int count, Colour colour) {
    Shape beams;
    for (int i = 0; i < count; ++i) {
        const double step = 360.0 / count;
        // A beam fills 0.48 of its step: 24 beams are 15 degrees apart and 7.2 wide, leaving gaps
        // of 7.8.
        beams = beams + polygon({{}, polar(radius, step * (i - 0.24)), polar(radius, step * (i + 0.24))});
    }
    // Set by hand to the full circle, since the outer corners of a few wedges need not reach it on
    // every side.
    beams.bounds = {2 * radius, 2 * radius};
    return fill(beams, radial({{0, colour}, {0.45, colour.faded(0.55)}, {0.97, colour.faded(0)}}));
}

Svg sparkle(double radius, Colour colour) {
    // Drawn at radius 10 and scaled at the end, so every number here is relative to that size.
    const Shape glint{"M0-10Q.9-.9 10 0Q.9 .9 0 10Q-.9 .9-10 0Q-.9-.9 0-10Z", {20, 20}};
    const Svg flare = fill(glint, radial({{0.25, white}, {1, colour}}));
    return (halo(8, colour.faded(0.7)) + flare.scaled(0.45).rotated(45) + flare).scaled(radius / 10);
}

Svg bulb(double radius, Colour colour, bool lit) {
    const Svg socket = fill(circle(1.25 * radius), linear(0x3a1c00, 0xb0741a));
    if (!lit) {
        return socket + fill(circle(radius), sphere(Ramp::of(colour.darker(0.55))));
    }
    // The light lies over the socket but under the glass, so it tints the one and leaves the other
    // clear.
    return socket + halo(3.2 * radius, colour.faded(0.95)) +
           fill(circle(radius), radial({{0.35, white}, {1, colour.lighter(0.15)}}));
}

Svg neon(const Shape& shape, Colour colour, double width) {
    return stroke(shape, colour, width).glowing(colour, 1.3 * width, 2.2) +
           stroke(shape, colour.lighter(0.8), 0.42 * width);
}

Svg sparkles(const Box& area, int count, double largestRadius, int seed, Colour colour) {
    Dice dice(seed);
    Svg scatter;
    for (int i = 0; i < count; ++i) {
        const double size = dice.between(0.55, 1);
        // Squaring favours small glints: a middling roll of 0.775 gives 0.6 of the largest radius,
        // the lowest 0.3. Only centres are kept inside the area, so glints can overlap its edge.
        scatter += sparkle(largestRadius * size * size, colour).at(dice.within(area));
    }
    return scatter;
}

Svg confetti(const Box& area, int count, double size, int seed) {
    const std::array scraps{rectangle({1, 0.55}, 0.06), circle(0.3), starShape(5, 0.6, 0.28),
                            path("M-.9 0Q-.45-.6 0-.15T.9-.3V0Q.45 .6 0 .15T-.9 .3Z")};
    Dice dice(seed);
    Svg scatter;
    for (int i = 0; i < count; ++i) {
        const Ramp& ramp = dice.oneOf(ramps::carnival);
        const Svg scrap = fill(dice.oneOf(scraps), linear(ramp.light, ramp.mid));
        scatter +=
            scrap.scaled(size * dice.between(0.6, 1.1)).rotated(dice.between(0, 360)).at(dice.within(area));
    }
    return scatter;
}

Svg bokeh(const Box& area, int count, double largestRadius, int seed, Colour colour) {
    Dice dice(seed);
    Svg scatter;
    for (int i = 0; i < count; ++i) {
        const Colour light = colour.faded(dice.between(0.08, 0.3));
        const Paint disc = radial({{0, light.faded(0.6)}, {0.8, light}, {1, light.faded(0)}});
        scatter += fill(circle(largestRadius * dice.between(0.25, 1)), disc).at(dice.within(area));
    }
    return scatter;
}

Svg patterned(const Shape& area, Pattern pattern, double pitch, Colour colour) {
    const double half = pitch / 2;
    // A third of the usual height squared puts all six neighbours of a cell equally far away: at
    // pitch 24 rows are 6.93 apart and centres 13.86.
    const double rowPitch = pattern == Pattern::Honeycomb ? half / std::numbers::sqrt3 : half;
    std::vector<Point> places;
    // The tile shows only two rows of one column. The places around it are drawn too, because a
    // motif that crosses the tile's edge is cut off there and its other part must come from a
    // neighbour.
    for (int row = -1; row <= 3; ++row) {
        for (int column = -1; column <= 1; ++column) {
            places.emplace_back(column * pitch + (row % 2 == 0 ? 0 : half), row * rowPitch);
        }
    }
    const std::string tile = motif(pattern, pitch, colour).atEach(places).markup();
    return {fmt::format(
                R"(<pattern id="{0}" width="{1}" height="{4}" patternUnits="userSpaceOnUse">{2}</pattern>)"
                R"x(<path d="{3}" fill="url(#{0})" fill-rule="evenodd"/>)x",
                idFor(tile), pitch, tile, area.data, 2 * rowPitch),
            area.bounds};
}

Svg backdrop(const Ramp& ramp, Pattern pattern, Point focus, const Box& area) {
    const Shape wall = rectangle(area);
    // The gradient takes its centre as fractions of the wall, so the area must have a width and a
    // height. A focus on the origin of a 640 by 360 screen becomes 0.5, 0.5.
    const Point lit{(focus.x - area.left()) / area.width, (focus.y - area.top()) / area.height};
    const double reach = 0.6 * std::hypot(area.width, area.height);
    return fill(wall, radial({{0, ramp.light}, {0.48, ramp.mid}, {1, ramp.dark}}, lit, 0.78)) +
           patterned(wall, pattern, 24, white.faded(0.05)) +
           rays(reach, 24, ramp.light.lighter(0.6).faded(0.2)).at(focus).clipped(wall) +
           fill(wall, radial({{0.6, ramp.dark.faded(0)}, {1, ramp.dark.faded(0.75)}}, {0.5, 0.5}, 0.74));
}

} // namespace vellmoor::art
