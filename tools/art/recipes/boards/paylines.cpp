/*
 * Draws the paylines and their number plates in place on the screen. Both take their position from
 * `course` and their colour from `lineRamp`, so a plate agrees with its line.
 */
#include "tools/art/recipes/boards/paylines.hpp"

#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/boards/cabinet.hpp"

namespace vellmoor::art {
namespace {

/// The ends of a line through its cells, `overhang` outside the window.
std::vector<Point> course(const ReelProperty& reels, int number, double overhang) {
    // The course is one straight segment through the first and the last cell, extended to the
    // edges of `track`. Cells in between are not looked at, so it suits lines without a bend.
    const Box track = Cabinet(reels, threeReels).window().grown(overhang);
    const Payline& line = fiveLines.at(number - 1);
    const Point first = reels.location(line.cell(1));
    const Point last = reels.location(line.cell(line.reels()));

    const double slope = (last.y - first.y) / (last.x - first.x);
    const auto pointAt = [&](double x) { return Point{x, first.y + slope * (x - first.x)}; };
    return {pointAt(track.left()), pointAt(track.right())};
}

} // namespace

Ramp lineRamp(int number) {
    // In the order of the colours in which the game draws its lines.
    constexpr std::array hues{ramps::red,    ramps::yellow, ramps::green, ramps::teal, ramps::magenta,
                              ramps::orange, ramps::violet, ramps::blue,  ramps::pink};
    return hues.at((number - 1) % hues.size());
}

Svg lineImage(const ReelProperty& reels, int number) {
    const Ramp ramp = lineRamp(number);
    const Shape line = polyline(course(reels, number, 1));
    // The widest stroke goes first: 3 under 2.2 leaves a dark edge of 0.4 on either side.
    return (stroke(line, ramp.dark, 3) + stroke(line, ramp.mid, 2.2) +
            stroke(line, ramp.light.lighter(0.6), 0.8))
        .glowing(ramp.mid, 1.6, 1);
}

Svg lineNumbers(const ReelProperty& reels, Side side, const Ramp& rim) {
    Svg plates;
    for (int number = 1; number <= std::ssize(fiveLines); ++number) {
        const Ramp ramp = lineRamp(number);
        // Half the frame's width outside the window is the middle of the frame.
        const std::vector<Point> points = course(reels, number, Cabinet::frameWidth / 2);
        plates += (bordered(circle(7.6), metal(rim), rim.outline(), 0.6) +
                   bordered(circle(5.9), sphere(ramp), ramp.outline(), 0.4) +
                   label(std::to_string(number), 10.5, 0, ramp.outline()))
                      .at(side == Side::Left ? points.front() : points.back());
    }
    return plates.shadowed(1);
}

} // namespace vellmoor::art
