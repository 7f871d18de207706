/*
 * Draws a night scene as layered vector art: bursts in a starry sky over hills, cottages and a
 * lake, with the board's faces, title and lamps. fireworksTheme calls the other functions,
 * painting the finished scenery into the wall layer and then adding a light for each shell. The
 * shells table ties the painted bursts to their flashes, since both take place and radius from it.
 * Random detail comes from dice with fixed seeds, so changing a seed or the order of the draws
 * changes the picture.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"
#include "tools/art/recipes/boards/themes/tricolour.hpp"

// Fireworks in red, white and blue, in a starry sky over a lakeside village.

namespace vellmoor::art {
namespace {

constexpr Ramp midnight{0x3034a8, 0x141458, 0x05051e};
constexpr Palette palette{.body = midnight, .trim = ramps::silver, .glow = 0x8cd0ff, .blaze = 0xff3450};
// The waterline; y grows downwards. The cottages stand on it and the lake starts at it, while the
// hills close at y = 92, so the lake, painted last, hides their foot.
constexpr double shore = 90;

/// One of the three bursts beside the reels, by the name of its light.
struct Shell {
    const char* light;
    Point place;
    double radius;
    Ramp ramp;
};

constexpr std::array shells{Shell{"Small", {-207, 16}, 25, ramps::blue},
                            Shell{"Medium", {-194, -33}, 29, {white, 0xffe9b8, 0xc98200}},
                            Shell{"Big", {-203, -92}, 40, ramps::red}};

Svg rocket(double size, const Ramp& ramp) {
    return drawing("boards/skyrocket", size, recolour(ramps::red, ramp));
}

/// Three rings of sparks, which droop as they fly.
Svg burst(double radius, const Ramp& ramp, int seed) {
    Dice dice(seed);
    Svg sparks = halo(1.2 * radius, ramp.mid.faded(0.4));
    for (const double ring : {1.0, 0.72, 0.42}) {
        // The rings get 22, 18 and 13 sparks: 8 + 14 * 0.72 is 18.08 and 8 + 14 * 0.42 is 13.88,
        // both cut down to whole numbers.
        const int count = static_cast<int>(8 + 14 * ring);
        const Colour colour = ring == 1 ? ramp.mid.lighter(0.15) : ramp.light.lighter(0.8 - ring);
        for (int index = 0; index < count; ++index) {
            // Adding the ring starts the inner rings part of a step further round. The jitter is
            // at most 0.15 of a step, about 2.5 degrees in the outer ring, so neighbouring sparks
            // cannot change places.
            const double degrees = (index + ring + dice.between(-0.15, 0.15)) * 360 / count;
            const double reach = radius * ring * dice.between(0.88, 1.04);
            const auto flight = [&](double share) {
                // The fall grows with the square of the share, so a spark leaves almost straight
                // and bends late: at a reach of 40 it has dropped 1.2 halfway and 4.8 at the end.
                return polar(reach * share, degrees) + Point{0, 0.12 * reach * share * share};
            };
            const Point side = polar(0.032 * radius, degrees + 90);
            // The tail starts as a point a quarter of the way out and is widest at 0.93, where the
            // glowing head at 0.96 covers its blunt end.
            sparks += fill(polygon({flight(0.25), flight(0.65) + side * 0.6, flight(0.93) + side,
                                    flight(0.93) - side, flight(0.65) - side * 0.6}),
                           colour) +
                      (halo(0.13 * radius, colour) + fill(circle(0.034 * radius), white)).at(flight(0.96));
        }
    }
    return sparks + sparkle(0.4 * radius, ramp.light);
}

Svg starField(const Box& area, int count, int seed) {
    Dice dice(seed);
    Svg stars;
    for (int index = 0; index < count; ++index) {
        // Squaring the size widens the spread: 0.45 gives a radius of 0.17 and 1 gives 0.85. The
        // same number fades the star, so small stars are also faint.
        const double size = dice.between(0.45, 1);
        stars += fill(circle(0.85 * size * size, dice.within(area)), white.faded(size));
    }
    // Whole-number division: 900 stars bring 50 sparkles, 50 bring 2 and fewer than 18 bring none.
    return stars + sparkles(area, count / 18, 4.5, seed + 1, 0xb8d8ff);
}

Svg village() {
    Dice dice(4);
    const Colour dark = 0x0a0a30;
    // Pine and cottage both have their foot at y = 0, so scaling them about the origin leaves them
    // standing on the shore.
    const Svg pine = fill(path("M0-24 4-15H2L6.5-7H3.5L8 0H-8L-3.5-7H-6.5L-2-15H-4Z"), dark);
    const Svg pane = halo(4.5, Colour(0xffb030, 0.8)) + fill(rectangle({2, 2.8}), 0xffe488);
    const Svg cottage = fill(path("M-7 0V-9H-9L0-17 4-13.5V-17H6V-11.5L9-9H7V0Z"), linear(0x34307c, dark)) +
                        pane.atEach({{-3, -5}, {3, -5}, {0, -11}});
    Svg all;
    for (int index = 0; const Point place : pointsAlong({-320, shore}, {320, shore}, 58)) {
        // The second of every three places gets a pine, which makes 19 pines and 39 cottages.
        all += (index++ % 3 == 1 ? pine : cottage).scaled(dice.between(0.7, 1.15)).at(place);
    }
    return all;
}

Svg lake() {
    const Box water = Box::between({-320, shore}, {320, 180});
    Dice dice(6);
    Svg all = fill(rectangle(water), linear({{0, 0x4a3aa8}, {0.25, 0x141a68}, {1, midnight.dark}}));
    for (int count = 0; count < 700; ++count) {
        const Colour colour = dice.oneOf(std::array{ramps::red.light, lamplight, white, ramps::blue.light});
        // The smaller box keeps a ripple, which reaches 0.4 above its middle, from showing over
        // the waterline.
        const Point place = dice.within(water.grown(-1));
        all += fill(ellipse({place, dice.between(4, 16), 0.8}), colour.faded(0.6));
    }
    return all;
}

Svg scenery(const Cabinet& cabinet) {
    const Svg sky = fill(rectangle(screenBox),
                         linear({{0.1, 0x060830}, {0.4, 0x141c7c}, {0.6, 0x4a2ca0}, {0.74, 0xe0589c}})) +
                    halo(130, Colour(0x5c6cff, 0.6)).scaled(3, 0.5).rotated(-7).at(20, -112) +
                    starField(Box::between({-320, -180}, {320, 60}), 900, 2);
    const Svg hills = fill(
        path("M-320 92V52L-290 38-258 56-226 46-204 60-178 50-120 74H200L256 54 280 42 300 54 320 46V92Z"),
        linear(0x3c2c8c, 0x181450));
    Svg show = (halo(30, Colour(0xb8d0ff, 0.6)) + drawing("boards/sleeping_moon", 30)).at(-284, -121) +
               cabinet.onBothSides(burst(21, ramps::yellow, 7).at(-140, -116));
    for (const Shell& shell : shells) {
        // Seed 1 has to match the flashes in fireworksTheme, or the lit sparks would no longer lie
        // on the painted ones.
        show += cabinet.onBothSides(burst(shell.radius, shell.ramp, 1).at(shell.place).faded(0.9));
    }
    return sky + show + hills + village() + lake();
}

Svg starburstWild(int factor, const Ramp& ramp, const Ramp& rim, const Ramp& banner) {
    Svg streaks;
    for (const int degrees : {-104, -78, -52, 52, 78, 104}) {
        // The angles 52 and 104 on either side divide evenly by 52 and take the ramp, while 78
        // leaves 26 and turns pearl.
        streaks +=
            embossed(polygon({{0, -12}, {-3.6, -38}, {3.6, -38}}), degrees % 52 == 0 ? ramp : pearl, 0.7, rim)
                .rotated(degrees) +
            star(12, rim).at(polar(42, degrees));
    }
    return wild(streaks + enamel(starShape(12, 29, 22), ramp, 1.8, rim), factor, banner);
}

Svg stripedSeven() {
    const Shape shape = sevenShape();
    // Bars 5.5 high at y = 0, 11 and 22 leave equal strips of the red seven between them. Their
    // tilt of 14 degrees matches the lower edge of the blue field, which rises 16 over 64, so the
    // two must change together.
    const Svg stripes = fill(rectangle({70, 5.5}), linear(white, pearl.dark.lighter(0.6)))
                            .atEach(pointsAlong({0, 0}, {0, 22}, 3))
                            .rotated(-14) +
                        fill(path("M-32-32H32V-17L-32-1Z"), candy(ramps::blue));
    return star(20).at(27, 17) + star(12).at(33, 0) + seven(ramps::red) + stripes.clipped(shape) +
           stroke(shape, ink, 0.8) + star(10, pearl).atEach({{-21, -16}, {-4, -20}, {13, -20}});
}

Svg shootingStar() {
    const Svg tail =
        enamel(path("M14-16Q-18-20-44 8-26 0-18 1-32 10-38 24-20 12-10 13-16 19-18 28 0 12 20 14Z"),
               ramps::teal, 1.1, ramps::silver);
    return tail + star(52, ramps::blue).rotated(14).at(17, -3) + sparkle(9, white).at(10, -14);
}

/// Tall enough for the top and bottom paylines, which run off the middle of their rows, to cross it.
Svg starBar() {
    const Finish letters{.face = linear(white, ramps::violet.light.lighter(0.6)),
                         .outline = ramps::violet.outline(),
                         .side = ramps::violet.outline()};
    return enamel(path("M-30-18H30L39 0 30 18H-30L-39 0Z"), ramps::violet, 2.4, ramps::silver) +
           lettering("BAR", {.size = 26, .maxWidth = 54, .face = Typeface::Heavy, .tracking = 0.05},
                     letters) +
           paired(star(19, pearl).at(37, 0));
}

std::vector<Svg> faces(const BoardRules& rules) {
    const Svg night = fill(ellipse({84, 56}), linear(midnight.light, midnight.dark)) +
                      (burst(17, ramps::red, 2).at(-22, 2) + burst(17, ramps::blue, 3).at(22, 2) +
                       burst(22, ramps::yellow, 4).at(0, -6))
                          .clipped(ellipse({84, 56})) +
                      moulding(ellipse({84, 56}), 4);

    // Position alone tells the faces apart, so moving one shifts the others. The rocket is rebuilt
    // from its markup with a box given by hand, 88 by 62 about (0, 3), and resizing it means
    // checking those numbers.
    return {starburstWild(rules.wildFactor(1), ramps::red, ramps::gold, ramps::blue),
            starburstWild(rules.wildFactor(2), ramps::blue, ramps::silver, ramps::red),
            stripedSeven(),
            Svg((rocket(92, ramps::red).rotated(58) + star(15).at(-22, -17) + star(11).at(22, 19)).markup(),
                {{0, 3}, 88, 62}),
            drawing("boards/sleeping_moon", 60) + star(24).rotated(12).at(17, -10) + star(12).at(33, 4),
            shootingStar(),
            starBar(),
            bannered(night, "FREE GAMES", ramps::magenta)};
}

/// Stars in the three colours, for the frame's lamps.
Svg starLamps(const Cabinet& cabinet, bool lit) {
    Svg all;
    // Lit and unlit lamps walk the same places in the same order, so each glow takes the colour of
    // the star it covers.
    for (std::size_t index = 0; const Point place : cabinet.lampPlaces(19)) {
        const Ramp& ramp = tricolour.at(index++ % tricolour.size());
        all += (lit ? halo(12, ramp.mid.lighter(0.3)) + fill(starShape(5, 5, 2.3), white) : star(8, ramp))
                   .at(place);
    }
    return all;
}

/// Rockets on their way up from the village.
Svg launches() {
    // The trail narrows to a point 26 below the origin and fades out there. Rocket and trail are
    // turned as one afterwards, which keeps them in line.
    const Svg trail = fill(polygon({{-2, 0}, {2, 0}, {0, 26}}), linear(lamplight, Colour(0xff8614, 0))) +
                      halo(9, 0xffb040) + sparkles({{0, 12}, 9, 20}, 6, 3.5, 5);
    return (trail + rocket(28, ramps::red).at(0, -10)).rotated(-12).at(-217, 64) +
           (trail + rocket(32, ramps::blue).at(0, -12)).rotated(9).at(-184, 56);
}

} // namespace

BoardTheme fireworksTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 14);
    BoardTheme theme{.palette = palette,
                     .title = title("Triple", 39).at(-62, -3) + tricolourInitials(40).at(50, 0),
                     .scenery = scenery(cabinet),
                     .faces = faces(board.rules),
                     .layers = cabinet.frameLights(starLamps(cabinet, true))};

    const Svg postStars = starField({14, 150}, 50, 9) + star(17) +
                          star(12, ramps::red).atEach({{0, -28}, {0, 28}}) +
                          star(10, ramps::blue).atEach({{0, -54}, {0, 54}});
    // Later parts lie over earlier ones, so the unlit lamps have to follow the frame they sit on.
    theme.layers["background1"] = cabinet.wall(theme.scenery) + cabinet.shade() +
                                  cabinet.dividers(postStars) + cabinet.frame() + starLamps(cabinet, false);
    theme.layers["background2"] =
        (paired(rocket(42, ramps::red).rotated(-38).at(-136, 1)) + theme.title.glowing(ramps::blue.mid, 4))
            .at(cabinet.header().centre);
    for (const Shell& shell : shells) {
        // A ramp made from the light colour alone brightens the whole burst, while the matching
        // radius, place and seed make it flare up exactly where it was painted.
        const Svg flash = halo(1.5 * shell.radius, shell.ramp.mid) +
                          burst(shell.radius, Ramp::of(shell.ramp.light), 1) +
                          sparkle(0.8 * shell.radius, shell.ramp.light);
        cabinet.addSideLights(theme.layers, shell.light, flash.at(shell.place));
    }
    cabinet.addSideLights(theme.layers, "", launches());
    return theme;
}

} // namespace vellmoor::art
