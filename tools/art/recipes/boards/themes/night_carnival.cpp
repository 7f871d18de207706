/*
 * Builds the night carnival's BoardTheme from named drawings, such as the tent and the lion, and
 * from shapes computed here. nightCarnivalTheme paints scenery, high strikers, frame and title
 * into the one layer background1, then addLights stores the lamps that go over it, and
 * addJackpotPanels follows because it reads the theme's faces and palette. The strikers and their
 * lights are both measured from signBox and scaleLamps, and the dull and bright frame bulbs both
 * from lampPlaces, so the lit parts cover the unlit ones.
 */
#include "tools/art/recipes/boards/themes/quick_fire.hpp"

#include <functional>

// A fairground after dark: big tops, a Ferris wheel, fireworks and strings of coloured bulbs.

namespace vellmoor::art {
namespace {

constexpr Ramp paintedRed{0xf03c4c, 0xa80c2c, 0x480418};
// No trim is given, so it keeps the default of Palette, and the jackpot plaques take their rims
// from that.
constexpr Palette palette{.body = paintedRed, .glow = lamplight, .blaze = 0xff4fd8, .paper = midnight};

/// One drawing at each place, in the carnival's hues by turns.
Svg inTurns(const std::vector<Point>& places, const std::function<Svg(const Ramp&)>& draw) {
    Svg all;
    // The count starts afresh at each call, so the same list of places gets the same hues again.
    // The remainder wraps round when there are more places than hues.
    for (std::size_t count = 0; const Point place : places) {
        all += draw(ramps::carnival.at(count++ % ramps::carnival.size())).at(place);
    }
    return all;
}

Svg firework(double radius, const Ramp& ramp) {
    Svg burst = halo(1.3 * radius, ramp.mid.faded(0.5));
    const Svg streak = fill(polygon({{0, -0.2 * radius}, {-0.7, -radius}, {0.7, -radius}}),
                            linear(ramp.light, ramp.mid.faded(0.2))) +
                       fill(circle(0.9, {0, -1.08 * radius}), white);
    for (int ray = 0; ray < 36; ++ray) {
        burst += streak.scaled(ray % 2 == 0 ? 1 : 0.66).rotated(10 * ray);
    }
    return burst;
}

Svg ferrisWheel(double radius) {
    constexpr int cars = 16;
    const std::vector<Point> pivots = pointsOnCircle(radius, cars);
    Shape girders = circle(radius) + circle(0.86 * radius) + circle(0.45 * radius);
    Svg lamps;
    for (const Point pivot : pivots) {
        girders = girders + polyline({{}, pivot});
        // Five lamps on each spoke, from a quarter of the radius out to the ring at 0.86, which is
        // 15 to 51.6 on a wheel of radius 60.
        lamps += bulb(0.7).atEach(pointsAlong(pivot * 0.25, pivot * 0.86, 5));
    }
    // Drawn around its pivot with the cabin below. inTurns shifts a car but does not turn it, so
    // the cars hang upright all round the wheel.
    const auto car = [](const Ramp& ramp) {
        return fill(rectangle({{0, 5}, 7, 5}), lamplight) +
               bordered(path("M-5 3Q0-2 5 3ZM-5 6H5Q5 11 0 11T-5 6Z"), candy(ramp), ink, 0.5);
    };
    // The feet reach 2.6 radii below the hub. In scenery() the hub is at y -70 and the radius is
    // 60, so they end at 86, a little below the floor's far edge at 80.
    const Shape legs = polyline({{-0.6 * radius, 2.6 * radius}, {}, {0.6 * radius, 2.6 * radius}});
    return halo(1.5 * radius, palette.blaze.faded(0.45)) + stroke(legs, 0x8c6cd8, 3) +
           stroke(girders, 0xffa8ec, 0.9) + lamps + inTurns(pivots, car) + star(0.36 * radius);
}

/// Pennants and bulbs on a cord that sags between two points.
Svg bunting(Point from, Point to, int flags) {
    // The number of points is odd so that both ends get a bulb: 14 flags make 29 points, with 15
    // bulbs at the even indices and 14 pennants at the odd ones. flags has to be at least 1, as it
    // is a divisor below.
    std::vector<Point> cord = pointsAlong(from, to, 2 * flags + 1);
    std::array<std::vector<Point>, 2> places;
    for (std::size_t index = 0; index < cord.size(); ++index) {
        const double along = static_cast<double>(index) / (2 * flags);
        // A parabola that is 0 at both ends and 10 in the middle (40 * 0.5 * 0.5), however long
        // the span.
        cord[index].y += 40 * along * (1 - along);
        places.at(index % 2).push_back(cord[index]);
    }
    const auto pennant = [](const Ramp& ramp) {
        return bordered(polygon({{-4.5, 0}, {4.5, 0}, {0, 11}}), candy(ramp), ramp.outline(), 0.4);
    };
    return stroke(polyline(cord), 0xe8c890, 0.7) + inTurns(places[1], pennant) + bulb(1.2).atEach(places[0]);
}

Svg tent(double size, const Ramp& ramp) {
    // The shades of ramps::red are the ones exchanged, so passing ramps::red itself keeps the
    // drawing's own colours.
    return drawing("carnival/tent", size, recolour(ramps::red, ramp));
}

Svg balloon(double size, const Ramp& ramp) {
    return drawing("carnival/balloon", size, recolour(ramps::red, ramp));
}

Svg scenery() {
    const Paint sky = linear({{0, 0x08062c}, {0.2, 0x24106c}, {0.42, 0x8c2490}, {0.7, 0xff7c5c}});
    const Svg beam =
        fill(polygon({{0, 0}, {-26, -250}, {26, -250}}), linear(white.faded(0), lamplight.faded(0.4)));
    const Box floor = Box::between({-320, 80}, {320, 180});
    Svg boards = fill(rectangle(floor), linear(0x9c4c28, 0x40142c));
    for (const Point place : pointsAlong({-340, floor.top()}, {340, floor.top()}, 41)) {
        // Seams start 17 apart at the far edge and end at 2.2 times their x, so the one at 17 runs
        // to 37.4 and the middle one stays upright. This fans them out towards the viewer.
        boards += stroke(polyline({place, {2.2 * place.x, floor.bottom()}}), black.faded(0.35), 0.8);
    }
    // Later terms cover earlier ones: the boards follow the Ferris wheel to hide its feet, and the
    // tents follow the boards to stand on them.
    return fill(rectangle(screenBox), sky) + sparkles({{0, -110}, 640, 140}, 110, 2.6, 4, white) +
           paired(beam.rotated(24).at(40, 60) + beam.rotated(-14).at(200, 60)) +
           firework(24, ramps::teal).at(-92, -116) + firework(15, ramps::yellow).at(208, -116) +
           firework(22, ramps::magenta).at(-218, -122) + firework(16, ramps::green).at(-300, -122) +
           firework(44, ramps::orange).at(20, -70) + ferrisWheel(60).at(256, -70) + boards +
           tent(170, ramps::blue).at(-250, 22) + tent(170, ramps::violet).at(250, 22) +
           tent(230, ramps::red).at(0, 2) + bunting({-320, -141}, {-70, -141}, 14) +
           bunting({190, -141}, {320, -141}, 8) + bokeh(screenBox, 40, 7, 8, lamplight) +
           confetti(floor, 150, 3.4, 2);
}

Finish signwriting() {
    return enamelled({0xff5c4c, 0xe8101c, 0x8c0410}, {white, 0xfff2d0, 0xb0640a});
}

Svg bonusWheel() {
    return tile(wheelSymbol("").scaled(0.95).at(0, 13), ramps::blue) + footWord("BONUS", ramps::yellow);
}

std::vector<Svg> faces() {
    const auto duck = [](const Ramp& ramp) {
        return figure("carnival/duck", 50, recolour(ramps::yellow, ramp));
    };
    const Svg wildWord =
        lettering("WILD", {.size = 23, .maxWidth = 60, .face = Typeface::Heavy}, signwriting());
    // Eight bulbs 8 apart, repeated at y -14 and 14, so both rows stay inside the tile, which is
    // 37 high.
    const Svg marquee = bulb(1.1).atEach(pointsAlong({-28, 0}, {28, 0}, 8)).atEach({{0, -14}, {0, 14}});
    const Svg stars = paired(star(10).at(26, -9) + star(7).at(28, 8));
    // The three ducks share one drawing; the crown marks out the first, while the other two differ
    // in hue alone.
    return {jackpotSymbol(),
            bonusWheel(),
            tile(marquee + wildWord, ramps::yellow, ramps::red),
            tile(stars + figure("carnival/lion", 50).at(0, -1.5), ramps::violet),
            tile(stars + figure("carnival/elephant", 48).at(0, 0), ramps::teal),
            duck(ramps::yellow) + crown(15).rotated(32).at(1, -16),
            duck(ramps::pink),
            duck(ramps::blue),
            figure("carnival/popcorn", 40),
            balloon(36, ramps::green).rotated(-30).at(-15, 3) +
                balloon(36, ramps::violet).rotated(30).at(15, 3) + balloon(42, ramps::red)};
}

/// The places of the lamps up a high striker's scale.
std::vector<Point> scaleLamps(const Box& sign) {
    // Both the dark stars and the lit ones take their places from here, so a change moves them
    // together. On the sign of 112 they are 17.92 apart, starting at the top.
    return pointsAlong(sign.at({0.5, 0.1}), sign.at({0.5, 0.9}), 6);
}

/// A test of strength: a striped mast with a scale, and a bell on top.
Svg highStriker(const Box& sign) {
    // With the sign centred at y 3 the mast runs from -59 to 105, so it shows mostly below the
    // panel that is laid over it.
    const Shape mast = rectangle({sign.centre + Point{0, 20}, 13, 164});
    // Dark at both sides and clear at 35 percent, this shade makes the flat mast look round;
    // along() runs it from left to right.
    const Paint round = linear({{0, black.faded(0.45)}, {0.35, black.faded(0)}, {1, black.faded(0.55)}});
    const auto darkStar = [](const Ramp& ramp) { return star(15, ramp).faded(0.6); };
    return bordered(mast, white, ink, 0.8) + patterned(mast, Pattern::Stripes, 16, ramps::red.mid) +
           fill(mast, round.along({0, 0}, {1, 0})) + panel(sign.grown(3), {ramps::navy, ramps::gold, 3, 9}) +
           inTurns(scaleLamps(sign), darkStar) + bell().fitted({sign.at({0.5, -0.16}), 32, 32});
}

void addLights(Layers& layers, const Cabinet& cabinet) {
    const Box sign = signBox(cabinet);
    // Uses the same grown box and corner radius as the panel in highStriker, so the bulbs follow
    // that panel's edge.
    const auto ringed = [&](Colour colour) {
        return bulb(1.7, colour).atEach(pointsAround(sign.grown(3), 9, 26));
    };
    // At 18 against 15 a lit star covers the dark one beneath, and as the places come in the same
    // order it also gets the same hue.
    const auto litStar = [](const Ramp& ramp) { return halo(16, ramp.light) + star(18, ramp); };
    const Point bellPlace = sign.at({0.5, -0.16});
    cabinet.addSideLights(layers, "Red", ringed(0xff4040));
    cabinet.addSideLights(layers, "", fill(rectangle(sign, 7), ramps::navy.dark) + ringed(lamplight));
    cabinet.addSideLights(layers, "Big",
                          inTurns(scaleLamps(sign), litStar) +
                              (rays(38, 12, lamplight) + bell().fitted({32, 32})).at(bellPlace));
    cabinet.addSideLights(layers, "Bonus",
                          (firework(26, ramps::teal) + wheelSymbol("").scaled(0.56)).at(bellPlace));
    // addSignWord appends to leftBonus and rightBonus, so it comes after the wheel and firework
    // with the same suffix.
    addSignWord(layers, cabinet, "Bonus", "BONUS", ramps::magenta);

    // Three layers are picked from the result, and frameSpecial is stored as frameBonus, the name
    // that goes with the Bonus side lights.
    const Layers tubes = cabinet.frameLights(inTurns(
        cabinet.lampPlaces(), [](const Ramp& ramp) { return bulb(2.8, ramp.light.mixed(ramp.mid, 0.4)); }));
    layers["frameSmall"] = tubes.at("frameSmall");
    layers["frameBig"] = tubes.at("frameBig");
    layers["frameBonus"] = tubes.at("frameSpecial");
}

} // namespace

BoardTheme nightCarnivalTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette, 8);
    const QuickFireTitle name(signwriting(), "Wheel", ramps::gold);
    BoardTheme theme{.palette = palette,
                     .title = name.oneLine(),
                     .stackedTitle = name.stacked(),
                     .scenery = scenery(),
                     .faces = faces(),
                     .mascot = wheelSymbol("").scaled(1.5) + figure("carnival/lion", 76).at(0, 14)};

    const Svg bigTop = (balloon(26, ramps::teal).rotated(14).at(52, -8) +
                        balloon(30, ramps::yellow).at(43, -12) + tent(96, ramps::red))
                           .at(-134, -93);
    // Cut to the window's height, so that a divider spans it from top to bottom.
    const Svg candyCane = patterned(rectangle({4.6, cabinet.window().height}), Pattern::Stripes, 12, white);
    // Stacked from back to front: the dull bulbs must follow the frame they sit on, and the title
    // comes last so that nothing in this layer covers it.
    theme.layers["background1"] = cabinet.wall(theme.scenery + bigTop.shadowed(2)) +
                                  cabinet.onBothSides(highStriker(signBox(cabinet))).shadowed(2) +
                                  cabinet.shade() + cabinet.dividers(candyCane) + cabinet.frame() +
                                  bulb(2, lamplight.faded(0.45)).atEach(cabinet.lampPlaces()) +
                                  name.overCabinet(palette.blaze);
    addLights(theme.layers, cabinet);
    addJackpotPanels(theme, board, 156);
    return theme;
}

} // namespace vellmoor::art
