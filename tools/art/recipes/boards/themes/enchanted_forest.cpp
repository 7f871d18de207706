/*
 * Draws the forest board and gathers it into a BoardTheme. Most of the greenery comes from one
 * leaf, which foliage scatters around given points; thicket, the tufts, the vine and the frame all
 * feed it with places. Random pieces take a fixed seed, so they can be placed and changed
 * independently. The lanterns and glowing toadstools have functions of their own because the
 * scenery paints them and the side lights must find them again. Two cabinets with the same board
 * share the work: a green one for wall, shade and lights, a wooden one for frame and dividers.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"

// An emerald forest by night: old oaks, ivy, toadstools and fairy light.

namespace vellmoor::art {
namespace {

constexpr Ramp wood{0xe0b070, 0x9a6230, 0x42220c};
constexpr Ramp moss{0x6ad860, 0x1e8a3c, 0x083c22};
constexpr Colour firefly = 0xe4ff6a;
constexpr Colour fairyLight = 0x6affe0;
constexpr Palette palette{.body = ramps::forest, .trim = wood, .glow = firefly, .blaze = 0x2cf0a0};

/// With its stalk on the origin, pointing up.
Svg leaf(double length, const Ramp& ramp) {
    // The box belongs to the path: 11 high with its lower edge on the origin. A changed outline
    // needs a changed box.
    const Shape blade{"M0 0C-6-2-5-7 0-11 5-7 6-2 0 0Z", {{0, -5.5}, 9, 11}};
    const Shape vein{"M0 0V-8", {{0, -4}, 0, 8}};
    // The blade is drawn 11 long, so this factor brings it to the wanted length. Outline and vein
    // scale along with it.
    return (bordered(blade, candy(ramp), ramp.outline(), 0.4) + stroke(vein, ramp.light.faded(0.8), 0.45))
        .scaled(length / 11);
}

/// A leaf near each of the points, turned any way.
Svg foliage(const std::vector<Point>& places, double length, const Ramp& ramp, int seed) {
    Dice dice(seed);
    Svg all;
    for (const Point place : places) {
        // Only the middle colour varies, by up to 45 percent towards the light one, so the leaves
        // differ while shadows and highlights stay alike.
        const Ramp hue{ramp.light, ramp.mid.mixed(ramp.light, dice.between(0, 0.45)), ramp.dark};
        const double size = length * dice.between(0.65, 1.1);
        const double turn = dice.between(0, 360);
        // The turn comes before the move, so a leaf spins about its own stalk. The last roll
        // shifts it by up to a sixth of the length in each direction, 1.5 for a length of 9.
        all += leaf(size, hue).rotated(turn).at(place + dice.within({length / 3, length / 3}));
    }
    return all;
}

Svg thicket(const Box& area, int leaves, const Ramp& ramp, int seed) {
    Dice dice(seed);
    // Makes the given number of points, which must not be negative, and the loop then fills them
    // in. The leaves are strewn by their stalks, so they can reach past the area by their own
    // length.
    std::vector<Point> places(leaves);
    for (Point& place : places) {
        place = dice.within(area);
    }
    return foliage(places, 13, ramp, seed);
}

Svg toadstool(double size, const Ramp& cap) {
    return drawing("boards/toadstool", size, recolour(ramps::red, cap));
}

Svg fireflies(const Box& area, int count, double radius, int seed) {
    Dice dice(seed);
    Svg swarm;
    for (int index = 0; index < count; ++index) {
        // The white core is sized from the halo, so a small firefly is a fainter copy of a large
        // one.
        const double size = radius * dice.between(0.5, 1);
        swarm += (halo(size, firefly) + fill(circle(size / 6), white)).at(dice.within(area));
    }
    return swarm;
}

Svg farTrunks(int count, double width, Colour colour, int seed) {
    const Shape trunk = path("M-5-180Q-2-130-14-112L-30-140-20-112Q-6-100-5-60T-12 100H12Q3 40 5-40Q6-90 "
                             "26-124L5-100Q2-140 5-180Z");
    Dice dice(seed);
    Svg all;
    for (const Point place : pointsAlong({-320, 0}, {320, 0}, count)) {
        // A factor of -1 or 1 for the width flips about half of the trunks, which hides that they
        // share one outline.
        const double way = dice.oneOf(std::array{-1.0, 1.0});
        all += fill(trunk, colour).scaled(way * width, 1.1).at(place + dice.within({24, 20}));
    }
    return all;
}

/// The lanterns that hang from the left oak, and its toadstools.
std::vector<Point> lanternPlaces() {
    // Given for the left side. The scenery mirrors the lanterns to the right, and the Small side
    // light uses the same points to make them shine.
    return {{-187, -72}, {-177, -34}};
}

Svg glowingToadstools() {
    return toadstool(17, ramps::violet).rotated(16).at(-174, 66) +
           toadstool(28, ramps::teal).rotated(6).at(-189, 58);
}

Svg lantern() {
    // The cord goes up from the body, so the origin lies in the lantern itself and the halo is
    // centred on it.
    return stroke(polyline({{0, -80}, {0, -6}}), moss.mid, 0.8) + halo(19, {0xffd860, 0.7}) +
           bordered(path("M0-7C9-6 8 5 0 10-8 5-9-6 0-7Z"), radial({{0.2, 0xfffde0}, {1, 0xff9a1c}}),
                    0x7a3808, 0.5) +
           paired(leaf(7, moss).rotated(115).at(0, -7));
}

Svg scenery(const Cabinet& cabinet) {
    // A beam that widens from 12 to 54 on its way down and fades out completely. It hangs from the
    // origin, so turning it swings the lower end.
    const Svg shaft =
        fill(polygon({{-6, 0}, {6, 0}, {30, 280}, {-24, 280}}), linear({0xe0ffd0, 0.4}, {0xe0ffd0, 0}));
    const Shape ground = path("M-320 70Q-200 58-100 80T120 82T320 62V180H-320Z");
    const Svg glade =
        drawing("boards/oak", 240).at(-186, -30) + lantern().atEach(lanternPlaces()) + glowingToadstools();
    Svg undergrowth = thicket({{0, 110}, 640, 14}, 240, moss, 7);
    // The counter alternates the caps, beginning and ending with red over the seven places.
    for (int index = 0; const Point place : pointsAlong({-140, 99}, {230, 99}, 7)) {
        undergrowth += toadstool(15, index++ % 2 == 0 ? ramps::red : ramps::orange).at(place);
    }
    // Goes from far to near: the thin, pale trunks come before the broad, dark ones, and the light
    // falls in front of both. The canopy and the undergrowth cover the upper and lower ends, and
    // the fireflies float over everything.
    return fill(
               rectangle(screenBox),
               radial({{0, 0xb0ffd8}, {0.35, 0x22c09a}, {0.7, 0x0a7468}, {1, 0x04303c}}, {0.57, 0.3}, 0.75)) +
           farTrunks(19, 0.7, {0x0a7a70, 0.55}, 2) + farTrunks(11, 1.2, {0x054444, 0.85}, 9) +
           shaft.rotated(-14).atEach({{-230, -180}, {-60, -180}, {90, -180}, {240, -180}}) +
           fill(ground, linear({{0, 0x38b050}, {0.3, 0x0a4a28}})) + cabinet.onBothSides(glade) +
           thicket({{-280, -124}, 90, 44}, 130, ramps::forest, 3) +
           thicket({{0, -146}, 640, 16}, 260, ramps::forest, 4) +
           cabinet.onBothSides(thicket({{-200, -136}, 210, 20}, 150, moss, 5)) + undergrowth +
           fireflies(screenBox, 70, 5, 6);
}

/// A winged ball of light. The larger its factor, the wider its wings.
Svg wisp(int factor, const Ramp& ramp) {
    const Paint gauze = radial({{0.2, white}, {0.65, ramp.light}, {1, ramp.mid}}, {0.1, 0.7}, 0.95);
    // Each factor adds 0.11 to the size of the wings, so a factor of 2 gives 0.72 and a factor of
    // 5 gives 1.05. The ball is painted over them and keeps its size.
    const Svg wings = bordered(path("M0 2Q14 8 24 20Q10 28 0 10Z") + path("M0 0Q4-24 29-27Q32-2 0 4Z"), gauze,
                               ramp.outline(), 0.9) +
                      stroke(path("M2 0Q14-10 24-22M2 0Q14-4 23-10M2 5 17 18"), ramp.mid, 0.6);
    const Svg ball = moulding(circle(22), 4.4) + fill(circle(20.4), sphere(ramp)) +
                     fill(ellipse({{0, -11}, 27, 15}), gloss(0.5));
    return bannered(paired(wings.scaled(0.5 + 0.11 * factor).at(13, 0)) + ball, "WILD", ramp) +
           factorSign(factor, 29).at(1, -3);
}

std::vector<Svg> faces(const BoardRules& rules) {
    const Svg sprig = leaf(15, ramps::green).rotated(-70) + leaf(17, ramps::green).rotated(-15) +
                      leaf(13, ramps::green).rotated(45);
    // One blade for every 4 units of width, rounded down: 14 for a width of 56 and 6 for 26. The
    // tuft is added last in its tiles, where it hides the feet of the toadstools.
    const auto tuft = [](double width) {
        return foliage(pointsAlong({-width / 2, 29}, {width / 2, 29}, static_cast<int>(width / 4)), 9,
                       ramps::green, 12);
    };
    return {wisp(rules.wildFactor(1), ramps::red),
            wisp(rules.wildFactor(2), ramps::violet),
            wisp(rules.wildFactor(3), ramps::blue),
            wisp(rules.wildFactor(4), ramps::emerald),
            sprig.at(-15, 24) + sprig.rotated(95).at(10, 16) + seven(ramps::emerald) +
                star(17).rotated(14).at(28, -24),
            seven(ramps::orange, wood) + toadstool(36, ramps::red).rotated(10).at(23, 14),
            paired(toadstool(42, ramps::red).rotated(20).at(24, 10)) + toadstool(58, ramps::red) + tuft(56),
            toadstool(44, ramps::violet).rotated(18).at(20, 8) +
                toadstool(56, ramps::violet).rotated(-8).at(-10, 1) + tuft(44),
            toadstool(56, ramps::blue).at(0, 1) + tuft(26)};
}

/// Ivy that winds up a post, around the origin.
Svg vine(double height) {
    std::vector<Point> stem;
    std::vector<Point> buds;
    // One point for every 2 units of height, from the top to the bottom. The turn of 17 degrees a
    // step swings the stem up to 5 to either side of the post, with a full winding about every 42
    // units.
    for (int step = 0; step <= height / 2; ++step) {
        stem.emplace_back(polar(5, 17.0 * step).x, 2 * step - height / 2);
        // Every fourth point bears a leaf, so the leaves sit 8 units apart and exactly on the
        // stem.
        if (step % 4 == 2) {
            buds.push_back(stem.back());
        }
    }
    // A dark line under a thinner light one gives the stem a rim.
    return stroke(polyline(stem), moss.outline(), 3) + stroke(polyline(stem), moss.light, 1.5) +
           foliage(buds, 8.5, ramps::green, 8);
}

} // namespace

BoardTheme enchantedForestTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 14);
    const Svg name = lettering("Vav Erav Ezi", {.size = 39, .face = Typeface::Title, .tracking = 0.03},
                               {.face = linear({{0.1, white}, {0.5, 0xfff07a}, {1, 0xa8e82c}}),
                                .rim = moss.dark,
                                .rimWidth = 0.03,
                                .outline = 0x02180e,
                                .outlineWidth = 0.05,
                                .depth = 0.06,
                                .side = moss.dark,
                                .bevel = true});
    const Svg lamps = (halo(9, firefly) + fill(circle(1.7), white)).atEach(cabinet.lampPlaces(21));
    BoardTheme theme{.palette = palette,
                     .title = name,
                     .scenery = scenery(cabinet),
                     .faces = faces(board.rules),
                     .layers = cabinet.frameLights(lamps)};

    // Differs from the first cabinet in its colours alone. Board and number have to stay the same,
    // or the wooden frame would not fit the wall and the lights.
    const Cabinet timber(board, {.body = {0x8a5a2c, 0x5a3416, 0x2a1408}, .trim = wood}, 14);
    const Box header = cabinet.header();
    theme.layers["board"] = cabinet.wall(theme.scenery);
    theme.layers["background2"] = cabinet.shade();
    // The vine is as tall as the window and centred on the origin, so it covers a divider from end
    // to end.
    theme.layers["background3"] = timber.dividers(vine(cabinet.window().height));
    theme.layers["background4"] = timber.frame() +
                                  foliage(cabinet.lampPlaces(6.5), 9.5, ramps::green, 1).shadowed(0.8) +
                                  jewel(5.5, ramps::pink, 5).atEach(cabinet.lampPlaces(63));
    // The owl's middle is 16 above the lower edge of the header. With a size of 38 it hangs about
    // 3 over that edge and seems to perch on the frame.
    theme.layers["background5"] =
        drawing("boards/owl", 38).at(header.at({0.84, 1}) - Point{0, 16}).shadowed(1.5);
    // The glow is dark, which sets the pale letters off against the leaves.
    theme.layers["background6"] =
        name.glowing(ramps::forest.dark.faded(0.8), 5).at(header.centre + Point{0, 2});

    const Box wall = cabinet.leftWall();
    cabinet.addSideLights(theme.layers, "", halo(50, fairyLight).scaled(1, 2.6).at(wall.centre));
    // Lights what the scenery has already painted: the halos fall on the lanterns, and the
    // toadstools are drawn again in the same spot with a glow.
    cabinet.addSideLights(theme.layers, "Small",
                          (halo(34, 0xffe890) + sparkle(15)).atEach(lanternPlaces()) +
                              glowingToadstools().glowing(fairyLight, 5, 2.5));
    // The negative growth keeps the middle of a firefly at least 8 inside the wall, though its
    // halo may reach further.
    cabinet.addSideLights(theme.layers, "Big", fireflies(wall.grown(-8), 34, 13, 3));
    return theme;
}

} // namespace vellmoor::art
