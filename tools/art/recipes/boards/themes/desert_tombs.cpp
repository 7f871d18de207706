/*
 * Draws the Egyptian board and gathers it into a BoardTheme. The obelisk is the piece that ties
 * the code together: its carvings, its painted shaft and its side lights are placed from the same
 * heights and the same foot, so that a lit sign falls exactly on the carved one. desertTombsTheme
 * begins with the layers that the cabinet returns for the frame lights, then adds the background
 * layers and finally the side lights. The scenery is drawn once and used both as a field of the
 * theme and inside the cabinet's wall.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"

// The Egyptian desert in the afternoon sun: pyramids, obelisks, and gold inlaid with lapis and turquoise.

namespace vellmoor::art {
namespace {

constexpr Ramp lapis{0x4a86f0, 0x1440b0, 0x081858};
constexpr Ramp carnelian{0xff9a5a, 0xd8381a, 0x701206};
constexpr Ramp sandstone{0xffeab0, 0xe8b060, 0x9a5a24};
constexpr Palette palette{.body = lapis, .glow = 0xffd040, .blaze = 0xff3c14};
constexpr Colour magic = 0x14a8ff;
// The common base line of the three pyramids; y grows downwards.
constexpr double horizon = 18;
/// Where the three signs are cut into an obelisk, from its foot upwards.
constexpr std::array carvingHeights{-38, -78, -118};
// The capstone, and the light at the tip in desertTombsTheme, follow this height. The lapis bands
// and the carvings have fixed heights of their own and must be moved by hand if it changes.
constexpr double obeliskHeight = 172;

Svg goldenAnkh() {
    const Shape ankh = path("M0-29C15-29 16-12 7-3L20-6V7L4 4 8 29H-8L-4 4-20 7V-6L-7-3C-16-12-15-29 0-29Z")
                           .withHole(path("M0-22C7-22 6-13 0-7-6-13-7-22 0-22Z"));
    return bordered(ankh, brightMetal(), ramps::gold.outline(), 1.4);
}

/// With the middle of its base on the origin.
Svg pyramid(double height) {
    const Point tip{0, -height};
    const Shape whole = polygon({tip, {1.08 * height, 0}, {-1.08 * height, 0}});
    // A line of no length at the tip, which gives the loop a shape to add the courses to.
    Shape courses = polyline({tip, tip});
    // Lines of masonry 6 units apart, starting one course above the base. A height of 110 gives 18
    // of them, the highest at -108. They run far past the sloping sides and are cut off by the
    // clipping below.
    for (int course = 1; course < height / 6; ++course) {
        courses = courses + polyline({{-2 * height, -6 * course}, {2 * height, -6 * course}});
    }
    // The sunlit colour fills the whole triangle, and the shaded face is laid over its right part
    // from 0.3 of the height outwards. The bright cap is a box 20 high centred on the tip, so that
    // 10 units of it remain after clipping.
    return fill(whole, linear(0xffe49a, 0xf0a848)) +
           fill(polygon({tip, {1.08 * height, 0}, {0.3 * height, 0}}), linear(0xc8742c, 0xa04e28)) +
           (stroke(courses, sandstone.dark.faded(0.4), 0.6) +
            fill(rectangle({tip, height, 20}), Colour{0xfff080, 0.6}))
               .clipped(whole);
}

Svg cloud() {
    return fill(path("M-30 4Q-26-3-17-1Q-13-10-3-7Q5-13 12-4Q24-6 30 4Z"), linear(white, {0xffe8d8, 0.55}));
}

Svg river() {
    const Shape water = path("M-320 90Q-240 86-160 93T20 92T200 93T320 88V180H-320Z");
    const Svg ripple = stroke(path("M-9 0q4.5-2 9 0t9 0"), white.faded(0.55), 0.7);
    return bordered(water, linear({{0, 0x4ae0e8}, {0.3, 0x1070d0}, {1, lapis.dark}}), 0xfff4d0, 0.9) +
           ripple.atEach(pointsAlong({-330, 98}, {330, 98}, 13)) +
           ripple.atEach(pointsAlong({-305, 104}, {355, 104}, 13)) +
           drawing("boards/lotus", 17).atEach(pointsAlong({-206, 99}, {214, 99}, 6));
}

Svg scenery() {
    // The crest is just the upper edge of a dune. The added commands drop to 180, run back to -320
    // and close the shape, so a crest has to begin at x = -320 and end at the right edge, 320.
    const auto dune = [](const char* crest, Colour lit, Colour shaded) {
        const Shape sand = path(std::string(crest) + "V180H-320Z");
        return fill(sand, linear({{0, lit}, {0.35, shaded}})) + stroke(sand, lit.lighter(0.5), 0.8);
    };
    const Svg sun = rays(150, 18, {0xfff6c8, 0.7}) + halo(60, 0xfff4b0) + fill(circle(14), white);
    const Svg palm = drawing("boards/palm", 110);
    // Goes from far to near. The palms come before the last dune, which covers whatever part of
    // their trunks reaches below its crest.
    return fill(rectangle(screenBox),
                linear({{0.06, 0x0a84dc}, {0.26, 0x52d0f0}, {0.44, 0xffe8b0}, {0.56, 0xffa850}})) +
           sun.at(-262, -120) + cloud().atEach({{-178, -124}, {284, -122}}) +
           cloud().scaled(0.6).atEach({{-70, -132}, {252, -104}}) + pyramid(110).at(44, horizon) +
           pyramid(154).at(-128, horizon) + pyramid(150).at(218, horizon) +
           dune("M-320 12Q-240 2-150 18T60 14T320 8", 0xffd880, 0xe08c38) +
           dune("M-320 34Q-260 56-190 40T20 46T250 44Q290 30 320 36", 0xffcf6a, 0xd0762a) +
           palm.at(-226, 14) + palm.mirrored().at(316, 8) + palm.scaled(1.3).at(-312, -62) +
           dune("M-320 74Q-230 62-130 80T90 84T320 68", 0xffdc8a, 0xd88430) + river();
}

/// The sign at one of the `carvingHeights`.
Svg carving(std::size_t index) {
    // The signs stand in the order of the heights: ankh at -38, scarab at -78, eye at -118. Both
    // lookups check the index, so anything above 2 throws.
    const std::array signs{goldenAnkh().fitted({15, 24}), drawing("boards/scarab", 19),
                           drawing("boards/eye", 17)};
    return signs.at(index).at(0, carvingHeights.at(index));
}

/// With its foot on the origin.
Svg obelisk() {
    // Where the shaft ends and the capstone begins: 16 below the tip, at -156.
    const double shoulder = 16 - obeliskHeight;
    const Shape shaft = polygon({{-16, -8}, {-11, shoulder}, {11, shoulder}, {16, -8}});
    // The stops at 0.8 and 0.82 almost touch, which draws a crisp edge between the lit front and
    // the shaded side.
    const Paint stone =
        linear({{0, sandstone.light}, {0.8, sandstone.mid}, {0.82, sandstone.dark}}).along({0, 0}, {1, 0});
    Svg all = bordered(shaft, stone, sandstone.outline(), 0.8) +
              bordered(polygon({{-11, shoulder}, {0, -obeliskHeight}, {11, shoulder}}),
                       metal().along({0, 0}, {1, 0}), sandstone.outline(), 0.8) +
              bordered(rectangle({{0, -4}, 40, 9}, 1), candy(sandstone), sandstone.outline(), 0.8);
    // The bands lie midway between the carvings. The first carving spans -52.5 to -23.5, and the
    // bands beside it end at -55 and -21.
    for (const double y : {-18, -58, -98, -138}) {
        // Follows the taper of the shaft and stays about 1.5 narrower than it: 29.8 at y = -18 and
        // 21.8 at y = -138.
        const double width = 31 + y / 15;
        all += fill(rectangle({{0, y}, width, 6}), lapis.mid) +
               fill(rectangle({{0, y}, width, 2}), ramps::gold.mid);
    }
    for (std::size_t index = 0; index < carvingHeights.size(); ++index) {
        all += bordered(pill({{0, carvingHeights.at(index)}, 19, 29}), lapis.dark, ramps::gold.dark, 0.9) +
               carving(index);
    }
    return all;
}

/// A falcon's wing of inlaid feathers, which spreads to the right from the origin.
Svg wing(double length, double depth) {
    struct Row {
        double reach;
        Ramp ramp;
    };
    constexpr int feathers = 9;
    Svg all;
    // Three rows on top of one another, from the longest to the shortest, so that the shorter rows
    // leave the ends of the longer ones in view.
    for (const auto& [reach, ramp] : {Row{1, lapis}, Row{0.72, ramps::teal}, Row{0.44, carnelian}}) {
        // Runs backwards so that the long upper feather is painted last and lies over its
        // neighbours.
        for (int index = feathers - 1; index >= 0; --index) {
            const double share = static_cast<double>(index) / (feathers - 1);
            // For wing(40, 26) at full reach, share 0 puts the tip at (40, -6.5), far out and
            // slightly raised, and share 1 puts it at (8, 26), hanging close to the body. Squaring
            // the share keeps the upper feathers nearly equal in length.
            const Point tip =
                Point{length * (1 - 0.8 * share * share), depth * (1.25 * share - 0.25)} * reach;
            const Shape feather = polyline({{}, tip});
            // One line stroked three times, each time thinner, becomes an outline, a gold setting
            // and an enamel core. At a depth of 26 the widths are 7.02, 5.72 and 3.64.
            all += stroke(feather, ramps::gold.outline(), 0.27 * depth) +
                   stroke(feather, ramps::gold.mid, 0.22 * depth) +
                   stroke(feather, ramp.mid.mixed(ramp.light, 0.4 * share), 0.14 * depth);
        }
    }
    return all;
}

Svg tablet(const Ramp& stone, const Svg& sign) {
    return enamel(path("M-26-26H26L32 26H-32Z"), stone, 2.4) +
           stroke(path("M-22.5-22H22.5L27.5 22H-27.5Z"), ramps::gold.mid.faded(0.7), 0.7) +
           sign.fitted({48, 46}).shadowed(1.2);
}

std::vector<Svg> faces(const BoardRules& rules) {
    const Svg wingedSun = paired(wing(40, 26).at(10, -15)) + enamel(circle(27), carnelian, 2.2);
    return {wild(wingedSun, rules.wildFactor(1), lapis),
            enamel(starShape(16, 29, 22), carnelian, 1.3).scaled(1.42, 0.98) + drawing("boards/pharaoh", 66),
            tablet(lapis, drawing("boards/scarab", 50)),
            tablet(carnelian, drawing("boards/eye", 50)),
            tablet({0x7af0d8, 0x0aa898, 0x04504e}, goldenAnkh().bevelled(1.6)),
            drawing("boards/lotus", 70)};
}

/// Stones of three colours by turns, set in gold.
Svg inlay(const std::vector<Point>& places, const Shape& stone) {
    constexpr std::array stones{ramps::teal, carnelian, ramps::gold};
    Svg all;
    // The colour depends on the position in the list: teal, carnelian, gold, then teal again. On a
    // closed ring the pattern joins up if the number of places is a multiple of three; with ten,
    // the last and first stones are both teal. An empty list gives an empty drawing.
    for (std::size_t index = 0; index < places.size(); ++index) {
        all += bordered(stone, candy(stones.at(index % stones.size())), ramps::gold.light, 0.5)
                   .at(places[index]);
    }
    return all;
}

} // namespace

BoardTheme desertTombsTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 3);
    const Svg name = enamel(pill({176, 28}), lapis, 2) + headline("DUD AZAVU", 25, 158);
    // The layers begin as the ones frameLights returns; the assignments below add to them and
    // would replace an entry of the same name.
    BoardTheme theme{.palette = palette,
                     .title = name,
                     .scenery = scenery(),
                     .faces = faces(board.rules),
                     .layers =
                         cabinet.frameLights(sparkle(7.5, palette.glow).atEach(cabinet.lampPlaces(19)))};

    // The foot of the left obelisk. The side lights use the same point, which keeps them in
    // register with the painted stone.
    const Point foot{cabinet.leftWall().centre.x + 6, 80};
    // Covers the lower half of a divider, from 22 to 72. Turning it by 180 degrees makes the upper
    // half, with the colours mirrored about the ankh in the gap between.
    const Svg pillar = inlay(pointsAlong({0, 22}, {0, 72}, 9), rectangle({14, 3.6}, 1));
    const Svg post = pillar + pillar.rotated(180) + goldenAnkh().scaled(0.42);
    theme.layers["background1"] =
        cabinet.wall(theme.scenery + cabinet.onBothSides(obelisk().at(foot)).shadowed(2));
    theme.layers["background3"] = cabinet.shade() + cabinet.dividers(post);
    theme.layers["background4"] = cabinet.frame() + inlay(cabinet.lampPlaces(9.5), rectangle({4.4, 4.4}, 1));
    // The wings start at 82 while the name plate reaches 88 to either side, so the plate, painted
    // later, hides their roots.
    theme.layers["background5"] =
        (paired(wing(62, 19).at(82, -5)) + name).at(cabinet.header().centre + Point{0, 3}).shadowed(1.5);

    // Pairs the sizes with the carvings from the foot upwards, so Small lights the ankh and Big
    // the eye. There must not be more sizes than heights. The neon pill is one unit larger than
    // the carved one and runs just outside its rim.
    for (std::size_t index = 0; const char* size : {"Small", "Medium", "Big"}) {
        const Svg lit = neon(pill({{0, carvingHeights.at(index)}, 20, 30}), magic, 2.2) +
                        carving(index).tinted(white.faded(0.75)).glowing(magic, 2, 1.6);
        cabinet.addSideLights(theme.layers, size, lit.at(foot));
        ++index;
    }
    // 168 above the foot, which is 4 below the tip and so within the capstone.
    cabinet.addSideLights(theme.layers, "",
                          (rays(44, 12, white) + sparkle(18)).at(foot - Point{0, obeliskHeight - 4}));
    return theme;
}

} // namespace vellmoor::art
