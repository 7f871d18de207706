/*
 * Builds the BoardTheme for a night city lit by neon. Each sign is drawn around its own origin and
 * shifted into place with at(); in a sum of drawings the later term lies on top, so the order of
 * the terms is the order of depth. neonCityTheme first fills in palette, title, scenery, faces and
 * frame lights, then adds the two side signs, and last composes the background layers from what is
 * there. The towers take their sizes from a seeded Dice, so the number and order of its draws are
 * part of the picture.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"

// A city at night: towers against the last of the sunset, and every sign in neon.

namespace vellmoor::art {
namespace {

constexpr Colour cyan = 0x18e0ff;
constexpr Colour hotPink = 0xff2fb4;
constexpr Colour lime = 0x7cff3a;
constexpr Colour amber = 0xffb81c;
constexpr Ramp midnight{0x2c2c78, 0x12123c, 0x05051a};
constexpr Ramp steel{0xd8f4ff, 0x6a86c8, 0x1e2458};
constexpr Palette palette{.body = midnight, .trim = steel, .glow = cyan, .blaze = hotPink};
constexpr double streetY = 90;

/// One tower standing on the street, with some of its windows lit.
Svg tower(const Box& box, Colour wall, double windowLight, Dice& dice) {
    // The caller's Dice runs on from tower to tower and the window loop makes one draw per cell,
    // so an added or dropped draw reshapes the towers that follow.
    const double crown = dice.between(0.35, 0.8) * box.width;
    const double mast = dice.between(8, 22);
    // Both extra rectangles are centred on the roof line, so only their upper halves stand clear
    // of the box: the crown rises 6, and the mast rises by its own length to the point where the
    // red halo is put.
    const Shape outline = rectangle(box) + rectangle({box.at({0.5, 0}), crown, 12}) +
                          rectangle({box.at({0.5, 0}), 0.9, 2 * mast});
    const Colour tint = dice.oneOf(std::array{cyan, hotPink, amber, lamplight});
    Shape windows = rectangle({box.at({0.5, 0}), box.width, 0.8});
    // A width of 17 gives 3 columns, with windows at 1/3 and 2/3 of it; starting at 1 and stopping
    // short of columns keeps the side walls bare.
    const int columns = static_cast<int>(box.width / 4.4);
    for (int floor = 1; floor < box.height / 5.5; ++floor) {
        for (int column = 1; column < columns; ++column) {
            if (dice.between(0, 1) < 0.45) {
                windows =
                    windows +
                    rectangle({{box.left() + box.width * column / columns, box.top() + 5.5 * floor}, 2, 2.5});
            }
        }
    }
    return fill(outline, linear(wall, wall.mixed(hotPink, 0.1))) +
           fill(windows, tint.lighter(0.35).faded(windowLight)) +
           halo(2.6, {0xff4040, windowLight}).at(box.centre.x, box.top() - mast);
}

// Lines up towers from left to right, all standing on streetY. y grows downwards, so highest is
// the smaller number of the two.
Svg skyline(double highest, double lowest, Colour wall, double windowLight, int seed) {
    Dice dice(seed);
    Svg towers;
    // Only a tower's left edge is tested, so the last one may run past the right of the screen.
    for (double x = screenBox.left(); x < screenBox.right();) {
        const double width = dice.between(17, 32);
        const double top = dice.between(highest, lowest);
        towers += tower(Box::between({x, top}, {x + width, streetY}), wall, windowLight, dice);
        x += width + dice.between(0, 5);
    }
    return towers;
}

Svg street() {
    const Box road = Box::between({-320, streetY}, {320, 180});
    Svg grid = fill(rectangle(road), linear(0x3a0c5c, 0x08041c));
    Shape lines = polyline({road.at({0, 0}), road.at({1, 0})});
    for (int step = 1; step < 7; ++step) {
        // Squaring the step spreads the cross lines towards the viewer: y is 92.2, 98.8, 109.8 and
        // finally 169.2, while a seventh would fall at 197.8, below the road's end at 180.
        const double y = streetY + 2.2 * step * step;
        lines = lines + polyline({{-320, y}, {320, y}});
    }
    for (int lane = -16; lane <= 16; ++lane) {
        // Lanes are 24 apart at the horizon and 130 apart at the bottom, so they aim at one
        // vanishing point at x 44, about 20 above streetY. Lane -16 starts at -340, just beyond
        // the road's left edge.
        lines = lines + polyline({{44 + 24 * lane, streetY}, {44 + 130 * lane, 180}});
    }
    // Clipping cuts off the lanes that overshoot the road. The margin of 1 spares the horizon
    // line, half of whose 0.7 stroke lies outside, and the glow comes after the clip so that it is
    // not cut too.
    return grid + stroke(lines, hotPink, 0.7).clipped(rectangle(road.grown(1))).glowing(hotPink, 1.5);
}

Svg scenery() {
    // The beam's tip is at the origin, so it has to be rotated before it is moved, or it would not
    // swing about its lamp.
    const Svg beam = fill(polygon({{}, {-16, -250}, {16, -250}}), linear(cyan.faded(0), cyan.faded(0.7)));
    const Svg moon =
        halo(44, {0xa8e8ff, 0.7}) + fill(circle(13), sphere({white, 0xe0f4ff, 0x8ab0e8})) +
        fill(circle(3, {4, -3}) + circle(2, {-4, 4}) + circle(1.4, {4, 6}), Colour{0x7a9ad8, 0.4});
    // Painted from back to front. Each nearer row of towers has lower roofs, a darker wall and
    // brighter windows, so the farther rows rise above it and look hazier.
    return fill(rectangle(screenBox),
                linear({{0.08, 0x061048}, {0.18, 0x2438d0}, {0.32, 0xc030d8}, {0.62, 0xff8a5a}})) +
           sparkles({{0, -130}, 640, 90}, 90, 2, 2, white) + moon.at(-268, -122) +
           beam.rotated(-24).at(-60, 40) + beam.rotated(20).at(190, 40) + beam.rotated(14).at(-240, 60) +
           skyline(-122, -64, 0x141460, 0.75, 11) + skyline(-70, -10, 0x0e0c3c, 0.9, 5) +
           skyline(10, 56, 0x080622, 1, 8) + street();
}

/// A tube on a dark board of its own shape, which makes it glow on any ground.
Svg neonSign(const Shape& shape, Colour colour, double tube) {
    // Laid from the bottom up: dark board, steel rim, tinted inside, glowing tube, pale core. The
    // widths are multiples of tube, so signs keep their proportions: a tube of 1.6 gives a
    // coloured stroke of 2 and a core of 0.72.
    return bordered(shape, midnight.dark, midnight.dark, 2.1 * tube) +
           stroke(shape, metal(steel), 3.5 * tube) +
           bordered(shape, linear(midnight.mid.mixed(colour, 0.3), midnight.dark), midnight.dark,
                    1.35 * tube) +
           stroke(shape, colour, 1.25 * tube).glowing(colour, 0.8 * tube, 1.1) +
           stroke(shape, colour.lighter(0.85), 0.45 * tube);
}

Svg neonLetters(std::string_view text, const Type& type, Colour colour) {
    const Shape letters = glyphs(text, type);
    return bordered(letters, colour.lighter(0.9), colour, 0.035 * type.size)
        .glowing(colour, 0.09 * type.size, 1);
}

Svg neonBar(Colour colour) {
    return neonSign(pill({76, 14}), colour, 1.6) +
           neonLetters("BAR", {.size = 13, .tracking = 0.2}, colour).scaled(1.25, 1);
}

Svg neonSeven(Colour colour) {
    const Shape shape = path("M-27-26H27V-15L3 27H-17L7-12H-15V-6H-27Z");
    // The pale inner line is added before the slant, so that it leans with the outline.
    return (neonSign(shape, colour, 2.8) + stroke(path("M-21-19H17L-6 21"), colour.lighter(0.75), 1.2))
        .slanted(4);
}

Svg neonCherries() {
    const Shape stalks = path("M-15 2Q-10-18 5-26Q16-14 16 4");
    const Svg fruit = neonSign(circle(12), 0xff2848, 2.4) + stroke(path("M-7-1Q-6-6-1-7"), white, 1.8);
    // The wide dark stroke backs the stalks, and the fruit come last to cover the stalks' lower
    // ends.
    return stroke(stalks, midnight.dark, 7) + neonSign(path("M5-26Q20-34 31-19Q14-13 5-26Z"), lime, 1.8) +
           neon(stalks, lime, 2.2) + fruit.at(-16, 14) + fruit.at(16, 17);
}

// The pictures carry no names, so each is known only by its place in the list; keep the order when
// changing one.
std::vector<Svg> faces(const BoardRules& rules) {
    const Svg bolt =
        neonSign(polygon({{4, -24}, {-10, 3}, {-1, 3}, {-5, 24}, {10, -5}, {1, -5}}), amber, 1.6);
    const Svg wildSign = paired(bolt.rotated(8).at(33, -6)) +
                         neonSign(polygon(pointsOnCircle(28, 6, 30)), 0xa040ff, 2.4).at(0, -5) +
                         factorSign(rules.wildFactor(1), 33).at(1, -7) +
                         (neonSign(rectangle({64, 16}, 4), hotPink, 1.6) +
                          neonLetters("WILD", {.size = 16, .tracking = 0.14}, hotPink))
                             .at(0, 20);
    return {wildSign,
            neonSeven(hotPink) + neonSign(starShape(5, 9, 4.4), amber, 1.3).rotated(12).at(23, 15),
            neonSeven(cyan) + neonBar(cyan).scaled(0.86).at(0, 9),
            stacked(neonBar(0xb060ff), 3),
            stacked(neonBar(0xff7a14), 2),
            neonBar(lime),
            neonCherries()};
}

/// A hotel's upright sign around the origin, and the three ways in which it lights up.
struct BladeSign {
    static constexpr Box board{28, 108};

    // This is a view and not a copy, so the text has to outlive the sign, as the literals in
    // neonCityTheme do.
    std::string_view word;
    Colour colour;

    // Takes one byte of the word per letter, so it suits single-byte characters only. The spacing
    // centres exactly five letters: -39, -19.5, 0, 19.5 and 39.
    [[nodiscard]] Svg letters() const {
        Svg column;
        for (std::size_t index = 0; index < word.size(); ++index) {
            column += neonLetters(word.substr(index, 1), {.size = 21}, colour).at(0, 19.5 * index - 39);
        }
        return column;
    }
    [[nodiscard]] Svg border() const { return neon(rectangle(board, 10), colour, 1.6); }
    [[nodiscard]] static Svg topStar() { return neon(starShape(5, 12, 5.6), amber, 1.6).at(0, -69); }
    [[nodiscard]] Svg resting() const {
        return stroke(polyline({{0, -60}, {0, 116}}), steel.dark, 3) +
               panel(board.grown(2), {midnight, steel, 1.6, 11}).shadowed(2) + letters() + topStar();
    }
    // Leaves out post and panel, and repeats star and letters so that they lie above the rays. The
    // arrows sit below the board at y 64, 74 and 84.
    [[nodiscard]] Svg burst() const {
        const Svg arrow = neon(polyline({{-9, -3}, {0, 3}, {9, -3}}), lime, 2);
        return rays(46, 12, amber.lighter(0.4)).at(0, -69) + topStar() + letters() +
               arrow.atEach(pointsAlong({0, 64}, {0, 84}, 3));
    }
};

} // namespace

BoardTheme neonCityTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 12);
    const Type script{.size = 41, .face = Typeface::Title, .tracking = 0.03};
    const Svg name =
        (stroke(glyphs("Zevu Zoziv", script), midnight.dark, 9) + neonLetters("Zevu Zoziv", script, hotPink));
    const Shape tube = cabinet.outline(Cabinet::frameWidth / 2);
    const Svg dots = (halo(7, cyan) + fill(circle(1.9), white)).atEach(cabinet.lampPlaces(13));
    BoardTheme theme{.palette = palette,
                     .title = name,
                     .scenery = scenery(),
                     .faces = faces(board.rules),
                     .layers = cabinet.frameLights(dots)};

    Svg signs;
    const Point left{cabinet.leftWall().centre.x, -22};
    // Mirrors the left place about the window's centre line: with the wall at -100 and the centre
    // at 10, the right sign would stand at 120.
    const Point right{2 * cabinet.window().centre.x - left.x, left.y};
    // Gathers the resting sign in signs and stores its lights under the side's name, alone or with
    // Small or Big. All go to the same place, so that the lights fall on the sign.
    const auto addSign = [&](const std::string& side, const BladeSign& sign, Point place) {
        signs += sign.resting().at(place);
        theme.layers[side] = sign.border().at(place);
        theme.layers[side + "Small"] =
            (halo(30, sign.colour.faded(0.5)).scaled(1, 2.6) + sign.border()).at(place);
        theme.layers[side + "Big"] = sign.burst().at(place);
    };
    addSign("left", {"LUCKY", cyan}, left);
    addSign("right", {"NIGHT", hotPink}, right);

    // The bolt spans y -12 to 12, inside the gap that the two lines leave from -20 to 20.
    const Svg post = neon(polyline({{0, -70}, {0, -20}}) + polyline({{0, 20}, {0, 70}}), hotPink, 1.8) +
                     neon(polygon({{2, -12}, {-5, 2}, {0, 2}, {-2, 12}, {5, -2}, {0, -2}}), amber, 1.2);
    // Both addSign calls must have run by now, because signs is copied into the wall here.
    theme.layers["background1"] = cabinet.wall(theme.scenery + signs);
    theme.layers["background2"] =
        cabinet.shade() + cabinet.dividers(post) + cabinet.frame() + neon(tube, cyan, 2);
    const Svg streaks =
        neon(polyline({{98, -5}, {128, -5}}) + polyline({{98, 1}, {142, 1}}) + polyline({{98, 7}, {120, 7}}),
             cyan, 1.6);
    theme.layers["background3"] = (paired(streaks) + name).at(cabinet.header().centre + Point{0, 2});
    return theme;
}

} // namespace vellmoor::art
