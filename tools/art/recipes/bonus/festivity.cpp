/*
 * Draws party decorations that callers can size and recolour. Balloons and fireworks are drawn
 * about 100 units large and then scaled to the size asked for. A marquee sign comes in two parts,
 * the board with dark sockets and the lit lamps, which fit together only when both get the same
 * box.
 */
#include "tools/art/recipes/bonus/festivity.hpp"

namespace vellmoor::art {
namespace {

constexpr double marqueeCorner = 18;

std::vector<Point> lampPlaces(const Box& box) {
    constexpr double pitch = 16;
    // Halving first and doubling afterwards makes the number of lamps even. A box of 536 by 240
    // gives 776 / 16 = 48.5, cut to 48, hence 96 lamps.
    return pointsAround(box, marqueeCorner, 2 * static_cast<int>((box.width + box.height) / pitch));
}

} // namespace

Svg balloon(double height, const Ramp& ramp) {
    const Shape skin = path("M0-50C26-50 40-30 40-10C40 18 16 44 0 48C-16 44-40 18-40-10C-40-30-26-50 0-50Z");
    const Svg whole = stroke(path("M0 52Q-10 80 0 104T0 160"), white.faded(0.6), 1.6) +
                      bordered(polygon({{0, 44}, {7, 56}, {-7, 56}}), ramp.mid, ramp.outline(), 1.2) +
                      bordered(skin, sphere(ramp), ramp.outline(), 1.4) +
                      fill(ellipse({14, 26}), gloss(0.95)).rotated(32).at(-19, -24) +
                      stroke(path("M30 0Q26 22 10 36"), ramp.light.faded(0.55), 3);
    return whole.scaled(height / 100);
}

Svg balloonBunch(double height, const Ramp& left, const Ramp& middle, const Ramp& right) {
    // In `balloon` the string ends at 160 for a height of 100, so this factor must match that
    // path.
    const double string = 1.6 * height;
    const auto tied = [&](const Ramp& ramp, double degrees, double size) {
        // Lifts the balloon until its string's end is at the origin, turns it about that point,
        // then lowers it. All three ends thus meet at {0, `string`}, whatever the balloon's size.
        return balloon(size * height, ramp).at(0, -size * string).rotated(degrees).at(0, string);
    };
    return tied(middle, 0, 1.1) + tied(left, -20, 0.92) + tied(right, 21, 0.86);
}

Svg bunting(Point from, Point to, int pennants) {
    constexpr double sag = 22;
    const auto along = [&](double share) {
        // A parabola that is 0 at both ends and `sag` in the middle; a quarter of the way along it
        // hangs 16.5.
        return from + (to - from) * share + Point{0, 4 * sag * share * (1 - share)};
    };
    Svg flags;
    std::vector<Point> string{from};
    for (int i = 0; i < pennants; ++i) {
        const Point start = along(static_cast<double>(i) / pennants);
        const Point end = along((i + 1.0) / pennants);
        const Point edge = end - start;
        // The tip lies at a right angle to the edge, which is downwards only when `from` is left
        // of `to`.
        const Point tip = (start + end) * 0.5 + Point{-edge.y, edge.x} * 1.15;
        const Ramp& ramp = ramps::carnival.at(static_cast<std::size_t>(i) % ramps::carnival.size());
        flags += bordered(polygon({start, end, tip}), candy(ramp), ramp.outline(), 0.5);
        string.push_back(end);
    }
    return flags + stroke(polyline(string), ramps::gold.mid, 1.2);
}

Svg firework(double radius, Colour colour) {
    constexpr int trailCount = 18;
    const Svg trail = fill(path("M0-25L2.6-90Q0-97-2.6-90Z"), linear(colour.lighter(0.5), colour.faded(0))) +
                      fill(circle(2.4, {0, -101}), white);
    Svg burst = halo(110, colour.faded(0.5));
    for (int i = 0; i < trailCount; ++i) {
        const double step = 360.0 / trailCount;
        // Long trails stand 20 degrees apart, with shorter ones halfway between them.
        burst += trail.rotated(step * i) + trail.scaled(0.64).rotated(step * (i + 0.5));
    }
    return (burst + sparkle(26, colour)).scaled(radius / 100);
}

Svg present(double size, const Ramp& ramp) {
    return drawing("bonus/gift", size, recolour(ramps::red, ramp));
}

Svg marqueeSign(const Box& box, const Ramp& ramp, Pattern pattern) {
    const Shape board = rectangle(box, marqueeCorner);
    // The dark stroke runs inside the wider moulding as a channel, and the sockets are painted
    // last to lie in it.
    return fill(board, radial({{0, ramp.light}, {0.6, ramp.mid}, {1, ramp.dark}}, {0.5, 0.45}, 0.7)) +
           patterned(board, pattern, 18, white.faded(0.07)) + moulding(board, 16) +
           stroke(board, ramp.dark, 8.6) + bulb(2.5, ramps::gold.mid, false).atEach(lampPlaces(box));
}

Svg marqueeLamps(const Box& box) {
    return bulb(2.5, 0xffc94a).atEach(lampPlaces(box));
}

} // namespace vellmoor::art
