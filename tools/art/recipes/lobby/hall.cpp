/*
 * Draws the lobby's wall and the loose pictures around its cards as vector art, and hands each one
 * to the output under the lobby's folder. The hall is stacked from back to front: wall, floor,
 * niches, pillars, lamps, coins and counter. Floor lights and niches take their places from one
 * list, built from the game's own menu layout, so that they stay in line with the cards. The
 * arrows, the lock and the download pieces are separate pictures; those for a card use the card's
 * canvas, so their drawing coordinates are the card's own.
 */
#include "tools/art/recipes/chrome/controls.hpp"
#include "tools/art/recipes/lobby/card.hpp"
#include "tools/art/recipes/recipes.hpp"

// The hall in which the cards stand, its arrows, and the pictures that lie on a stage's card.

namespace vellmoor::art {
namespace {

namespace layout = menuLayout;

// Y grows downwards, so the ceiling has the smallest value.
constexpr double ceilingY = -140;
constexpr double floorY = 70;
constexpr double railY = 131;

// The ad's place is added to the stage slots. Both the niches and the light on the floor use this
// list, so a moved slot takes its niche and its light along.
std::vector<Point> cardPlaces() {
    std::vector<Point> places(layout::slots.begin(), layout::slots.end());
    places.emplace_back(layout::menuAd);
    return places;
}

/// A lit niche with the house's crest; it shows where a page has no card. Narrow, so that a card still
/// covers it where a wide screen stretches the hall.
Svg niche() {
    const Shape arch = path("M-45 84V-46A45 45 0 0 1 45-46V84Z");
    const Svg inside = fill(arch, radial({{0, 0xe0489c}, {0.55, 0x6a1680}, {1, 0x25084a}}, {0.5, 0.5}, 0.7)) +
                       patterned(arch, Pattern::Scales, 13, white.faded(0.08)) +
                       rays(110, 14, {0xffc060, 0.6}).clipped(arch);
    const Svg crest =
        crown(52).at(0, -36) + title("Vellmoor", 24, 82).at(0, 2) + coinHeap(82, 44, 16, 6).at(0, 66);
    return inside + moulding(arch, 4) + crest.shadowed(2);
}

Svg column() {
    // The shaft runs from the ceiling to 34 below the floor line, 244 in all, and so ends at 104.
    // That puts its foot on the tiles, in front of the wall, yet above the counter at 131.
    const double height = floorY + 34 - ceilingY;
    const Box shaft{{0, ceilingY + height / 2}, 28, height};
    const Paint marble = linear({{0, 0x1c0638}, {0.3, 0x9a4ad8}, {0.5, 0x5c1e9c}, {1, 0x14042a}});
    Svg result = fill(rectangle(shaft), marble.along({0, 0}, {1, 0}));
    for (const double x : {-9.0, -3.0, 3.0, 9.0}) {
        result += stroke(polyline({{x, shaft.top()}, {x, shaft.bottom()}}), ink.faded(0.45), 1.4);
    }
    const auto ring = [](double y, double width, double thickness) {
        return bordered(rectangle({{0, y}, width, thickness}, 2), metal().along({0, 0}, {1, 0}),
                        ramps::gold.outline(), 0.6);
    };
    return result + ring(-126, 32, 4) + ring(-134, 38, 11) + ring(shaft.bottom() - 11, 32, 4) +
           ring(shaft.bottom() - 4, 38, 9) + halo(30, lamplight.faded(0.7)).at(0, -78) +
           jewel(15, ramps::yellow).at(0, -78) + sparkle(13).at(0, -78);
}

/// Polished tiles that run towards the middle of the wall.
Svg tiledFloor() {
    // The height at which the rows of tiles would meet if they went on for ever.
    constexpr double horizonY = -40;
    const auto corner = [](int across, int row) {
        // Perspective: the scale grows with the row. Row 0 gives 1 and y = 70 at the wall; row 6,
        // the last corner asked for, gives 1 / 0.55 or about 1.82 and y = 160. The divisor reaches
        // zero between rows 13 and 14, so many more rows would break it.
        const double nearness = 1 / (1 - 0.075 * row);
        return Point{across * 36 * nearness, horizonY + (floorY - horizonY) * nearness};
    };
    Svg tiles = fill(rectangle(Box::between({-320, floorY}, {320, 180})), linear(0x3a0f60, 0x8a2aa8));
    for (int row = 0; row < 6; ++row) {
        // Every second tile is darkened, and odd rows start one further on, which makes the
        // chequer. At the wall the corners reach 10 * 36 = 360, past the screen's edge at 320.
        for (int across = -10 + row % 2; across < 10; across += 2) {
            tiles += fill(polygon({corner(across, row), corner(across + 1, row), corner(across + 1, row + 1),
                                   corner(across, row + 1)}),
                          ink.faded(0.55));
        }
    }
    for (const Point place : cardPlaces()) {
        tiles += halo(92, {0xffb45c, 0.8}).scaled(1, 0.3).at(place.x, 100);
    }
    return tiles + moulding(polyline({{-320, floorY}, {320, floorY}}), 3);
}

/// Strings of lamps that hang from the top bar.
Svg festoons() {
    constexpr double span = 70;
    // Half the 22 of the curve's control point, since a quadratic curve passes midway between its
    // ends and that point. Change the two together, or the bulbs leave the cord.
    constexpr double sag = 11;
    Svg swag = stroke(path("M-35 0Q0 22 35 0"), ramps::gold.mid, 0.9);
    for (const double x : {-28.0, -14.0, 0.0, 14.0, 28.0}) {
        // The same parabola as the cord, with the bulb hung 1.5 lower: at x = 14 it gives 11 *
        // 0.84 + 1.5 = 10.74.
        swag += bulb(1.8).at(x, sag * (1 - 4 * x * x / (span * span)) + 1.5);
    }
    return swag.atEach(pointsAlong({-4.5 * span, ceilingY}, {4.5 * span, ceilingY}, 10));
}

Svg hall() {
    const Svg pillar = column().shadowed(3);
    // Drawn last, so that it hides the lower edge of the tiles, which stop at 160 while the screen
    // goes on to 180.
    const Svg counter = barGround(Box::between({-320, railY}, {320, 180})) + barRail(railY);
    const Svg heap = coinHeap(120, 40, 18, 3).at(-296, 118);
    return backdrop({0x7a1f8c, 0x33095c, 0x0a021e}, Pattern::Quilt, {0, -60}) +
           bokeh(screenBox, 60, 12, 5, 0xffb0f0) + tiledFloor() + niche().atEach(cardPlaces()) +
           pillar.at(layout::back.x, 0) + pillar.at(layout::next.x, 0) + festoons() +
           (heap + heap.mirrored()).shadowed(2) + counter;
}

// The folder must end in a slash, as the names are joined straight to it. Only the chevron is
// mirrored for "back"; both buttons share one face.
void makeArrows(Output& output, const std::string& folder, const Box& box) {
    const Svg chevron = icon(polygon({{-7, -11}, {-1, -11}, {8, 0}, {-1, 11}, {-7, 11}, {1, 0}}));
    const Svg face = buttonFace(box, ramps::blue, 13);
    output.button(folder + "next", controlCanvas(box), raised(face + chevron));
    output.button(folder + "back", controlCanvas(box), raised(face + chevron.mirrored()));
}

Svg padlock() {
    const Shape shackle = path("M-12-8V-19A12 12 0 0 1 12-19V-8");
    return stroke(shackle, ramps::silver.outline(), 8) + moulding(shackle, 6, ramps::silver) +
           embossed(rectangle({{0, 6}, 38, 30}, 6), ramps::yellow, 1.6) + fill(circle(4.4, {0, 2}), ink) +
           fill(polygon({{-1.6, 3}, {1.6, 3}, {3, 15}, {-3, 15}}), ink);
}

// Links seen flat alternate with links seen from the side. Both rows have a pitch of 18, and the
// second starts 9 further in, so each side link of 12 bridges the gap of 5 between two flat ones.
Svg chain(double degrees) {
    const Shape link = pill({13, 8});
    const Svg flat = stroke(link, ramps::silver.outline(), 3.6) + stroke(link, metal(ramps::silver), 2.2);
    const Svg edge = bordered(pill({12, 2.6}), candy(ramps::silver), ramps::silver.outline(), 0.7);
    return (flat.atEach(pointsAlong({-81, 0}, {81, 0}, 10)) + edge.atEach(pointsAlong({-72, 0}, {72, 0}, 9)))
        .rotated(degrees);
}

Svg lock() {
    // The chains run past the card and are cut one unit outside its edge. The padlock comes after
    // them, so it covers their crossing.
    const Svg chains = (chain(22) + chain(-22)).at(0, 42).clipped(cardShape(-1));
    return fill(cardShape(), ink.faded(0.55)) +
           (chains + padlock().at(0, 40) +
            plate({{0, layout::unlockTextY}, layout::unlockTextWidth + 12, 24}, 9))
               .shadowed(2);
}

/// A tab across the foot of a card, with a sign before its words.
Svg tab(const Ramp& ramp, const Shape& sign) {
    // Half the tab's height is 12.5 and its centre lies 6 above the card's foot, so it hangs 6.5
    // over the edge.
    return (buttonFace({100, 25}, ramp) + icon(sign).at(-35, 0) + label("PLAY NOW", 13, 66).at(8, 0))
        .shadowed(1.2)
        .at(0, cardBox.bottom() - 6);
}

void makeDownloadPieces(Output& output) {
    const std::string folder = layout::folder + "download/";
    const Shape play = polygon({{-4, -5}, {5, 0}, {-4, 5}});
    const Shape fetch = polygon({{-2, -6}, {2, -6}, {2, -2}, {5, -2}, {0, 3}, {-5, -2}, {-2, -2}}) +
                        rectangle({{0, 5}, 10, 1.8});
    output.image(folder + "playnow.png", cardCanvas(), tab(ramps::green, play));
    output.image(folder + "playnowDownload.png", cardCanvas(), tab(ramps::blue, fetch));

    // Background, bar and frame share this box and canvas, so they fit when laid on each other at
    // one place.
    const Box bar{layout::downloadBarSize.width, layout::downloadBarSize.height};
    const Shape track = rectangle(bar.grown(-2.5), 5);
    output.image(folder + "downloadBarBackground.png", cardCanvas(bar),
                 fill(track, linear(black, ramps::plum.mid)));
    // Square, since it is squeezed to the share that has arrived; the frame hides its corners.
    output.image(
        folder + "downloadBar.png", cardCanvas(bar),
        fill(rectangle(bar.grown(-3)), linear({{0, 0x5fcf2e}, {0.4, 0x2a9416}, {1, ramps::green.dark}})));
    output.image(folder + "downloadBarFrame.png", cardCanvas(bar), moulding(track, 4));
}

} // namespace

void makeLobbyHall(Output& output) {
    output.image(layout::folder + "backgroundMenu.jpg", Canvas::screen(), hall());
    makeArrows(output, layout::folder, {34, 56});
    makeArrows(output, "assets/graphics/", {30, 46});
    output.image(layout::folder + "lock.png", cardCanvas(), lock());
    makeDownloadPieces(output);
}

} // namespace vellmoor::art
