/*
 * Draws a mine as layered vector art: boulder walls, crystals, timbers and a loaded cart, with gem
 * faces and a title. Small builders make a part around its foot or middle at the origin, and
 * callers scale and turn it before placing it, because turning it afterwards would swing it round
 * the wrong point. gemMineTheme spreads the parts over numbered background layers and then adds
 * the side lights. Those lights share lampPlace and ledge with gallery, so a glow moves together
 * with the lamp or crystals it belongs to.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"

// Deep underground: pit props and lamplight, with crystals growing from the rock.

namespace vellmoor::art {
namespace {

constexpr Ramp slate{0x2c7f8c, 0x123c50, 0x05101e};
constexpr Ramp timber{0xd8944c, 0x8e4e20, 0x42200a};
constexpr Ramp iron{0xc4d0e4, 0x6c7894, 0x2a3048};
constexpr Ramp diamond{0xffffff, 0x9ce6ff, 0x2a7cd0};
constexpr Palette palette{.body = slate, .glow = 0x9bfbf4, .blaze = 0xf04cff};
// studs wraps round this list with a remainder, but loadedCart reads it directly through at, which
// throws past the end. Its six jewels use up all six stones, so a seventh place there needs
// another stone here.
constexpr std::array stones{ramps::magenta, ramps::teal,   ramps::yellow,
                            ramps::emerald, ramps::violet, ramps::red};

/// Where the left lamp hangs, and the foot of the crystals below it.
constexpr Point lampPlace{-199, -62};
constexpr Point ledge{-200, 44};

Svg pickaxe(double size) {
    return drawing("boards/pickaxe", size);
}

/// Crystals fanning upwards from the origin.
Svg cluster(double height, const Ramp& ramp) {
    // The lean from upright, clockwise when positive, and the length as a share of the cluster's
    // height.
    struct Shard {
        double degrees;
        double length;
    };
    // Lifting the drawing by half its height puts its foot on the origin. Scaling and turning then
    // pivot on the foot, so the shards spread from one spot.
    const Svg shard = drawing("boards/crystal", height, recolour(ramps::blue, ramp)).at(0, -height / 2);
    Svg all;
    for (const auto& [degrees, length] :
         {Shard{-21, 0.8}, Shard{24, 0.72}, Shard{2, 1}, Shard{-46, 0.52}, Shard{50, 0.46}, Shard{-8, 0.4}}) {
        // Each foot also slides towards the side it leans to: at a height of 66 the shard at 50
        // degrees moves 6.6 right and the one at -46 about 6.1 left.
        all += shard.scaled(length).rotated(degrees).at(degrees * height / 500, 0);
    }
    return all;
}

Svg glowingCluster(double height, const Ramp& ramp) {
    return halo(0.95 * height, ramp.mid.faded(0.8)).at(0, -0.45 * height) + cluster(height, ramp);
}

// The dice belong to the caller, so each boulder carries on from the last and differs from it. One
// boulder takes 14 draws, two for each corner; changing that reshapes everything drawn later from
// the same dice.
Svg boulder(double radius, const Ramp& ramp, Dice& dice) {
    constexpr int corners = 7;
    std::vector<Point> outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double reach = radius * dice.between(0.8, 1.15);
        // A corner strays by at most a quarter of its 51-degree step, so neighbours stay at least
        // half a step apart and the outline cannot cross itself.
        const Point place = polar(reach, (corner + dice.between(-0.25, 0.25)) * 360 / corners);
        outline.emplace_back(1.25 * place.x, 0.85 * place.y);
    }
    const Shape shape = polygon(outline);
    return stroke(shape, slate.dark, 1.6) + facets(outline, 0.26 * radius, ramp, 0.06);
}

Svg rubble(Point from, Point to, int count, double radius, int seed) {
    Dice dice(seed);
    Svg all;
    for (const Point place : pointsAlong(from, to, count)) {
        const Svg stone = boulder(radius * dice.between(0.7, 1.1), {0x6c9cb0, 0x34566e, 0x101c34}, dice);
        all += stone.at(place + Point{0, dice.between(-2, 2)});
    }
    return all;
}

Svg rockFace() {
    Dice dice(11);
    Svg rock = fill(rectangle(screenBox), slate.dark);
    // Rows go from the bottom up, from y = 180 to -171, so each one overlaps the row below it. The
    // dark ground shows wherever the stones leave a gap.
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 17; ++column) {
            const Colour colour = Colour(0x14566a).mixed(0x34247a, dice.between(0, 1));
            const Svg stone =
                boulder(dice.between(17, 23), {colour.lighter(0.16), colour, colour.darker(0.55)}, dice);
            // Odd rows start 20 further right, about half of the 41-unit column step, as in
            // brickwork. An even row runs from x = -330 to 326, and the 10 by 8 box then shifts
            // each stone by up to 5 sideways and 4 up or down.
            rock += stone.at(dice.within({{41 * column + 20 * (row % 2) - 330, 180 - 27 * row}, 10, 8}));
        }
    }
    for (int count = 0; count < 130; ++count) {
        const Ramp& ramp = dice.oneOf(stones);
        const double size = dice.between(3.5, 8);
        rock += (halo(1.7 * size, ramp.mid.faded(0.6)) + jewel(size, ramp, 6)).at(dice.within(screenBox));
    }
    return rock;
}

/// A baulk of timber lying along the x axis.
Svg beam(double length, double thickness, int seed) {
    const Box box{length, thickness};
    Dice dice(seed);
    Svg grain;
    // One stroke for each 70 square units: a 250 by 17 beam gets 61, and an 11 by 4 sleeper still
    // gets one, because 0 is below 0.63.
    for (int count = 0; count < length * thickness / 70; ++count) {
        const Point start = dice.within(box);
        const Point run{dice.between(8, 26), dice.between(-0.5, 0.5)};
        // The stroke runs out from its start both ways, 16 to 52 units in all, and can overshoot
        // the wood, which is why the grain is clipped to the beam's shape below.
        grain += stroke(polyline({start - run, start + run}),
                        (count % 3 == 0 ? timber.light : timber.dark).faded(0.45), 0.5);
    }
    const Shape shape = rectangle(box, 1.5);
    return bordered(
               shape,
               linear(
                   {{0, timber.light}, {0.18, timber.mid}, {0.8, timber.mid.darker(0.2)}, {1, timber.dark}}),
               timber.outline(), 0.9) +
           grain.clipped(shape);
}

Svg rivet() {
    return bordered(circle(1.3), sphere(iron), iron.outline(), 0.4);
}

Svg strap(const Box& box) {
    // The rivets sit on the corners of a box 3 units further in. Its at takes shares of the box,
    // so {1, 0} is the top right corner.
    const Box rivets = box.grown(-3);
    return embossed(rectangle(box, 2), iron, 0.6, iron) +
           rivet().atEach({rivets.at({0, 0}), rivets.at({1, 0}), rivets.at({0, 1}), rivets.at({1, 1})});
}

Svg loadedCart() {
    Svg load = cluster(34, ramps::teal).at(14, -16);
    for (std::size_t index = 0; const Point place : std::vector<Point>{
                                    {-12, -40}, {-28, -33}, {30, -33}, {-38, -28}, {14, -30}, {-14, -28}}) {
        load += jewel(21, stones.at(index++)).at(place);
    }
    // The cart is painted last so that its side hides the lower part of the load, which then seems
    // to lie inside it.
    return load + gem(26, diamond).rotated(12).at(0, -36) + drawing("boards/mine_cart", 100);
}

Svg scenery(const Cabinet& cabinet) {
    const Svg track = fill(rectangle({{0, 146}, 640, 80}), slate.dark) +
                      rubble({-320, 104}, {320, 104}, 44, 9, 5) +
                      beam(11, 4, 1).atEach(pointsAlong({-320, 105}, {320, 105}, 34)) +
                      moulding(polyline({{-320, 101.5}, {320, 101.5}}), 3.4, iron);
    // Turning by nearly 180 degrees makes the violet and teal clusters hang down, since the foot
    // is the pivot and stays at the given place.
    const Svg roof = glowingCluster(30, ramps::violet).rotated(170).at(-298, -142) +
                     glowingCluster(26, ramps::teal).rotated(195).at(-258, -142) +
                     cabinet.onBothSides(glowingCluster(36, ramps::magenta).rotated(-14).at(-140, -91));
    return rockFace() + halo(230, ramps::teal.mid.faded(0.55)).at(cabinet.header().centre) + roof + track +
           sparkles(screenBox, 70, 5, 8, diamond.mid);
}

Svg setStone(const std::vector<Point>& outline, const Ramp& ramp) {
    const Svg wing = drawing("boards/wing", 34).at(-27, -2);
    return paired(wing) + embossed(polygon(outline), ramp, 2.8) + facets(outline, 8, ramp) +
           sparkle(8, white).at(-9, -10);
}

Svg rubyCherries() {
    const Svg fruit =
        fill(circle(16.6), ramps::gold.outline()) + fill(circle(15.6), metal()) + jewel(29, ramps::red, 10);
    const std::vector<Point> leaf{{3, -26}, {13, -33}, {26, -31}, {35, -20}, {22, -16}, {10, -18}};
    // The fruit comes last and hides the ends of the stalks: the left one stops at y = 2, while
    // its cherry, centred at 12, reaches up to about -5.
    return moulding(path("M-16 2Q-12-16 2-26 14-14 15 4"), 4.2) +
           embossed(polygon(leaf), ramps::emerald, 1.3) + facets(leaf, 4, ramps::emerald) +
           fruit.atEach({{-17, 12}, {15, 15}});
}

std::vector<Svg> faces(const BoardRules& rules) {
    const Svg threeDiamonds =
        paired(gem(36, ramps::magenta).rotated(-24).at(-30, 2)) + gem(66, diamond).at(0, -2);
    const std::vector<Point> sevenCut{{-28, -28}, {29, -28}, {29, -15}, {7, 28},
                                      {-16, 28},  {7, -12},  {-28, -12}};
    const Svg rubySeven = pickaxe(58).rotated(-62).at(-8, 10) + embossed(polygon(sevenCut), ramps::red, 2.8) +
                          facets(sevenCut, 5, ramps::red) + sparkle(10, white).at(-22, -24) +
                          gem(26, diamond).rotated(14).at(24, 19);
    // The faces carry no names, so their order has to be kept. The seven gets a box by hand, 80 by
    // 66 about (-2, 0), which needs checking when the pickaxe or the small gem moves.
    return {wild(threeDiamonds, rules.wildFactor(1), ramps::violet),
            Svg(rubySeven.markup(), {{-2, 0}, 80, 66}),
            setStone({{0, -15},
                      {7, -23},
                      {18, -23},
                      {26, -14},
                      {25, 0},
                      {14, 15},
                      {0, 27},
                      {-14, 15},
                      {-25, 0},
                      {-26, -14},
                      {-18, -23},
                      {-7, -23}},
                     ramps::magenta),
            setStone({{-10, -24}, {10, -24}, {19, -15}, {19, 15}, {10, 24}, {-10, 24}, {-19, 15}, {-19, -15}},
                     ramps::emerald),
            setStone(pointsOnCircle(20, 6), ramps::blue),
            rubyCherries(),
            bannered(loadedCart(), "FREE GAMES", ramps::green)};
}

Svg boardTitle() {
    Finish crystalline = gilded(ramps::violet);
    // The stops at 0.45 and 0.5 lie so close together that the colour turns abruptly, like a facet
    // edge across the letters.
    crystalline.face =
        linear({{0, white}, {0.45, diamond.mid}, {0.5, ramps::teal.mid}, {1, ramps::teal.light}});
    crystalline.rim = white;
    return title("Triple", 36).at(-57, -3) +
           lettering("GEMS", {.size = 35, .face = Typeface::Heavy, .tracking = 0.05}, crystalline).at(46, 0) +
           sparkle(8, white).atEach({{0, -11}, {95, 9}});
}

/// A stone for each of the frame's lamps.
Svg studs(const Cabinet& cabinet, bool lit) {
    Svg all;
    for (std::size_t index = 0; const Point place : cabinet.lampPlaces(24)) {
        const Ramp& ramp = stones.at(index++ % stones.size());
        all += (lit ? halo(13, ramp.mid.lighter(0.3)) + sparkle(8.5, ramp.light)
                    : fill(circle(4), metal()) + jewel(7.4, ramp, 6))
                   .at(place);
    }
    return all;
}

Svg frame(const Cabinet& cabinet) {
    // This box runs along the middle of the frame's band, half its width outside the window, so
    // beams as thick as the band and centred on the box fill it.
    const Box track = cabinet.window().grown(Cabinet::frameWidth / 2);
    const Svg prop = beam(track.height + 22, Cabinet::frameWidth, 2).rotated(-90).at(track.at({0, 0.5}));
    const Svg corner = strap({19, 19}) + jewel(13, diamond);
    // The horizontal beams cover the ends of the props, and the straps follow to cover the joints.
    // Only the straps get the shadow.
    return cabinet.onBothSides(prop) +
           beam(track.width + 30, Cabinet::frameWidth, 3).atEach({track.at({0.5, 0}), track.at({0.5, 1})}) +
           moulding(cabinet.outline(0.4), 2.2) + studs(cabinet, false) +
           corner.atEach({track.at({0, 0}), track.at({1, 0}), track.at({0, 1}), track.at({1, 1})})
               .shadowed(1);
}

Svg props(const Cabinet& cabinet) {
    Svg all;
    for (int seed = 4; const Box& post : cabinet.posts()) {
        // The fittings keep fixed distances from the middle, whatever the post's height. The
        // straps reach out to 52, so a post shorter than about 104 could not hold them.
        all += (beam(post.height + 4, post.width - 2, seed++).rotated(-90) +
                strap({post.width, 12}).atEach({{0, -46}, {0, 46}}) + gem(17, diamond) +
                jewel(9, ramps::magenta, 6).atEach({{0, -24}, {0, 24}}))
                   .at(post.centre);
    }
    return all.shadowed(1);
}

Svg gallery(const Ramp& crystals) {
    const Svg bracket = beam(32, 5, 7).rotated(-40).at(-175, -118) + beam(54, 7, 6).at(-185, -108) +
                        beam(44, 9, 8).rotated(-90).at(-161, -120) +
                        rivet().atEach({{-161, -108}, {-199, -108}});
    const Svg link = stroke(ellipse({3, 5.4}), iron.outline(), 2) + stroke(ellipse({3, 5.4}), iron.light, 1);
    // The chain starts at y = -104, at the underside of the 7-thick beam centred on -108. Its
    // links are about 4 apart but 5.4 tall, so they overlap. The rubble comes last and buries the
    // feet of the crystals.
    return halo(52, Colour(0xffa030, 0.7)).at(lampPlace) +
           link.atEach(pointsAlong(lampPlace + Point{0, -42}, lampPlace + Point{0, -25}, 5)) + bracket +
           drawing("boards/miners_lamp", 50).at(lampPlace) + glowingCluster(66, crystals).at(ledge) +
           rubble(ledge + Point{-22, 2}, ledge + Point{20, 2}, 4, 10, 9);
}

} // namespace

BoardTheme gemMineTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 3);
    BoardTheme theme{.palette = palette,
                     .title = boardTitle(),
                     .scenery = scenery(cabinet),
                     .faces = faces(board.rules),
                     .layers = cabinet.frameLights(studs(cabinet, true))};
    const Point header = cabinet.header().centre;
    const Svg hoard =
        glowingCluster(30, ramps::emerald).at(-160, 108) + loadedCart().scaled(0.5).at(-201, 86);

    Layers& layers = theme.layers;
    layers["background1"] = cabinet.wall(theme.scenery) + cabinet.shade();
    layers["background2"] = props(cabinet);
    layers["background3"] = frame(cabinet);
    // The two planks, 17 thick with middles at -8 and 9, meet edge to edge, and the straps, 36
    // high, reach across both.
    layers["background4"] = (paired(pickaxe(46).rotated(-52).at(-136, 1)) +
                             beam(250, 17, 10).atEach({{0, -8}, {0, 9}}) + paired(strap({11, 36}).at(118, 0)))
                                .shadowed(2)
                                .at(header);
    layers["background5"] = hoard;
    layers["background6"] = cabinet.reflected(glowingCluster(30, ramps::yellow).at(-160, 108));
    layers["background7"] = theme.title.shadowed(1.5, 0.9).at(header);
    layers["background8"] = gallery(ramps::violet);
    layers["background9"] = cabinet.reflected(gallery(ramps::teal));
    cabinet.addSideLights(
        layers, "Small",
        (rays(50, 12, lamplight) + halo(34, 0xffd060) + sparkle(17)).at(lampPlace + Point{0, 5}));
    // The sparkles sit near the tips of the crystals, which gallery draws 66 high: the shard at
    // -21 degrees and 0.8 of that height ends near (-22, -49), and its sparkle is at (-21, -47). A
    // new height there, or a new fan in cluster, needs new places here.
    cabinet.addSideLights(
        layers, "Big",
        (rays(58, 16, white.faded(0.8)).at(0, -28) + halo(36, white.faded(0.7)).at(0, -28) +
         sparkle(12, 0xffc8ff).atEach({{2, -63}, {-21, -47}, {22, -42}, {-26, -22}, {24, -18}}))
            .at(ledge));
    return theme;
}

} // namespace vellmoor::art
