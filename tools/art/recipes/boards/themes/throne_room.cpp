/*
 * Builds a theme whose still picture and lights are separate layers. `throneRoomTheme` draws the
 * wall, the title and a candelabrum for each side, then adds lights that must lie exactly over
 * them. To keep the two in step, flames take their places from `wicks` and `stand`, and bulbs take
 * theirs from the cabinet's lamp places.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"

// Royal purple and gold: velvet drapes, heraldry and candlelight.

namespace vellmoor::art {
namespace {

constexpr Palette palette{};
constexpr Ramp velvet{0xff5a6e, 0xb80f3c, 0x42031c};
/// The wicks of the candelabrum, from its middle.
std::vector<Point> wicks() {
    // Both the small resting flames and the larger lit ones are put here, so these points must
    // follow any change to the candelabrum drawing.
    return {{0, -83}, {-20, -66}, {20, -66}, {-12, -19}, {12, -19}};
}

Svg fleur(double size) {
    return drawing("boards/fleur", size);
}

Svg scenery(const Cabinet& cabinet) {
    const Box floor = Box::between({-320, 84}, {320, 180});
    // The stripes are drawn 400 high and squashed to 0.24, which makes 96, exactly the height of
    // the floor from 84 to 180. Changing one of these numbers calls for changing the others.
    const Svg tiles = fill(rectangle(floor), linear(0x2a0d52, 0x7a2fa8)) +
                      patterned(rectangle({640, 400}), Pattern::Stripes, 60, black.faded(0.3))
                          .scaled(1, 0.24)
                          .at(floor.centre) +
                      moulding(polyline({floor.at({0, 0}), floor.at({1, 0})}), 3);
    const Svg drape = drawing("boards/drape", 260, recolour(ramps::red, velvet));
    const Svg swag = drawing("boards/swag", 84, recolour(ramps::red, velvet));
    const double middle = cabinet.window().centre.x;
    // The second drape at -284 stands outside `onBothSides`, so it is drawn once, on the left. The
    // swags come last and hang over the tops of the drapes.
    return backdrop(ramps::hall, Pattern::Quilt, {middle, -90}) + tiles +
           bokeh(screenBox, 50, 9, 4, 0xffb0f0) +
           (cabinet.onBothSides(drape.at(-212, -14)) + drape.mirrored().at(-284, -14)).shadowed(3) +
           cabinet.onBothSides(swag.atEach(pointsAlong({middle - 400, -137}, {middle - 160, -137}, 4)))
               .shadowed(2);
}

Svg flame() {
    return fill(path("M0-12C2-7 5-5 4-1Q3 2 0 2T-4-1C-5-5-1-7 0-12Z"),
                radial({{0, white}, {0.45, 0xffe45c}, {1, 0xff7a14}}, {0.5, 0.8}, 0.8));
}

Svg crest(const Ramp& field) {
    const Svg wing = drawing("boards/wing", 40).at(-27, -3);
    const Shape shield = path("M0-19Q10-13 23-17Q27 14 0 29Q-27 14-23-17Q-10-13 0-19Z");
    // The shield follows the wings to cover their roots, and the crown follows the shield to sit
    // on its upper edge.
    return paired(wing) + enamel(shield, field, 2.2) + crown(27).at(0, -23);
}

std::vector<Svg> faces(const BoardRules& rules) {
    const Svg starburst = enamel(starShape(14, 33, 25), ramps::yellow, 1.4).scaled(1.3, 0.95) +
                          enamel(ellipse({54, 42}), ramps::blue, 1.8) + fleur(19).at(0, -21);
    // The argument of `wildFactor` is the face's place counted from 1: the first face asks for 1,
    // the third for 3.
    return {wild(crest(ramps::red), rules.wildFactor(1), ramps::violet),
            wheelSymbol(),
            wild(starburst, rules.wildFactor(3), ramps::red),
            seven(ramps::red) + crown(25).rotated(22).at(25, -32),
            stacked(bar(ramps::violet), 3),
            stacked(bar(ramps::blue), 2),
            bar(ramps::emerald),
            cherries()};
}

} // namespace

BoardTheme throneRoomTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette);
    BoardTheme theme{.palette = palette,
                     .title = title("Dirizo Dudi Wheel", 37),
                     .stackedTitle = title("Dirizo Dudi", 37).at(0, -16) + title("Wheel", 33).at(0, 16),
                     .scenery = scenery(cabinet),
                     .faces = faces(board.rules),
                     .layers = cabinet.frameLights(bulb(2.3).atEach(cabinet.lampPlaces()))};

    const Svg postJewels = fleur(19) + enamel(ellipse({7, 10}), ramps::red, 1).atEach({{0, -30}, {0, 30}}) +
                           enamel(starShape(4, 5, 2.6), ramps::blue, 0.8).atEach({{0, -56}, {0, 56}});
    // Dim bulbs stand at the same lamp places as the brighter ones in `frameLights`, so a lit bulb
    // falls on its unlit picture.
    theme.layers["background5"] = cabinet.wall(theme.scenery) + cabinet.shade() +
                                  cabinet.dividers(postJewels) + cabinet.frame() +
                                  bulb(1.9, lamplight.faded(0.35)).atEach(cabinet.lampPlaces());
    const Svg scroll = drawing("boards/scroll", 66).at(-172, 8);
    theme.layers["background6"] =
        (paired(scroll).shadowed(1.5) + theme.title.glowing(palette.blaze.faded(0.7), 4))
            .at(cabinet.header().centre);

    // Shared by the candelabrum and both sets of lights; moving only one of them would part the
    // flames from their wicks.
    const Point stand{cabinet.leftWall().centre.x, 5};
    const Svg candelabrum = (drawing("boards/candelabrum", 170).shadowed(2) +
                             (halo(11, lamplight.faded(0.55)) + flame().scaled(0.7)).atEach(wicks()))
                                .at(stand);
    theme.layers["background7"] = candelabrum;
    theme.layers["background8"] = cabinet.reflected(candelabrum);
    // These flames are scaled to 1.3 against 0.7 in the resting picture, so they cover the small
    // ones. The halo is raised by 5 because a flame reaches from -12 to 2 around its wick.
    cabinet.addSideLights(theme.layers, "Small",
                          (halo(26, 0xffc247).at(0, -5) + flame().scaled(1.3)).atEach(wicks()).at(stand));
    cabinet.addSideLights(
        theme.layers, "Big",
        (rays(56, 14, lamplight).at(0, -78) +
         paired(sparkle(8, 0xffb8f4).atEach({{24, -100}, {22, -42}, {26, -2}, {22, 30}, {18, 62}})))
            .at(stand));
    return theme;
}

} // namespace vellmoor::art
