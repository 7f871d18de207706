/*
 * Draws the volcano board and gathers it into a BoardTheme. The same few pieces return at many
 * sizes: flame and its blue variant serve the volcanoes, symbols, braziers and frame lamps, and
 * the dragon is recoloured for tiles, mascot and guardian. dragonPeakTheme paints wall, frame and
 * title into a single background layer, after which addLights puts the two pillars into layers of
 * their own and adds the lit states. Those states redraw the brazier and niches at the pillar's
 * coordinates, so the positions in pillar and addLights depend on one another.
 */
#include "tools/art/recipes/boards/themes/quick_fire.hpp"

// Basalt and embers: dragons over a field of volcanoes, and braziers that roar at a win.

namespace vellmoor::art {
namespace {

constexpr Ramp basalt{0x7a2c20, 0x3a1014, 0x140408};
constexpr Palette palette{.body = basalt, .glow = 0xffc23c, .blaze = 0xff4a12, .paper = midnight};
constexpr Colour ember = 0xffa82c;

Paint lava() {
    return linear({{0, 0xfff27a}, {0.4, 0xff9a14}, {1, 0xe0240c}});
}

/// With its root on the origin.
Svg flame(double size, const std::vector<Recolour>& colours = {}) {
    // Lifted by a little less than half its size, 21 for a size of 50, so that the base sinks
    // slightly past the origin and into whatever the flame burns on.
    return drawing("fire/flame", size, colours).at(0, -0.42 * size);
}

/// The blue fire of the free games.
Svg spiritFlame(double size) {
    // Each pair replaces a colour of the drawing with another, from deep red to pale yellow. The
    // first of a pair has to be a colour that the flame drawing uses, or that part stays as it
    // was. The light parts stay light, so the flame keeps its modelling.
    return flame(size, {{0xe0101c, 0x4a2cf0},
                        {0xff6a10, 0x168cff},
                        {0xff8614, 0x28b4ff},
                        {0xffd21f, 0x8cf4ff},
                        {0xffe95c, 0xd8ffff}});
}

/// With its crater on the origin.
Svg volcano(double width, int seed) {
    Dice dice(seed);
    Svg eruption = halo(0.4 * width, ember);
    for (int spark = 0; spark < 22; ++spark) {
        // Angle and reach are rolled in statements of their own, which fixes their order and so
        // the picture that a seed gives.
        const double angle = dice.between(-65, 65);
        const double reach = dice.between(0.06, 0.2) * width;
        // The spark is placed straight above the crater and then turned about it, so the sparks
        // fan out by up to 65 degrees to either side. A width of 190 throws them between 11.4 and
        // 38 units.
        eruption += fill(ellipse({{0, -reach}, 1.5, 0.25 * reach}), lava()).rotated(angle);
    }
    // The cone comes last and hides the lower ends of the fire. It is moved down by 0.32 of its
    // width, 60.8 for a width of 190, to bring the crater to the origin.
    return eruption + flame(0.1 * width).scaled(1.5, 1).at(0, 4) +
           drawing("fire/volcano", width).at(0, 0.32 * width);
}

Svg smoke() {
    Dice dice(5);
    Svg clouds;
    for (int cloud = 0; cloud < 46; ++cloud) {
        const double width = dice.between(50, 120);
        // The clouds are strewn over a strip 680 wide, 20 beyond the scenery on either side, so
        // that the smoke does not thin out towards the edges.
        clouds += fill(ellipse({width, 0.16 * width}), linear(Colour{0x1c0410, 0.8}, Colour{0xe8401c, 0.5}))
                      .at(dice.within({{0, -142}, 680, 76}));
    }
    return clouds.blurred(1.6);
}

Svg lavaLake() {
    const Box lake = Box::between({-320, 70}, {320, 180});
    Dice dice(9);
    Svg crust;
    for (int row = 0; row < 9; ++row) {
        // Nearer rows get larger plates, from 13 at the back to 30.6 in front, and the rows also
        // move further apart. Together with the flattening to 0.27 this makes the lake recede.
        const double size = 13 + 2.2 * row;
        // A random start of up to one size left of the lake keeps the plates of successive rows
        // from lining up.
        double x = lake.left() + dice.between(-size, 0);
        while (x < lake.right() + size) {
            std::vector<Point> corners =
                pointsOnCircle(size * dice.between(0.8, 1.08), 6, dice.between(0, 60));
            crust += bordered(polygon(corners), linear(0x4a1414, 0x1c060a), 0xb81c08, 1.6)
                         .scaled(1, 0.27)
                         .at(x, lake.top() + row * (8 + 0.62 * row) + dice.between(-1, 1));
            // The step is wide enough for the glowing lake to show between the plates. It grows
            // with the size, so the rows in front hold fewer of them.
            x += 2.15 * size;
        }
    }
    return fill(rectangle(lake), linear({{0, 0xff7a14}, {0.3, 0xffd23c}, {1, 0xff5a0c}})) + crust;
}

Svg scenery() {
    const Paint sky =
        linear({{0, 0x1c0414}, {0.14, 0x48081c}, {0.24, 0xb8200c}, {0.34, 0xff9a1c}, {1, 0xe8480c}});
    Svg ranges;
    for (int seed = 1; const Point foot : pointsAlong({-310, -12}, {320, -12}, 8)) {
        // The heights cycle through 168, 180 and 156 as the seed counts up, which breaks the
        // skyline without further dice.
        ranges +=
            mountain({foot, 270, 156 + 12 * (seed % 3)}, {0x701424, 0x480c20, 0x200414}, 0x8c1c20, seed);
        ++seed;
    }
    const Svg flier = drawing("fire/flying_dragon", 40, {{black, 0x24060e}});
    // The smoke lies behind the mountains, and the large volcano in the middle is painted after
    // the two at the sides. The lake then covers the feet of them all.
    return fill(rectangle(screenBox), sky) + smoke() + ranges + volcano(190, 11).at(-266, -124) +
           volcano(200, 4).at(254, -118) + volcano(260, 7).at(10, -60) + lavaLake() +
           flier.scaled(0.7).rotated(-8).at(288, -127) + flier.scaled(0.6).mirrored().at(-226, -126) +
           bokeh(screenBox, 50, 5, 2, ember) + sparkles(screenBox, 90, 3, 3, ember);
}

Svg dragon(const Ramp& hide, double size) {
    // The figure is drawn in the red ramp, and that is what gets replaced. Passing red itself
    // leaves the dragon as drawn.
    return figure("fire/dragon", size, recolour(ramps::red, hide));
}

Finish fieryLetters() {
    Finish finish = enamelled(ramps::orange);
    finish.face = linear({{0, white}, {0.3, 0xffe93c}, {0.62, 0xff8a10}, {1, 0xe0180c}});
    finish.rim = 0x8c0c08;
    finish.rimWidth = 0.035;
    finish.side = 0x5c0608;
    finish.outline = 0x1c0204;
    return finish;
}

std::vector<Svg> faces() {
    // Five flames in a row that stand behind the word on the WILD tile.
    const Svg hearth = flame(30).atEach(pointsAlong({-30, 22}, {30, 22}, 5));
    const auto dragonTile = [](const Ramp& hide, const Ramp& ground) {
        return tile(dragon(hide, 60).at(1, 1), ground);
    };
    const auto shield = [](const Ramp& field) {
        return figure("fire/shield", 58, recolour(ramps::red, field));
    };
    const Svg wildWord = lettering("WILD", {.size = 25, .maxWidth = 64, .face = Typeface::Heavy}, gilded());
    return {jackpotSymbol(),
            tile(figure("fire/phoenix", 62).at(0, -0.5), ramps::blue, ramps::silver) +
                footWord("FREE GAMES", ramps::blue),
            tile(hearth.at(0, 3) + wildWord, ramps::violet),
            dragonTile(ramps::yellow, {0xf0283c, 0xa00820, 0x48020c}) +
                paired(jewel(8, ramps::red).atEach({{32, -16}, {32, 16}})),
            dragonTile(ramps::red, {0xfff2a0, 0xffa81c, 0xb84a04}),
            dragonTile(ramps::green, ramps::teal),
            shield(ramps::red),
            shield(ramps::blue),
            figure("fire/chillies", 56),
            figure("fire/potion", 40)};
}

/// A pillar of dressed stone that carries a sign and a brazier.
Svg pillar(const Box& sign) {
    // Dark at both sides and lightest at 0.35, which makes the flat shaft look round and lit from
    // the left.
    const Paint round =
        linear({{0, basalt.dark}, {0.35, basalt.light}, {1, basalt.dark}}).along({0, 0}, {1, 0});
    const Shape shaft = rectangle({{0, 22}, 33, 164});
    // The end is 0.01 lower on purpose: a perfectly level line has a box of no height, and SVG
    // does not paint a gradient that is measured by such a box.
    const Svg collar = moulding(polyline({{-17, 0}, {17, 0.01}}), 5);
    const Svg stone =
        bordered(shaft, round, black, 0.8) + patterned(shaft, Pattern::Scales, 8, black.faded(0.6));
    return (stone + collar.atEach({{0, -61}, {0, 62}, {0, 99}}) +
            bordered(rectangle({sign.width, sign.height}, 7), linear(0x0c0204, 0x3c0808), metal(), 1.2) +
            drawing("fire/brazier", 36).at(0, -74))
        .shadowed(2)
        .at(sign.centre);
}

void addLights(Layers& layers, const Cabinet& cabinet) {
    const Box sign = signBox(cabinet);
    // 84 above the middle of the sign. The brazier is drawn 10 below this point, at 74, exactly
    // where pillar puts it; change the two together.
    const Point bowl = sign.centre - Point{0, 84};
    const std::vector<Point> niches = pointsAlong(sign.at({0.5, 0.19}), sign.at({0.5, 0.93}), 5);
    // The brazier is drawn again over the blaze, so that the flames rise from inside the bowl and
    // not in front of it.
    const auto fire = [&](const Svg& blaze, Colour light) {
        return (halo(40, light).at(0, -14) + blaze).at(bowl) +
               drawing("fire/brazier", 36).at(bowl + Point{0, 10});
    };
    const Svg resting =
        pillar(sign) + flame(17).tinted({0x3c0808, 0.6}).atEach(niches) + fire(flame(26), ember.faded(0.5));
    // The unlit state, with dim niches and a low fire. The right pillar is a mirror image of the
    // left one in a layer of its own.
    layers["background5"] = resting;
    layers["background6"] = cabinet.reflected(resting);

    const Svg litNiches = (halo(17, ember).at(0, -7) + flame(19)).atEach(niches);
    cabinet.addSideLights(layers, "Small", litNiches + fire(flame(38), ember));
    cabinet.addSideLights(layers, "Big",
                          litNiches + neon(rectangle(sign, 7), palette.blaze, 2.4) +
                              fire(rays(52, 14, lamplight).at(0, -16) + flame(52), palette.glow));
    cabinet.addSideLights(layers, "Bonus", fire(spiritFlame(48), ramps::blue.light));
    addSignWord(layers, cabinet, "Bonus", "FREE", ramps::blue);

    // The same places as the studs in dragonPeakTheme, so that a flame burns on every stud.
    const std::vector<Point> lamps = cabinet.lampPlaces();
    const Shape rim = cabinet.outline(Cabinet::frameWidth - 0.5);
    layers["frameSmall"] = (halo(9, ember) + flame(11).at(0, 4)).atEach(lamps);
    layers["frameBig"] = neon(rim, palette.blaze, 3) + (halo(13, ember) + flame(17).at(0, 4)).atEach(lamps);
    layers["frameBonus"] = neon(rim, ramps::blue.mid, 3) +
                           (halo(12, ramps::blue.light) + spiritFlame(15).at(0, 4)).atEach(lamps);
}

} // namespace

BoardTheme dragonPeakTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 5);
    const QuickFireTitle name(fieryLetters(), "Free Games", ramps::gold);
    BoardTheme theme{.palette = palette,
                     .title = name.oneLine(),
                     .stackedTitle = name.stacked(),
                     .scenery = scenery(),
                     .faces = faces(),
                     .mascot = dragon(ramps::red, 100)};

    // The dragon's breath. The flame is drawn out lengthwise while it still points up, then turned
    // by 88 degrees to lie almost level; stretching after the turn would make it fat instead of
    // long. The dragon is painted later and covers the root.
    const Svg guardian = (flame(40).scaled(0.62, 2.1).rotated(88).at(24, 9).glowing(ember, 4) +
                          dragon(ramps::red, 98).mirrored())
                             .shadowed(2)
                             .at(-148, -95);
    const Svg stud = embossed(starShape(4, 3.4, 2.1), ramps::orange, 0.5);
    // The guardian is handed to the wall along with the scenery, so it lies behind shade, dividers
    // and frame.
    theme.layers["background4"] = cabinet.wall(theme.scenery + guardian) + cabinet.shade() +
                                  cabinet.dividers(stud.atEach(pointsAlong({0, -43}, {0, 43}, 3))) +
                                  cabinet.frame() + stud.atEach(cabinet.lampPlaces()) +
                                  name.overCabinet(palette.blaze);
    addLights(theme.layers, cabinet);
    addJackpotPanels(theme, board, 164);
    return theme;
}

} // namespace vellmoor::art
