/*
 * Draws the top bar with its balance plate, level bar, buttons and badges. The background, the
 * level fill and the piece that covers it are drawn in screen coordinates taken from the chrome's
 * layout, whereas the buttons and badges are drawn around their own origins. The level bar is
 * spread over several images that must agree: makeTopBar draws its empty track, and makeLevelBar
 * the moving fill, the number's disc and the cover from under which the fill slides. All of them
 * derive from levelFill and levelPlate.
 */
#include "core/chrome/layout.hpp"
#include "tools/art/recipes/chrome/controls.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

namespace layout = chromeLayout;

constexpr double railY = -140.5;
constexpr double levelPlateRadius = 17;
constexpr Point levelPlate = layout::levelPlate;
// The fill is exactly as long as its travel, so moving it back by this distance takes it wholly
// out of the track.
constexpr double levelFillLength = layout::xMaxLocation - layout::xMinLocation;
// Shows the fill at its furthest, with its left edge on xMaxLocation. If the limits were -200 and
// -100, the length would be 100, the centre -50 and the span -100 to 0; at the lower limit it
// would span -200 to -100.
constexpr Box levelFill{{layout::xMaxLocation + levelFillLength / 2, levelPlate.y}, levelFillLength, 14};

Svg ground() {
    return barGround(Box::between({-330, screenBox.top()}, {330, railY}));
}

// Walks round the gear and adds four corners for each tooth: up from the root, across the tip and
// down again. With 8 teeth a step is 45 degrees; a tooth takes 30 of them at its root, and the
// remaining 15 form the gap.
Svg gear(double radius) {
    constexpr int teeth = 8;
    std::vector<Point> corners;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Point serves here as a plain pair: a share of the radius and an angle in degrees from
        // the middle of the tooth.
        for (const auto [share, degrees] : {Point{0.72, -15}, Point{1, -9}, Point{1, 9}, Point{0.72, 15}}) {
            corners.push_back(polar(share * radius, degrees + tooth * 360.0 / teeth));
        }
    }
    return icon(polygon(corners).withHole(circle(0.36 * radius)), ramps::blue.outline());
}

void makeLevelBar(Output& output) {
    // The second rectangle covers the left half and squares its rounded corners, so only the
    // leading right end stays round.
    const Shape bar =
        rectangle(levelFill, 7) + rectangle(Box::between(levelFill.at({0, 0}), levelFill.at({0.5, 1})));
    output.image(interfaceFolder + "levelBarFill.png", Canvas::design(levelFill),
                 fill(bar, candy(ramps::blue)) +
                     patterned(pill(levelFill), Pattern::Stripes, 12, white.faded(0.13)) +
                     fill(pill({levelFill.at({0.48, 0.26}), levelFill.width - 4, 4.5}), gloss(0.55)));

    const Box disc{2 * levelPlateRadius, 2 * levelPlateRadius};
    output.image(interfaceFolder + "levelBarNumberBackground.png", controlCanvas(disc),
                 raised(buttonFace(disc, {0x3c9cf8, 0x0f56cc, 0x082470})));

    // The fill slides out from under this piece of the bar. Where a board has no Menu button, the name shows.
    const Box cover = Box::between({layout::xMinLocation - 2, levelFill.top() - 2},
                                   {levelPlate.x - 4, levelFill.bottom() + 2});
    // The hole keeps the cover off the number's disc. It is 0.5 smaller than the disc, so no gap
    // shows between them. The hole reaches 20.5 beyond the cover's right edge, and growing the
    // rectangle by 40 keeps it wholly inside.
    const Shape outsidePlate =
        rectangle(cover.grown(40)).withHole(circle(levelPlateRadius - 0.5, levelPlate));
    // The width is twice levelPlate.x, so the plate must stand right of the screen's middle. The
    // title is added after both clips, which therefore cut only the ground.
    output.image(interfaceFolder + "topButtonBackground.png",
                 Canvas::design({layout::topFront, 2 * levelPlate.x, 32}),
                 ground().clipped(rectangle(cover)).clipped(outsidePlate) +
                     title("Vellmoor", 15, 54).at(layout::menu));
}

void makeButtons(Output& output) {
    // Canvas and shadow both follow from the box, so it must be the same box that the face was
    // drawn with.
    const auto save = [&](const std::string& stem, const Box& box, const Svg& control) {
        output.button(interfaceFolder + stem, controlCanvas(box), raised(control));
    };
    const Box buy{86, 30};
    save("buyTopLargeButton", buy,
         buttonFace(buy, ramps::green) + coinStack(15, 4).at(-24, 0) +
             label("BUY", 18, 0, ramps::green.outline()).at(12, 0));
    const Box menu{68, 30};
    save("menuButton", menu,
         buttonFace(menu, ramps::violet) + label("LOBBY", 14, 52, ramps::violet.outline()));
    const Box option{32, 30};
    save("setting", option, buttonFace(option, ramps::blue, 9) + gear(8.6).at(0, -0.3));
    const Box sale{50, 30};
    save("vip", sale,
         buttonFace(sale, ramps::red, 9) + label("SALE", 14, 40, ramps::red.outline()) +
             sparkle(5).at(-19, -10));
    output.image(interfaceFolder + "piggy.png", Canvas::design({54, 42}),
                 halo(21, {0xff8ad0, 0.7}) + raised(piggy(42)).at(0, -0.5));
}

/// The sticker on the Buy button and the tag on the piggy.
void makeBadges(Output& output) {
    // The shadow is added after the turn, here and on the tag below, so it falls as it does under
    // the upright controls.
    output.image(interfaceFolder + "sale.png", Canvas::design({46, 42}),
                 raised(seal(19).scaled(1.03, 0.92).rotated(10)));
    const Svg tag = bordered(rectangle({30, 13}, 4), candy({ramps::red.mid, 0xd80f20, ramps::red.dark}),
                             brightMetal(), 1.2);

    output.image(interfaceFolder + "piggyMaxout.png", Canvas::design({42, 28}),
                 raised((tag + label("FULL", 9.5, 0, ramps::red.outline())).scaled(0.9).rotated(-8)));
}

} // namespace

void makeTopBar(Output& output) {
    // The track begins under the middle of the level plate and ends with the full fill; growing it
    // by 2 leaves a rim around the fill.
    const Box track = Box::between({levelPlate.x, levelFill.top()}, levelFill.at({1, 1})).grown(2);
    // The bar's shadow comes first. It runs from 0.5 to 6.5 below railY, and the rail, drawn
    // later, covers its upper end.
    output.image(
        interfaceFolder + "interfaceTopBackground.png",
        Canvas::design({layout::topBackground, screenBox.width, 52}),
        fill(rectangle({{0, railY + 3.5}, screenBox.width, 6}), linear(black.faded(0.55), black.faded(0))) +
            ground() + barRail(railY) + plate(track, track.height / 2));

    const Box balance{136, 27};
    // The coin is centred 7 inside the plate's left end and hangs out over it, so the canvas is
    // grown by 10 to hold the overhang and its shadow.
    output.image(interfaceFolder + "creditBackground.png", Canvas::design(balance.grown(10)),
                 plate(balance, balance.height / 2) + raised(coin(28)).at(balance.left() + 7, 0));
    makeLevelBar(output);
    makeButtons(output);
    makeBadges(output);
}

} // namespace vellmoor::art
