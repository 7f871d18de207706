/*
 * Draws the advertising slides with their page dots, the pieces of the bonus panel, and the wide
 * buttons of the bottom row. The slides are a table of colours, words and pictures, which one
 * function turns into cards. Figures in the words, such as the top tier's multiplier and the
 * review reward, are read from the game's own constants, so the pictures must be made again when
 * those change. The bonus panel is cut into layers on one canvas, with sizes and places from the
 * menu layout, so the layers match when stacked.
 */
#include "board/bonus/scene_bonus_review.hpp"
#include "lobby/menu/bonus_panel.hpp"
#include "tools/art/recipes/chrome/controls.hpp"
#include "tools/art/recipes/lobby/card.hpp"
#include "tools/art/recipes/recipes.hpp"

// The lobby's ad slides and its bottom row.

namespace vellmoor::art {
namespace {

namespace layout = menuLayout;

// Turns the fast bonus period into days: 259200 seconds / (24 * 3600) gives 3.
constexpr Seconds hour = 3600;

// All measures are shares of the radius, because the wheel is drawn at 9.5 for a token, 42 on a
// slide and 56 for the bonus panel.
Svg festiveWheel(double radius) {
    constexpr int segments = 16;
    constexpr double pitch = 360.0 / segments;
    Svg wheel;
    for (int segment = 0; segment < segments; ++segment) {
        const Ramp& hue = ramps::carnival.at(segment % ramps::carnival.size());
        // Each slice is drawn around the upward direction, from -11.25 to 11.25 degrees, and then
        // turned into place with its star. Slice 0 therefore stays centred under the pointer.
        const Shape slice = sector(0, 0.9 * radius, -pitch / 2, pitch / 2);
        wheel += (fill(slice, linear({{0, hue.light}, {0.3, hue.mid}, {1, hue.dark}})) +
                  stroke(slice, ramps::gold.light, radius / 60) + star(0.17 * radius).at(0, -0.68 * radius))
                     .rotated(segment * pitch);
    }
    const Shape rim = circle(0.92 * radius);
    const Shape pointer = polygon({{-0.11 * radius, 0}, {0.11 * radius, 0}, {0, 0.24 * radius}});
    // The bulbs are shifted by half a pitch, so they stand on the borders between slices. The
    // pointer comes last; its base is at 1.04 of the radius and its tip at 0.8, inside the rim.
    return wheel + moulding(rim, 0.17 * radius) + stroke(rim, ramps::wine.mid, 0.09 * radius) +
           bulb(0.035 * radius).atEach(pointsOnCircle(0.92 * radius, segments, pitch / 2)) +
           coin(0.44 * radius) + embossed(pointer, ramps::red, radius / 40).at(0, -1.04 * radius);
}

// The green wedge covers 120 of 360 degrees, a third of the dial, and the short hand lies on its
// far edge. With the long hand straight up, the clock shows four.
Svg clockFace(double radius) {
    const Shape dial = circle(radius);
    return fill(dial, radial({{0.6, white}, {1, 0xe8d8b8}})) +
           fill(sector(0, 0.86 * radius, 0, 120), ramps::green.light) + moulding(dial, 0.22 * radius) +
           fill(circle(0.045 * radius), ink).atEach(pointsOnCircle(0.74 * radius, 12)) +
           stroke(polyline({polar(0.64 * radius, 0), {0, 0}, polar(0.48 * radius, 120)}), ink, 0.1 * radius) +
           fill(circle(0.11 * radius), sphere(ramps::red));
}

struct Slide {
    // The name without folder or extension; both are added when the slide is written.
    const char* file;
    Ramp wall;
    Pattern pattern;
    const char* firstLine;
    const char* secondLine;
    Svg picture;
    // A string of its own, unlike the other words, because some slides format it with a number.
    std::string promise;
    const char* call;
};

std::vector<Slide> slides() {
    const Shape arrow = polygon({{0, -24}, {21, 0}, {9, 0}, {9, 21}, {-9, 21}, {-9, 0}, {-21, 0}});
    // Shared by two slides: the piggy bank is drawn over it, while the clock is drawn first and
    // stands behind it.
    const Svg heap = coinHeap(124, 38, 19, 2).at(0, 28);
    return {
        {"adUpdate",
         {0x39b8ff, 0x1450c0, 0x081650},
         Pattern::Stars,
         "Stay",
         "UP TO DATE",
         seal(42, ramps::green) + icon(arrow, ramps::green.outline()) + star(26).rotated(-18).at(-42, 26) +
             star(20).rotated(14).at(44, -24) + star(15).at(42, 32),
         "Get the latest version",
         "UPDATE"},
        {"adPiggy",
         {0x3fe0d8, 0x0a7f98, 0x04284a},
         Pattern::Dots,
         "Your",
         "PIGGY BANK",
         heap + piggy(92).at(0, -3),
         "It grows with every spin",
         "OPEN IT"},
        {"adVip",
         {0xe0385c, 0x7c0c2c, 0x26030c},
         Pattern::Quilt,
         "Rise in the",
         "VIP CLUB",
         vipBadge(3, 48).rotated(-14).at(-35, 23) + vipBadge(5, 48).rotated(14).at(35, 23) +
             vipBadge(GlobalVariable::topVipTier, 92).at(0, -6),
         fmt::format("Mega bonus up to {}×", GlobalVariable::vipTiers.back().menuBonusMultiplier),
         "GO VIP"},
        {"adWheel",
         {0xd060ff, 0x6418b8, 0x1c0648},
         Pattern::Scales,
         "Spin the",
         "PRIZE WHEEL",
         festiveWheel(42).at(0, 2) + coinStack(20, 6).at(-46, 34) + coinStack(20, 4).at(46, 36),
         "Every spin is a winner",
         "SPIN"},
        {"adBonus",
         {0x6cdc4c, 0x14803c, 0x032414},
         Pattern::Honeycomb,
         "Get a",
         "FASTER BONUS",
         clockFace(30).at(0, -10) + heap,
         fmt::format("Hourly for {} days", GlobalVariable::menuBonusFastIntervalValidPeriod / (24 * hour)),
         "BUY COINS"},
    };
}

Svg slideCard(const Slide& slide) {
    // The last layer fades from clear to nearly black between 36 and 105, so that the promise at
    // 58 can be read on any wall colour.
    const Svg ground =
        backdrop(slide.wall, slide.pattern, {}, cardBox) + rays(120, 14, lamplight.faded(0.7)) +
        halo(62, lamplight.faded(0.7)) + confetti(cardBox, 16, 4, 5) +
        fill(rectangle(Box::between({-65, 36}, {65, 105})), linear(ink.faded(0), ink.faded(0.9)));
    // Wall and picture are cut two units inside the card, along the line that the moulding then
    // covers. The words follow after the clipping and lie over both.
    return fill(cardShape(), ink).shadowed(1.6) + (ground + slide.picture.shadowed(2)).clipped(cardShape(2)) +
           moulding(cardShape(2), 4) +
           lettering(slide.firstLine, {.size = 20, .face = Typeface::Title}).at(0, -85) +
           headline(slide.secondLine, 22, 116).at(0, -62) + sparkles({110, 80}, 4, 8, 3) +
           label(slide.promise, 11, 116).at(0, 58) +
           button({{0, 82}, 100, 26}, ramps::orange, slide.call).shadowed(1);
}

// The bonus panel's pictures, around its centre.

constexpr Box panelBox{layout::bonusPanelSize.width, layout::bonusPanelSize.height};
constexpr Box collectBox{layout::collectButtonSize.width, layout::collectButtonSize.height};
// The middle of the panel's left half, where the tokens and the bonus names are centred; the
// collect button's place comes from the layout.
constexpr double leftHalfX = -52;

/// The sign of one step towards the mega wheel.
Svg token(int fill) {
    // The last step shows a small wheel in place of a coin. Steps count from 1 and lie 18.5 apart
    // around step 3: step 1 is at -52 - 37 = -89, step 3 at -52.
    const Svg sign = fill == BonusPanel::fillCount ? festiveWheel(9.5) : coin(16);
    return sign.at(leftHalfX + 18.5 * (fill - 3), 11);
}

void makeBonusPanel(Output& output) {
    const std::string& folder = layout::bottomRowFolder;
    const Canvas canvas = controlCanvas(panelBox);
    // The layout gives both places on the screen; the difference is the button's place seen from
    // the panel's centre, which is the origin of these pictures.
    const Point clock = layout::collectButton - layout::bonusPanel;
    Svg sockets;
    // The same token is used dark in the base and glowing in its own file, so a filled step lands
    // exactly on its socket.
    for (int fill = 1; fill <= BonusPanel::fillCount; ++fill) {
        sockets += token(fill);
        output.image(fmt::format("{}fill{}.png", folder, fill), canvas, token(fill).glowing(0xffb030, 1.4));
    }
    output.image(folder + "frame.png", canvas,
                 raised(panel(panelBox, {.ramp = ramps::wine, .rimWidth = 4, .cornerRadius = 17})));
    output.image(folder + "base.png", canvas,
                 sockets.tinted({0x1c020a, 0.86}).outlined(ramps::gold.dark, 0.7) +
                     plate(collectBox.grown(-2).moved(clock), 10) +
                     caption("NEXT BONUS IN", {.size = 8.5, .tracking = 0.06}, 0xdccbff).at(clock.x, -10));
    output.image(folder + "bonusTextSpecial.png", canvas,
                 headline("SPECIAL BONUS", 15, 96).at(leftHalfX, -11));
    output.image(folder + "bonusTextMega.png", canvas, headline("MEGA BONUS", 17, 96).at(leftHalfX, -11));
    output.button(folder + "collectButton", controlCanvas(collectBox),
                  raised(button(collectBox, ramps::green, "COLLECT", 12)));
    // Its upper half only, or it would show below the panel too.
    output.image(folder + "menuWheel.png", Canvas::design({140, 140}),
                 festiveWheel(56).glowing(0xffc040, 5).clipped(rectangle({{0, -35}, 140, 70})));
}

void makeBottomButtons(Output& output) {
    const std::string& folder = layout::bottomRowFolder;
    // The size of the chrome's VIP bar, which all three wide buttons share.
    constexpr Box box{chromeLayout::vipBar.width, chromeLayout::vipBar.height};
    const auto wideButton = [&](const Ramp& ramp, const Svg& sign, const char* words) {
        return raised(buttonFace(box, ramp, 12) + sign.shadowed(1).at(-68, 0) +
                      label(words, 20, 122).at(16, 0));
    };
    const Svg coins = coinStack(19, 5).at(-7, -1) + coinStack(19, 3).at(9, 1) + coin(20).at(0, 5);
    // The big star is added last, so it overlaps the two tilted ones.
    const Svg stars = star(17).rotated(-15).at(-13, 4) + star(17).rotated(15).at(13, 4) + star(28);
    output.button(folder + "freeCoinsButton", controlCanvas(box),
                  wideButton(ramps::magenta, coins, "FREE COINS"));
    output.button(folder + "reviewButton", controlCanvas(box), wideButton(ramps::blue, stars, "RATE US"));
    const Svg reward = label(fmt::format("+{}", SceneBonusReview::reward), 11, 26).at(0, -3) +
                       label("COINS", 6.5).at(0, 6.5);
    // The canvas is 24 larger on each side but keeps the button's centre. The seal can thus stick
    // out past the button and still be placed by the same point.
    output.image(folder + "reviewButtonBonus.png", Canvas::design(box.grown(24)),
                 (seal(21) + reward).rotated(12).shadowed(1).at(81, -19));
    // The chrome's VIP bar lies on this one.
    output.image(folder + "vipStatus.png", Canvas::design(box),
                 wideButton(ramps::violet, crown(32), "VIP STATUS").scaled(0.96));
}

} // namespace

void makeLobbyOffers(Output& output) {
    const std::string folder = layout::folder + "menuAd/";
    for (const Slide& slide : slides()) {
        output.image(folder + slide.file + ".png", cardCanvas(), slideCard(slide));
    }
    // The dots use the cards' pixel density, and both states share one canvas, so swapping them
    // moves nothing.
    const Canvas dot = cardCanvas({20, 20});
    output.image(folder + "unselect.png", dot, bordered(circle(3.4), ink, ramps::gold.mid, 0.9));
    output.image(folder + "select.png", dot, bulb(3.1));
    makeBonusPanel(output);
    makeBottomButtons(output);
}

} // namespace vellmoor::art
