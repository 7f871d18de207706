#include "tools/art/recipes/boards/paylines.hpp"

#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/boards/cabinet.hpp"

namespace vellmoor::art {
namespace {

/// How far past the outer rows the diagonals end, which keeps their numbers clear of the level lines'.
constexpr double diagonalOvershoot = 25;

/// From the middle of the frame's left side through the line's cells to the middle of its right side.
std::vector<Point> course(const ReelProperty& reels, const PaylineArt& lines, int number) {
    const Box track = Cabinet(reels, threeReels).window().grown(Cabinet::frameWidth / 2);
    const Payline& line = fiveLines.at(number - 1);
    const Point first = reels.location(line.cell(1));
    const Point last = reels.location(line.cell(line.reels()));
    if (first.y == last.y) {
        const double y = lines.images.at(number - 1).location.y;
        return {{track.left(), y}, {track.right(), y}};
    }
    const double overshoot = last.y > first.y ? diagonalOvershoot : -diagonalOvershoot;
    return {{track.left(), first.y - overshoot}, first, last, {track.right(), last.y + overshoot}};
}

} // namespace

Ramp lineRamp(int number) {
    constexpr std::array hues{ramps::red,     ramps::yellow, ramps::green,  ramps::teal,
                              ramps::magenta, ramps::blue,   ramps::orange, ramps::violet};
    return hues.at((number - 1) % hues.size());
}

Svg lineImage(const ReelProperty& reels, const PaylineArt& lines, int number) {
    const Ramp ramp = lineRamp(number);
    const Shape line = polyline(course(reels, lines, number));
    return (stroke(line, ramp.dark, 3) + stroke(line, ramp.mid, 2.2) +
            stroke(line, ramp.light.lighter(0.6), 0.8))
        .glowing(ramp.mid, 1.6, 1);
}

Svg lineNumbers(const ReelProperty& reels, const PaylineArt& lines, Side side, const Ramp& rim) {
    Svg plates;
    for (int number = 1; number <= std::ssize(fiveLines); ++number) {
        const Ramp ramp = lineRamp(number);
        const std::vector<Point> points = course(reels, lines, number);
        plates += (bordered(circle(7.6), metal(rim), rim.outline(), 0.6) +
                   bordered(circle(5.9), sphere(ramp), ramp.outline(), 0.4) +
                   label(std::to_string(number), 10.5, 0, ramp.outline()))
                      .at(side == Side::Left ? points.front() : points.back());
    }
    return plates.shadowed(1);
}

} // namespace vellmoor::art
