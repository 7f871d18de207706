/*
 * Builds a complete board theme out of shapes drawn in code and a few stored drawings.
 * `rubyLoungeTheme` makes a cabinet from the board's description, passes it to `scenery` and
 * composes two background layers from the result. The ornament builders work around or down from
 * the origin, so their callers scale, turn and place them. In a sum of drawings the later terms
 * are painted over the earlier ones, so the order of the terms decides what hides what.
 */
#include "tools/art/recipes/boards/paylines.hpp"
#include "tools/art/recipes/boards/themes/themes.hpp"

// An art deco lounge in ruby, black lacquer and brass: fans, chandeliers and champagne.

namespace vellmoor::art {
namespace {

constexpr Ramp onyx{0x5a4450, 0x22141c, 0x070205};
constexpr Ramp ruby{0xff7a8c, 0xe80c3c, 0x70001e};
// Not the `pearl` of tricolour.hpp, whose middle and dark shades differ. Including that header
// here would make the plain name ambiguous.
constexpr Ramp pearl{0xffffff, 0xdfe6f6, 0x8a8fb8};
constexpr Palette palette{.body = {0x8a1430, 0x3c0614, 0x100106}, .paper = {0x5e2a3a, 0x2c0e1a, 0x060103}};
constexpr double cornerRadius = 2;

/// Blades that spread upwards from the origin, in two colours by turns.
Svg fan(double radius, int blades, double spreadDegrees, const Ramp& odd, const Ramp& even) {
    // Each blade fills one step, and the middle of the fan points straight up. Five blades over 90
    // degrees give steps of 18, turned by -36, -18, 0, 18 and 36, so the outer edges lie at -45
    // and 45.
    const double step = spreadDegrees / blades;
    Svg all;
    for (int index = 0; index < blades; ++index) {
        // Counting starts at 0, so the first blade is a long one in the colour `odd`. With an odd
        // number of blades both outer ones are long, which keeps the fan symmetrical.
        const double length = radius * (index % 2 == 0 ? 1 : 0.88);
        const Shape blade =
            polygon({{}, polar(0.9 * length, -step / 2), {0, -length}, polar(0.9 * length, step / 2)});
        all +=
            (fill(blade, candy(index % 2 == 0 ? odd : even)) +
             stroke(blade, ramps::gold.outline(), radius / 34) + stroke(blade, ramps::gold.mid, radius / 70))
                .rotated(step * (index - (blades - 1) / 2.0));
    }
    return all;
}

/// A plaque whose ends narrow in two steps.
Shape stepped(double width, double height) {
    const double x = width / 2;
    const double y = height / 2;
    const double step = height / 4.5;
    // Only the upper right quarter is listed, from the top edge to the right end. For 150 by 54
    // the step is 12, and the corners run from {51, -27} through {63, -19} to about {75, -9.2}.
    std::vector<Point> corners{{x - 2 * step, -y},
                               {x - 2 * step, step / 1.5 - y},
                               {x - step, step / 1.5 - y},
                               {x - step, -step / 1.3},
                               {x, -step / 1.3}};
    // The first flip adds the lower right quarter, the second mirrors the whole right half: 5
    // corners become 10, then 20.
    for (const Point flip : {Point{1, -1}, Point{-1, 1}}) {
        // Walks backwards so that the outline goes on from its last corner instead of crossing
        // itself. The size is read once, before the loop adds corners.
        for (std::size_t index = corners.size(); index-- > 0;) {
            corners.emplace_back(corners[index].x * flip.x, corners[index].y * flip.y);
        }
    }
    return polygon(corners);
}

/// Tiers of crystal rods that hang from the origin.
Svg chandelier() {
    Svg tiers;
    // The lowest and narrowest tier comes first. Rods are 14 long but tiers only 10 apart, so each
    // higher tier covers the tops of the one below.
    for (int tier = 3; tier >= 0; --tier) {
        const int rods = 12 - 3 * tier;
        // Allows 4 units for each rod, which is 3.2 wide. From the bottom up the tiers hold 3, 6,
        // 9 and 12 rods.
        const double half = 2 * rods;
        const Svg rod = bordered(polygon({{-1.6, 0}, {1.6, 0}, {1.6, 11}, {0, 14}, {-1.6, 11}}),
                                 linear({{0, 0xffc85a}, {0.6, white}}), 0xb0640a, 0.25);
        tiers += (rod.atEach(pointsAlong({2 - half, 0}, {half - 2, 0}, rods)) +
                  bordered(pill({2 * half + 3, 3}), metal(), ramps::gold.outline(), 0.4))
                     .at(0, 24 + 10 * tier);
    }
    return halo(62, {0xffc070, 0.85}).at(0, 44) +
           stroke(polyline({{-22, 24}, {0, 4}, {22, 24}}) + polyline({{0, -8}, {0, 24}}), ramps::gold.mid,
                  0.9) +
           tiers + gem(9, ruby).at(0, 73) + sparkle(6).atEach({{-17, 35}, {11, 47}});
}

/// A pyramid of glasses on a table whose top is the origin.
Svg champagneTower() {
    constexpr double glassHeight = 20;
    const Svg coupe = drawing("boards/coupe", glassHeight + 1);
    Svg tower = halo(44, {0xffc070, 0.45}).at(0, -28) + sparkles({{0, -72}, 36, 30}, 14, 3.4, 5);
    // Rows of 3, 2 and 1 glasses, from the table up.
    for (int row = 0; row < 3; ++row) {
        for (int glass = 0; glass < 3 - row; ++glass) {
            // Dividing by 2.0 keeps the half: the second row stands at -9.5 and 9.5, between the
            // glasses at -19, 0 and 19.
            tower += coupe.at(19 * (glass - (2 - row) / 2.0), -9.6 - (glassHeight - 1.4) * row);
        }
    }
    return tower + embossed(polygon({{-19, 3}, {19, 3}, {12, 44}, {-12, 44}}), onyx, 0.9) +
           fan(17, 5, 90, ramps::gold, ruby).at(0, 28) + embossed(rectangle({{0, 46}, 40, 4}), onyx, 0.9) +
           embossed(rectangle({{0, 2.5}, 56, 3}), onyx, 0.9);
}

Svg scenery(const Cabinet& cabinet) {
    const Shape wall = rectangle(screenBox);
    const Box floor = Box::between({-320, 88}, {320, 180});
    Svg tiles = fill(rectangle(floor), 0x12060a);
    for (int row = 0; row < 7; ++row) {
        // A star with two points is a lozenge, here 14 high and 40 wide. Rows 14 apart therefore
        // touch, and seven of them cover the floor from 88 down to 180.
        tiles += fill(starShape(2, 7, 20), linear(0xf6e2c0, 0xb08a68))
                     .atEach(pointsAlong({-320, 0}, {320, 0}, 17))
                     .at(0, floor.top() + 7 + 14 * row);
    }
    // Everything at `x` is drawn for the left wall alone; `onBothSides` supplies the other wall.
    const double x = cabinet.leftWall().centre.x;
    const Svg niche = fill(pill({{x, 30}, 58, 330}), linear(0x5c0418, 0x1c0208)) +
                      stroke(pill({{x, 30}, 58, 330}), metal(), 1.6) +
                      stroke(pill({{x, 30}, 52, 324}), ramps::gold.mid.faded(0.5), 0.5);
    // The niches reach down to 195, so the tiles must follow them to cover their feet from 88 on.
    // The ruby gradient comes after the tiles to tint them, and the chandeliers and glasses go on
    // last.
    return fill(wall, radial({{0, 0xf0284c}, {0.55, 0xa00828}, {1, 0x40020e}}, {0.56, 0.2}, 0.7)) +
           patterned(wall, Pattern::Scales, 20, ramps::gold.mid.faded(0.5)) +
           fan(190, 33, 180, ramps::gold, ruby).scaled(1.08, 0.62).at(cabinet.window().centre.x, -66) +
           cabinet.onBothSides(niche) + tiles +
           fill(rectangle(floor), linear(ruby.dark.faded(0.7), ruby.dark.faded(0))) +
           moulding(polyline({floor.at({0, 0}), floor.at({1, 0})}), 2.5) +
           cabinet.onBothSides(chandelier().at(x, -136) + champagneTower().at(x, 42)) +
           (halo(40, lamplight.faded(0.6)) + fan(30, 9, 170, ramps::gold, pearl)).at(-276, -105);
}

constexpr Type signType{.size = 25, .face = Typeface::Label, .tracking = 0.16};

Svg stackedSign() {
    return embossed(stepped(150, 54), onyx, 1.5) + lettering("DIRIZO", signType, gilded()).at(0, -11) +
           lettering("DUDI", signType, gilded()).at(0, 12) +
           paired(enamel(starShape(2, 6, 4), ruby, 0.8).at(52, 12));
}

Svg sign() {

    return embossed(stepped(252, 27), onyx, 1.5) + lettering("DIRIZO DUDI", signType, gilded()) +
           paired(enamel(starShape(2, 6, 4), ruby, 0.8).at(113, 0));
}

// The place in the vector is all that tells these faces apart here, so keep the order when
// changing a picture.
std::vector<Svg> faces(const BoardRules& rules) {
    const auto decoBar = [](const Ramp& ramp) { return bar(stepped(80, 14.4), ramp); };
    const Svg emblem = fan(49, 11, 176, ramps::gold, onyx).at(0, 16) + gem(58, ruby).at(0, 0);
    return {wild(emblem, rules.wildFactor(1), ruby),
            fan(46, 11, 180, ramps::gold, ruby).at(0, 20) + seven(ruby),
            fan(39, 7, 180, ramps::gold, onyx).at(0, 20) + seven(ramps::yellow),
            seven(pearl),
            stacked(decoBar(ruby), 3),
            stacked(decoBar(ramps::emerald), 2),
            decoBar(ramps::blue),
            drawing("boards/cocktail", 64) + cherries().scaled(0.56).at(24, 12)};
}

} // namespace

BoardTheme rubyLoungeTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, cornerRadius);
    BoardTheme theme{.palette = palette,
                     .title = sign(),
                     .stackedTitle = stackedSign(),
                     .scenery = scenery(cabinet),
                     .faces = faces(board.rules)};

    // Only the lower half is drawn; the copy turned by 180 degrees makes the upper one. The fan
    // points down and ends at 24, just short of the middle line, which starts at 28.
    const Svg halfPost =
        stroke(polyline({{-4, 34}, {-4, 60}}) + polyline({{0, 28}, {0, 72}}) + polyline({{4, 34}, {4, 60}}),
               ramps::gold.mid, 0.9) +
        fan(17, 5, 64, ramps::gold, ruby).rotated(180).at(0, 7);
    const Svg post = halfPost + halfPost.rotated(180) + enamel(starShape(2, 9, 6), ruby, 1);
    const Svg lozenge = bordered(starShape(2, 2.8, 4.4), brightMetal(), ramps::gold.outline(), 0.3);
    const Box& window = cabinet.window();
    theme.layers["backgroundBack"] = cabinet.drums(palette.paper);
    // Runs from back to front: the frame covers the ends of the wall and dividers, while lozenges,
    // line numbers and title must come after it to stay visible.
    theme.layers["backgroundFront"] =
        cabinet.wall(theme.scenery) + cabinet.shade() + cabinet.dividers(post) + cabinet.frame() +
        lozenge.atEach(cabinet.lampPlaces(12)) + lineNumbers(board.reels, Side::Left) +
        lineNumbers(board.reels, Side::Right) +
        theme.title.at(window.centre.x, cabinet.header().centre.y + 2).shadowed(2);
    return theme;
}

} // namespace vellmoor::art
