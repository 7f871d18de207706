/*
 * Draws two wheels, the VIP table beside each and the panel that adds up a win. makeMegaWheel()
 * and makeBoughtWheel() choose a look and scenery, then pass them to makeMenuWheel() and
 * makeVipTable() for the pictures that differ only by look, and save the frame, marker and hub
 * cover themselves. Pictures that belong together share a canvas, so they line up without offsets
 * of their own. makePrizePanel() runs once, because both wheels use its pictures.
 */
#include "lobby/wheels/menu_wheels.hpp"

#include "lobby/wheels/layout.hpp"
#include "tools/art/recipes/bonus/festivity.hpp"
#include "tools/art/recipes/recipes.hpp"
#include "tools/art/recipes/wheels/wheel_parts.hpp"

#include <fmt/core.h>

namespace vellmoor::art {
namespace {

namespace layout = menuWheelLayout;

/// The room beside the wheel, around its own middle.
const Canvas wingCanvas = Canvas::design({140, 360});
/// The table ends above the prize panel.
constexpr Box tableBox{{0, -47}, 128, 250};

// Tier 1 is the lowest row and higher tiers stand above it. The table's bottom is 78, so row 1 is
// centred at 57.5 and row 7 at -116.5, with gaps of 2.5 between rows. The table has room for
// seven: an eighth would be centred at -145.5, on top of the heading at -149.
Box tableRow(int tier) {
    return {{0, tableBox.bottom() - 20.5 - 29 * (tier - 1)}, 114, 26.5};
}

Svg tierRow(int tier, double multiplier, const Paint& paint) {
    const Box row = tableRow(tier);
    const Svg words = lettering(GlobalVariable::vip(tier).name, {.size = 8, .align = Align::Left},
                                {.face = vipRamp(tier).light})
                          .at(-22, -6.5) +
                      lettering(fmt::format("+{}%", roundHalfUp((multiplier - 1) * 100)),
                                {.size = 13.5, .align = Align::Left})
                          .at(-22, 5);
    return fill(rectangle(row, 6), paint) + (vipBadge(tier, 27).at(-40, 0) + words).at(row.centre);
}

// The pointer to member chooses which bonus of a tier the table shows, so one function serves both
// wheels.
void makeVipTable(Output& output, const MenuWheelDescription& wheel, double VipTier::*multiplier,
                  const WheelLook& look) {
    // The offer page puts its close button over the crown.
    Svg rows = (headline("VIP BONUS", 16, 78).at(-17, 0) + crown(28).at(41, -1)).at(0, tableBox.top() + 23);
    for (int tier = 1; tier <= GlobalVariable::topVipTier; ++tier) {
        const double factor = GlobalVariable::vip(tier).*multiplier;
        const Box row = tableRow(tier);
        rows += tierRow(tier, factor, black.faded(0.38));
        // Repeats the whole row, lit up, at the same place and on the same canvas as the full
        // table. Laid over "background5", it covers the plain row of the player's tier, so both
        // must keep using tableRow().
        output.image(wheel.badgeImage(tier), wingCanvas,
                     tierRow(tier, factor, candy(look.hub)) + neon(rectangle(row, 6), lamplight, 1.5) +
                         label("YOU", 9.5).at(row.right() - 16, row.centre.y + 5));
    }
    output.image(wheel.folder + "effect/background2.png", wingCanvas,
                 panel(tableBox, {.ramp = look.band, .rim = look.metal}).shadowed(1.5));
    output.image(wheel.folder + "effect/background5.png", wingCanvas, rows);
}

/// What the wheel's own recipe draws around it.
struct Scenery {
    // The wall fills the screen, while the treasure and the name are drawn around the middle of
    // the wing beside the wheel.
    Svg wall;
    Svg treasure;
    Svg name;
};

/// Everything in which the two wheels differ only by their look.
void makeMenuWheel(Output& output, const MenuWheelDescription& wheel, const WheelLook& look,
                   const Scenery& scenery) {
    // This set is not complete by itself: the caller still has to save "wheelFrame",
    // "wheelFrameGlow", "wheelMarkBase" and "spinCover" into the same folder.
    output.image(wheel.wheel.backgroundImage, Canvas::screen(), scenery.wall);
    output.image(wheel.folder + "effect/background3.png", wingCanvas, scenery.treasure);
    output.image(wheel.folder + "effect/background4.png", wingCanvas, scenery.name);
    const WheelFiles save(output, wheel.folder);
    save("wheel", wheelDisc(wheel.wheel.values, look));
    save("wheelCover", wheelGlass());
    save("winCover", winShade());
    save("winCoverFrame", winOutline(look));
    save("winCoverLight", winLight(look));
    save("wheelFrameCover", ringGlints());
    save("wheelMarkGlow", markerGlow(look));
    save("spinBase", hubBase(look));
    save("spinGlow", hubGlow(look));
    save("spin", hubWord("SPIN", look.hub));
}

Svg treasureFloor() {
    return (coinHeap(250, 78, 26, 3).at(-236, 152) + coinHeap(250, 88, 26, 8).at(240, 146)).shadowed(3);
}

void makeMegaWheel(Output& output) {
    // The fields must stay in the order in which WheelLook declares them, as designated
    // initialisers require.
    const WheelLook look{
        .segments = {ramps::blue, ramps::teal, ramps::violet, ramps::magenta},
        .topPrize = ramps::red,
        .metal = ramps::silver,
        .band = ramps::navy,
        .hub = ramps::magenta,
        .light = 0x62e4ff,
        .emblem = coin(13),
    };
    const Svg sky = backdrop({0x2a9cf0, 0x1238a8, 0x060a38}, Pattern::Stars) +
                    sparkles(screenBox, 70, 5, 2, look.light) + firework(56, 0xff6ad8).at(-172, -150) +
                    firework(44, 0xffd65a).at(-296, -138) + firework(48, 0x9dff6a).at(160, -160) +
                    firework(40, look.light).at(-176, 92);
    const Svg presents = present(70, ramps::magenta).rotated(-7).at(-20, 84) +
                         present(50, ramps::teal).rotated(9).at(32, 102) + coinStack(24, 5).at(-44, 116) +
                         coin(24).at(2, 124);
    const Svg name = star(56).at(0, -126) + bothSides(star(28, ramps::silver).rotated(18).at(42, -112)) +
                     lettering("MEGA", {.size = 46, .maxWidth = 130, .face = Typeface::Heavy},
                               enamelled(ramps::magenta, ramps::silver))
                         .at(0, -70) +
                     headline("WHEEL", 34, 128).at(0, -30) + touchHint().at(0, 4);
    const MenuWheelDescription& wheel = menuMegaWheel();
    // The heaps on the floor belong to the wall, so they are saved in the full-screen picture and
    // not in a wing.
    makeMenuWheel(output, wheel, look, {sky + treasureFloor(), presents.shadowed(2), name.shadowed(1.5)});
    makeVipTable(output, wheel, &VipTier::menuBonusMultiplier, look);

    const WheelFiles save(output, wheel.folder);
    // The same stars go into the frame and into its glow. In the glow they come last, so the halos
    // shine from behind them and the stars do not change when the glow is laid over the frame.
    const Svg stars = star(15, ramps::silver).atEach(lampPlaces(wheelSegmentCount));
    save("wheelFrame", discShadow() + wheelRing(look) + neon(circle(frameRadius), 0x1690ff, 3.4) + stars);
    save("wheelFrameGlow", neon(circle(frameRadius), look.light, 3.4) +
                               halo(13, look.light).atEach(lampPlaces(wheelSegmentCount)) + stars);
    save("wheelMarkBase", markerBody(look) + inMarker(star(18, ramps::silver)));
    save("spinCover", hubWord("WIN!", ramps::green));
}

void makeBoughtWheel(Output& output) {
    constexpr Ramp onyx{0x5c5460, 0x262028, 0x0a080c};
    // Names neither metal nor light, so those two keep the defaults of WheelLook.
    const WheelLook look{
        .segments = {ramps::gold, onyx, ramps::gold, ramps::emerald},
        .topPrize = ramps::red,
        .band = ramps::forest,
        .hub = ramps::emerald,
        .emblem = gem(15, ramps::silver),
    };
    const Svg hall = backdrop({0x22b070, 0x0a5232, 0x02140c}, Pattern::Scales) +
                     bokeh(screenBox, 50, 15, 7, lamplight) + coinShower({{-150, -152}, 90, 50}, 4, 24, 3) +
                     coinShower({{140, -156}, 70, 44}, 3, 24, 6) + sparkles(screenBox, 40, 7, 5) +
                     treasureFloor() + gem(34, ramps::red).rotated(15).at(226, 140) +
                     jewel(26, ramps::blue).at(284, 152);
    // Only the trophy and its gems cast a shadow; the halo stays outside those brackets because a
    // glow should not have one.
    const Svg trophy = halo(68, lamplight.faded(0.7)).at(0, 84) +
                       (drawing("trophy", 96).at(0, 88) + gem(32, ramps::red).rotated(-16).at(-42, 130) +
                        gem(28, ramps::blue).rotated(14).at(42, 134))
                           .shadowed(2);
    const MenuWheelDescription& wheel = menuPayWheel();
    const Svg name =
        crown(72).at(0, -132) + title("Golden", 44, 124).at(0, -80) + title("Wheel", 44, 124).at(0, -36) +
        headline(fmt::format("{}× PRIZES", wheel.wheel.values.of(1) / menuMegaWheel().wheel.values.of(1)), 19,
                 120)
            .at(0, 4);
    makeMenuWheel(output, wheel, look, {hall, trophy, name.shadowed(1.5)});
    makeVipTable(output, wheel, &VipTier::coinsMultiplier, look);

    const WheelFiles save(output, wheel.folder);
    // Shared by the frame and its glow, so that each halo falls on a bulb.
    const std::vector<Point> pearls = pointsOnCircle(frameRadius, wheelSegmentCount, 9);
    // The broad moulding comes first and the narrow one along the disc's edge after it; lamps and
    // bulbs go on top. The dark disc under each jewel gives it an edge against the gold.
    save("wheelFrame", discShadow() + moulding(circle(frameRadius + 1), 27) +
                           moulding(circle(discRadius), 4) +
                           (fill(circle(9), ramps::gold.outline()) + jewel(16, ramps::red))
                               .atEach(lampPlaces(wheelSegmentCount)) +
                           bulb(3.4).atEach(pearls));
    // The small sparkle is shifted before it is repeated, so it sits up and to the left on every
    // jewel alike.
    save("wheelFrameGlow", (halo(13, white) + sparkle(10)).atEach(pearls) +
                               sparkle(7).at(-3, -3).atEach(lampPlaces(wheelSegmentCount)));
    save("wheelMarkBase", markerBody(look));
    // Here the jewel is a picture of its own, whereas the other wheel draws its star into
    // "wheelMarkBase".
    save("wheelMark", inMarker(jewel(17, ramps::emerald)));
    save("spinCover", hubDome(onyx) + crown(48).at(0, -2));
}

/// The sum that both wheels unveil, and its Collect button.
void makePrizePanel(Output& output) {
    const std::string folder = "assets/wheelEffect/";
    const auto save = [&](const std::string& name, const Svg& drawing) {
        // The canvas is centred on the panel's place on the screen, so everything below can be
        // drawn in screen coordinates, straight from the layout's labels.
        output.image(folder + name + ".png", Canvas::design({layout::panel, screenBox.width, 120}), drawing);
    };
    const Box sum = Box::between({-288, 86}, {96, 139});
    Svg fields;
    Svg frames;
    Svg words;
    // Adds one term of the sum to three drawings at once, so that boxes, glowing frames and words
    // can be saved as separate pictures. All terms must therefore be added before the first save.
    const auto term = [&](const Label& place, std::string_view name, std::string_view signAfter) {
        // The field follows its label: a label with a limit of 100 gets a field 114 wide, 7 more
        // on each side.
        const Box field{place.location, place.maxWidth + 14, 25};
        fields += bordered(rectangle(field, 7), linear(0xe8d8b0, 0xfffdf0), ramps::gold.outline(), 1);
        frames += neon(rectangle(field.grown(1), 8), ramps::gold.mid, 1.4);
        words += label(name, 10).at(field.centre.x, field.top() - 8) +
                 headline(signAfter, 24).at(field.centre.x + (signAfter == "=" ? 80 : 64), field.centre.y);
    };
    term(layout::segmentValue, "WHEEL PRIZE", "+");
    term(layout::levelBonus, "LEVEL BONUS", "+");
    term(layout::vipBonus, "VIP BONUS", "=");
    const Shape floor = rectangle(Box::between({-320, 72}, {320, 190}));
    // The floor fades in from nothing over the first quarter of its gradient, so the panel has no
    // hard edge against the wheel behind it.
    save("winBackground",
         fill(floor, linear({{0, ink.faded(0)}, {0.25, ink.faded(0.8)}})) + panel(sum).shadowed(2) + fields);
    save("winFrame", frames);
    save("winText", words);

    const Point total = layout::total.location;
    // The sign is sized from the label of the total, with 15 to spare on each side, and is centred
    // 4 above it to make room for the heading.
    const Box sign{total + Point{0, -4}, layout::total.maxWidth + 30, 68};
    save("winTotalBackground", panel(sign, {.ramp = ramps::wine, .rimWidth = 8}).shadowed(2) +
                                   stroke(rectangle(sign.grown(-4), 8), ramps::wine.dark, 4) +
                                   plate({total + Point{0, 1}, layout::total.maxWidth + 8, 36}, 8));
    // The bulbs run along the same line as the dark stroke in "winTotalBackground". They are 3.4
    // across and the stroke is 4 wide, so they sit within it; change both insets together.
    save("winTotalFrame", bulb(1.7, 0xffc94a).atEach(pointsAround(sign.grown(-4), 8, 44)));
    save("winTotalText", headline("TOTAL WIN", 12).at(total.x, sign.top() + 15));

    // The button stands on the panel's middle, so its face hangs low in its picture, below the sum.
    const Svg face = button({150, 33}, ramps::green, "COLLECT").shadowed(1);
    // The picture reaches from -49 to 49 and the face from 12.5 to 45.5, which leaves 3.5 below
    // for the shadow.
    const Canvas canvas = Canvas::design({160, 98});
    output.image(folder + "winCollectButton.png", canvas, face.at(0, 29));
    // The pressed state is made from the same face and moved by the same 29, so the button does
    // not jump when the pictures are swapped.
    output.image(folder + "winCollectButtonClick.png", canvas, face.pressed().at(0, 29));
}

} // namespace

void makeMenuWheels(Output& output) {
    makeMegaWheel(output);
    makeBoughtWheel(output);
    makePrizePanel(output);
}

} // namespace vellmoor::art
