/*
 * Draws the ice board as vector pictures and gathers them into a BoardTheme. Small functions
 * return pieces with the origin at a handy point, and the callers move, recolour and stack them;
 * in a sum of drawings, later terms paint over earlier ones. auroraTheme makes the scenery once,
 * stores it in the theme and paints it again into the cabinet's wall. After that, addLights,
 * addJackpotPanels and the platinum plaque write into the same map of named layers, the plaque
 * last because it is appended to layers that may already hold something.
 */
#include "tools/art/recipes/boards/themes/quick_fire.hpp"

#include <cmath>

// Platinum and ice: polar beasts, crystals and icicles under the northern lights.

namespace vellmoor::art {
namespace {

constexpr Ramp platinum{0xffffff, 0xc4d6f0, 0x5c7098};
// The three colours of a ramp run from light through mid to dark. The dark one also fills the
// glass behind the jackpot light in addLights.
constexpr Ramp deepIce{0x2c6cc0, 0x0f2c6c, 0x040c2c};
constexpr Palette palette{
    .body = deepIce, .trim = platinum, .glow = 0xaef0ff, .blaze = 0x38c8ff, .paper = midnight};

Paint snow() {
    return linear({{0.3, white}, {1, 0x9cc4f4}});
}

Svg snowflake(double size, const Ramp& ramp = ramps::blue) {
    return drawing("ice/snowflake", size, recolour(ramps::blue, ramp));
}

/// A curtain of light that hangs along a wave across the sky.
Svg curtain(double y, double phase, Colour hem, Colour top) {
    // Opacity climbs from nothing at the top to 0.8 near the lower end and falls back to nothing
    // in the last 8 percent, which gives a bright hem without a hard edge.
    const Paint beam =
        linear({{0, top.faded(0)}, {0.55, top.faded(0.3)}, {0.92, hem.faded(0.8)}, {1, hem.faded(0)}});
    // The seed comes from the phase, so 4.4 gives 44 and 1.2 gives 12, and curtains of different
    // phase get different beams. The phase must not be negative, because a value of -1 or below
    // has no defined conversion to an unsigned number.
    Dice dice(static_cast<std::uint64_t>(phase * 10));
    Svg beams;
    // 214 beams over a width of 640 stand about 3 apart. As a beam is 4 wide, neighbours overlap
    // and the curtain has no gaps.
    for (const Point place : pointsAlong({-320, y}, {320, y}, 214)) {
        const double height = dice.between(34, 52);
        // The two sines together move a beam by at most 17 up or down. Half the height is taken
        // off below, since a box is placed by its centre; the hem thus follows the wave while the
        // tops stay ragged.
        const double wave = 13 * std::sin(place.x / 62 + phase) + 4 * std::sin(place.x / 21 + 2 * phase);
        beams += fill(rectangle({{place.x, place.y + wave - height / 2}, 4, height}), beam);
    }
    return beams.blurred(1.3);
}

Svg scenery() {
    const Paint sky = linear({{0, 0x040828}, {0.18, 0x0c1c60}, {0.4, 0x1c74b0}, {1, 0x8cdcf0}});
    constexpr Ramp rock{0x5c94e8, 0x2458c0, 0x0c1c64};
    Svg peaks;
    // Later peaks cover earlier ones, so the order of the boxes is the order of depth, with the
    // low, wide one at the end in front. The seeds 1 to 6 give each peak its own shape.
    for (int seed = 1;
         const Box& box : {Box{{-108, -22}, 340, 180}, Box{{20, -12}, 300, 176}, Box{{150, -14}, 320, 180},
                           Box{{-262, -30}, 300, 196}, Box{{258, -26}, 300, 200}, Box{{10, 10}, 340, 150}}) {
        peaks += mountain(box, rock, snow(), seed++);
    }
    Dice dice(3);
    Svg forest;
    for (const Point place : pointsAlong({-320, 58}, {320, 58}, 30)) {
        const double size = dice.between(44, 74);
        // Subtracting half the size keeps the feet of tall and short pines on one line: sizes 44
        // and 74 have their centres at 60 and 45, and both end at 82. The snow is painted later
        // with its edge above that line and hides the feet.
        forest += drawing("ice/pine", size).at(place.x, place.y + 24 - size / 2);
    }
    const Paint frozenLake = linear({{0, 0x0c2c7c}, {0.3, 0x1c6cc8}, {1, 0x8cdcf8}});
    const Svg drifts = fill(path("M-320 76Q-220 62-100 76T120 74T320 70V180H-320Z"), snow()) +
                       fill(path("M-320 100Q-230 104-190 88H280Q296 102 320 100V180H-320Z"), frozenLake);
    // Painted from back to front: the peaks hide the lower part of the curtains, and the drifts
    // cover the foot of the forest.
    return fill(rectangle(screenBox), sky) + sparkles({{0, -120}, 640, 120}, 90, 2.6, 1, white) +
           curtain(-118, 4.4, 0xff7ce8, 0x7c4cff) + curtain(-102, 1.2, 0x5cffb4, 0x1cc8ff) + peaks + forest +
           drifts + bokeh(screenBox, 110, 3, 6, white) + sparkles({{0, 130}, 640, 90}, 50, 4, 2, white);
}

/// A row of icicles that hang from a line through the origin.
Svg icicles(double width, double longest, int seed) {
    // The spacing scales with the longest icicle, which must therefore be greater than zero: with
    // zero, x would not advance and the loop would not end.
    Dice dice(seed);
    Svg row;
    // Half the width of an icicle at its root. For icicles(70, 9, 2) it is 1.71, so x starts at
    // -33.29 and stays below 33.29, which keeps the roots inside the 70 units.
    const double half = 0.19 * longest;
    double x = half - width / 2;
    while (x < width / 2 - half) {
        const double length = longest * dice.between(0.35, 1);
        row += bordered(polygon({{x - half, 0}, {x + half, 0}, {x, length}}),
                        linear({{0.35, white}, {1, 0x3ca0f0}}).along({0, 0}, {1, 0}), Colour{0x0c3c8c, 0.7},
                        0.3);
        // A root is two halves wide, so a step below 2 makes neighbours overlap and a larger one
        // leaves a gap.
        x += dice.between(1.3, 2.4) * half;
    }
    return row;
}

Finish icyLetters() {
    Finish finish = enamelled(ramps::blue, platinum);
    finish.face = linear({{0.1, white}, {0.48, 0xb4f0ff}, {0.52, 0x48b8f8}, {1, 0xa8ecff}});
    finish.rimWidth = 0.03;
    finish.side = 0x1c4cb0;
    finish.outline = 0x040c34;
    finish.outlineWidth = 0.055;
    return finish;
}

// The word is stretched in height alone, so it keeps to its maximum width of 58. It is moved after
// the stretch, which leaves the offset of 5 unscaled.
Svg ingot() {
    const Finish stamped{
        .face = linear(0x2c3c78, 0x0c1440), .outline = white, .outlineWidth = 0.05, .depth = 0};
    return drawing("ice/ingot", 70) +
           lettering("PLATINUM", {.size = 14, .maxWidth = 58, .face = Typeface::Heavy}, stamped)
               .scaled(1, 1.25)
               .at(0, 5) +
           sparkle(6, white).at(23, -13);
}

// The pictures carry no names and are told apart by their position in the list, so a change of
// order changes which symbol gets which picture.
std::vector<Svg> faces() {
    const auto beast = [](const std::string& name, const Ramp& ground) {
        // The snowflakes come first in the sum so that the animal lies over them.
        return tile(paired(snowflake(13, ground).faded(0.8).at(26, -9)) + figure(name, 50).at(0, -0.5),
                    ground, platinum);
    };
    const auto stones = [](const Ramp& ramp) {
        return paired(gem(22, ramp).rotated(24).at(21, 7)) + gem(43, ramp);
    };
    const Svg wildWord =
        lettering("WILD", {.size = 25, .maxWidth = 64, .face = Typeface::Heavy}, icyLetters());
    const Svg crystals = drawing("ice/crystal", 38, recolour(ramps::blue, ramps::violet));
    return {jackpotSymbol(),
            ingot(),
            tile(paired(crystals.scaled(0.8).rotated(32).at(18, 2)) + star(30).at(0, -4), ramps::emerald) +
                footWord("FREE GAMES", ramps::emerald),
            tile(wildWord.at(0, 2) + icicles(70, 9, 2).at(0, -18), ramps::magenta),
            beast("ice/bear", ramps::red),
            beast("ice/wolf", ramps::teal),
            beast("ice/owl", ramps::violet),
            stones(ramps::pink),
            stones(ramps::emerald),
            figure("ice/penguin", 42).outlined(0xcfe8ff, 0.5),
            snowflake(40).glowing(palette.blaze.faded(0.5), 1)};
}

/// A tower of ice that grows round a sign.
Svg spire(const Box& sign, const Ramp& ramp) {
    // Positions in the sign are fractions of its size. A height of -0.2 lies a fifth of the sign
    // above its top edge and 1.2 a fifth below its bottom edge, so the crystals stick out at both
    // ends.
    const Svg cluster = drawing("ice/crystal", 62, recolour(ramps::blue, ramp));
    return cluster.at(sign.at({0.5, -0.2})) + cluster.scaled(1.1, 0.75).at(sign.at({0.5, 1.2}));
}

void addLights(Layers& layers, const Cabinet& cabinet) {
    const Box sign = signBox(cabinet);
    const Shape glass = rectangle(sign, 7);
    const auto glowingSpire = [&](const Ramp& ramp) {
        // The screen with a hole slightly larger than the sign. Clipping to it keeps the glow of
        // the crystals off the sign's face.
        const Shape aroundSign = rectangle(screenBox).withHole(rectangle(sign.grown(1.5), 8));
        const Svg lit = spire(sign, ramp).glowing(ramp.light, 4);
        // Rebuilt from the markup so that the drawing keeps the bounds of the glowing spire,
        // whatever the clipping with a screen-wide shape would give.
        return Svg(lit.clipped(aroundSign).markup(), lit.bounds());
    };
    cabinet.addSideLights(layers, "", glowingSpire({white, 0x7ce4ff, 0x2c8cf0}));
    cabinet.addSideLights(layers, "JackpotBackground",
                          glowingSpire(ramps::violet) + fill(glass, deepIce.dark));
    // The five places match those of the faint snowflakes on the tower in auroraTheme, so the lit
    // flakes fall on the unlit ones. Change both together.
    cabinet.addSideLights(layers, "Big",
                          neon(glass, palette.blaze, 2.4) +
                              (halo(17, palette.glow) + snowflake(20))
                                  .atEach(pointsAlong(sign.at({0.5, 0.12}), sign.at({0.5, 0.88}), 5)));
    addSignWord(layers, cabinet, "Bonus", "FREE", ramps::emerald);
    addSignWord(layers, cabinet, "Platinum", "PLATINUM", {white, 0x9cc0ff, 0x2c3c78});

    // Lights a frame with a thick tube near one edge, a thin one near the other and lamps between
    // them. The pitch sets how far apart the lamps are: the platinum frame uses 34 where the
    // others use 17, for about half as many.
    const auto frameLight = [&](Colour tube, const Svg& lamp, double pitch) {
        return neon(cabinet.outline(Cabinet::frameWidth - 0.5), tube, 3) +
               neon(cabinet.outline(1), tube, 1.6) +
               (halo(10, tube.lighter(0.4)) + lamp).atEach(cabinet.lampPlaces(pitch));
    };
    layers["frameBig"] = frameLight(palette.blaze, snowflake(12), 17);
    layers["frameBonus"] = frameLight(ramps::emerald.mid, snowflake(12, ramps::emerald), 17);
    layers["framePlatinum"] = frameLight(0xc8d8ff, sparkle(13, white), 34);
}

} // namespace

BoardTheme auroraTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 4);
    const QuickFireTitle name(icyLetters(), "Platinum", platinum);
    BoardTheme theme{.palette = palette,
                     .title = name.oneLine(),
                     .stackedTitle = name.stacked(),
                     .scenery = scenery(),
                     .faces = faces(),
                     .mascot =
                         paired(drawing("ice/crystal", 62).rotated(20).at(42, 12)) + figure("ice/wolf", 100)};

    // Shared by the jackpot panels and the platinum plaque, so that they come out equally wide.
    constexpr double panelWidth = 138;
    const Box outside = cabinet.outside();
    const Box sign = signBox(cabinet);
    const Svg tower =
        spire(sign, ramps::blue) + panel(sign.grown(2), {deepIce, platinum, 2.6, 8}) +
        snowflake(17).faded(0.4).atEach(pointsAlong(sign.at({0.5, 0.12}), sign.at({0.5, 0.88}), 5));
    const Svg stud = embossed(starShape(4, 3.4, 2.1), ramps::teal, 0.5, platinum);
    // The order in this sum is the order of depth: wall, towers and shade lie behind the dividers,
    // and the frame comes after the icicles and before its studs, the penguin and the title.
    theme.layers["background1"] = cabinet.wall(theme.scenery) + cabinet.onBothSides(tower).shadowed(2) +
                                  cabinet.shade() +
                                  cabinet.dividers(stud.atEach(pointsAlong({0, -43}, {0, 43}, 3))) +
                                  icicles(outside.width - 8, 14, 1).at(outside.at({0.5, 1})) +
                                  cabinet.frame() + stud.atEach(cabinet.lampPlaces()) +
                                  figure("ice/penguin", 44).shadowed(1.5).at(-162, outside.top() - 20) +
                                  name.overCabinet(palette.blaze);
    addLights(theme.layers, cabinet);
    addJackpotPanels(theme, board, panelWidth);

    // The platinum prize has no layer of its own. To lie above the frame's lights it goes with its neighbour,
    // of whose two faces one always shows.
    const Svg platinumPanel =
        prizePlaque(theme, board.rules.scatterPrizes.back(), 4, panelWidth).at(-64.8, -68.85);
    theme.layers["jackpot6number"] += platinumPanel;
    theme.layers["jackpot6winner"] += platinumPanel;
    return theme;
}

} // namespace vellmoor::art
