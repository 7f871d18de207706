/*
 * Composes the pictures of the prize wheels: for each of the two public functions, a screen-sized
 * background and a stack of equally large layers. Each function fills a WheelLook, then passes
 * drawings from the shared wheel parts through a WheelFiles, which turns short names into file
 * names. The red, white and blue variant is made from within makeThreeReelWheels and writes three
 * layers to a folder of its own. In a sum of drawings the later terms lie over the earlier ones,
 * so reordering terms changes what is covered. Frames, stripes and glows all take their positions
 * from lampCount and frameRadius, which keeps the separate layers in register.
 */
#include "boards/quickfire/quickfire_boards.hpp"
#include "tools/art/recipes/boards/theme.hpp"
#include "tools/art/recipes/bonus/festivity.hpp"
#include "tools/art/recipes/recipes.hpp"
#include "tools/art/recipes/wheels/wheel_parts.hpp"

namespace vellmoor::art {
namespace {

/// The middle of the room on either side of the wheel.
constexpr double wingX = 250;
// Thirty places are 12 degrees apart, but lampPlaces leaves out the one at the top, so 29 lamps
// are drawn. A multiple of three also lets the three stripe colours of makeRedWhiteAndBlue go
// round without a break in their sequence.
constexpr int lampCount = 30;

// Half black as far as 0.8 of the radius, which is 160, then fading to nothing at 200. The frame
// reaches to about 179, so just the soft outer part shows around it.
Svg wheelShadow() {
    return fill(circle(200), radial({{0.8, black.faded(0.5)}, {1, black.faded(0)}}));
}

// Uses the same places as the bulbs in the frame layers, so that each blaze lands on its bulb.
Svg blazingLamps(const WheelLook& look) {
    return (halo(15, look.light) + sparkle(9)).atEach(lampPlaces(lampCount));
}

/// Tells the player that the numbers are line bets.
Svg rulesSign(const Ramp& ramp) {
    const Box sign{108, 128};
    return marqueeSign(sign, ramp, Pattern::Quilt).shadowed(3) + marqueeLamps(sign) +
           label("WIN THE", 13).at(0, -39) + headline("NUMBER", 19, 90).at(0, -20) +
           headline("×", 30).at(0, 2) + label("YOUR", 13).at(0, 22) + headline("LINE BET", 19, 90).at(0, 40);
}

/// The rules and how to start, right of the wheel.
Svg instructions(const Ramp& ramp) {
    // The hint's second line lies 15 below its first, or about 14 once scaled by 0.92, so the
    // plate's offset of 7 puts it midway between the two.
    return rulesSign(ramp).at(wingX, -44) +
           (plate({{0, 7}, 124, 38}, 10) + touchHint().scaled(0.92)).at(wingX, 48);
}

/// A velvet drape tied back at the left edge of the screen.
Svg curtain() {
    constexpr Ramp velvet{0xf0405a, 0xa80c30, 0x42031c};
    return drawing("boards/drape", 372, recolour(ramps::red, velvet)).scaled(1.3, 1).at(-254, 0).shadowed(4);
}

Svg wheelName() {
    return (title("Bonus", 48, 124).at(0, -21) + title("Wheel", 48, 124).at(0, 21))
        .rotated(-7)
        .at(-wingX, -22);
}

Svg fairground() {
    const Svg left = balloonBunch(48, ramps::blue, ramps::yellow, ramps::green).at(-wingX, -112) +
                     wheelName() + piggy(92).rotated(-5).at(-256, 118) +
                     coinHeap(220, 50, 26, 4).at(-240, 166);
    const Svg right = present(58, ramps::blue).rotated(8).at(280, 126) +
                      coinHeap(220, 74, 26, 9).at(236, 154) +
                      gem(32, ramps::emerald).rotated(14).at(220, 152);
    // The scenery comes first and the wheel's shadow over it; the props and the instructions
    // follow, so that the shadow does not darken them.
    return backdrop(ramps::hall) + bokeh(screenBox, 40, 16, 5, 0xffb0f0) + bothSides(curtain()) +
           bothSides(bunting({-326, -176}, {-60, -186}, 12)) + confetti(screenBox, 70, 6, 3) + wheelShadow() +
           (left + right).shadowed(3) + instructions(ramps::navy) + sparkle(9).at(-196, -54);
}

/// A pleated fan in red, white and blue.
Svg rosette(double radius) {
    constexpr int pleats = 20;
    // Each ring is a star with as many points as the fan has pleats, its inner radius a tenth
    // shorter than its outer one, which gives a shallow zigzag edge.
    const auto ring = [&](double share, const Ramp& ramp) {
        return bordered(starShape(pleats, share * radius, 0.9 * share * radius), candy(ramp), ramp.outline(),
                        0.4);
    };
    // The rings go from large to small, since each covers the middle of the one before. For a
    // radius of 25 they measure 25, 19 and 13.5, and the star on top measures 18.
    return ring(1, ramps::red) + ring(0.76, ramps::silver) + ring(0.54, ramps::blue) +
           rays(radius, pleats, black.faded(0.4)) + star(0.72 * radius, ramps::silver);
}

/// The other board's lights and hub. The hub's picture also dresses the frame that the two wheels share.
void makeRedWhiteAndBlue(const WheelFiles& save) {
    const std::array colours{ramps::red, ramps::silver, ramps::blue};
    constexpr double step = 360.0 / lampCount;
    Svg stripes;
    // Starts at 1 because place 0 is the top, where the marker is and lampPlaces has no lamp. Lamp
    // 1 is silver, 2 blue and 3 red, and so on to 29, which is blue.
    for (int lamp = 1; lamp < lampCount; ++lamp) {
        const Ramp& ramp = colours.at(static_cast<std::size_t>(lamp) % colours.size());
        // The frame's own lamp shines through the hole, and the marker through the gap at the top.
        const Shape hole = circle(4.4, {0, -frameRadius});
        // One patch is a full step wide, from -6 to 6 degrees, so neighbours meet without a gap.
        // The hole of radius 4.4 leaves room for the frame's bulb of radius 3.4.
        const Shape patch = sector(frameRadius - 8, frameRadius + 9, -step / 2, step / 2).withHole(hole);
        stripes += (bordered(patch, ramp.mid, ramp.outline(), 0.4) + stroke(hole, ramp.dark, 1.2))
                       .rotated(step * lamp);
    }
    // Stars cover the seams, half a step from the lamps. The clipping widens the gap at the top:
    // the patch of lamp 1 runs from 6 to 18 degrees and loses its first half. The stars at 6 and
    // 354 degrees fall into the gap, while the next ones, at 18 and 342, remain.
    stripes = stripes.clipped(sector(0, 200, 12, 348)) +
              star(11, ramps::silver)
                  .atEach(pointsOnCircle(frameRadius, lampCount, step / 2))
                  .clipped(sector(0, 200, 14, 346));
    const Shape tail = polygon({{-7, 0}, {7, 0}, {7, 38}, {0, 31}, {-7, 38}});
    const Svg favour = bordered(tail, candy(ramps::blue), ink, 0.5).rotated(20) +
                       bordered(tail, candy(ramps::red), ink, 0.5).rotated(-20) + rosette(25);
    const Svg favours = bothSides(favour.at(134, -134) + favour.at(134, 130));
    // The white discs, of radius 5.4, are larger than the holes in the stripes, so a lit lamp also
    // covers the rim of its hole.
    save("wheelFrameGlow", neon(circle(frameRadius + 10), 0x1668ff, 1.6) +
                               (halo(14, 0x8fd0ff) + fill(circle(5.4), white)).atEach(lampPlaces(lampCount)));
    // hubGlow reads nothing but the light, so the rest of this look can stay at its defaults. Such
    // a look would not do for wheelDisc, which needs at least one segment colour.
    save("spinGlow", hubGlow({.light = 0x8fd0ff}) + rays(84, 20, white));
    // The button is scaled to 0.84 so that its dome, 34 in radius, shrinks to about 29 and fits
    // the silver moulding at 30. The rosette of 52 behind it hides the whole hub, whose radius is
    // 46.
    save("spin", stripes + (favours + rosette(52)).shadowed(1.5) + moulding(circle(30), 4, ramps::silver) +
                     hubWord("SPIN", ramps::blue).scaled(0.84));
}

/// The board's own fairground, with its animals beside the wheel.
Svg midway(const BoardTheme& theme) {
    const Svg dusk = fill(rectangle(screenBox), ink.faded(0.3));
    const Svg left = balloonBunch(44, ramps::teal, ramps::yellow, ramps::red).at(-wingX, -112) + wheelName() +
                     drawing("carnival/elephant", 104).rotated(-6).at(-250, 114) +
                     coinHeap(220, 48, 26, 2).at(-240, 166);
    const Svg right =
        drawing("carnival/lion", 96).rotated(7).at(254, 116) + coinHeap(220, 48, 26, 6).at(240, 166);
    // The dusk dims the board's scenery alone, because everything that should stand out is added
    // after it.
    return theme.scenery.scaled(1.3).at(0, 6) + dusk + wheelShadow() + (left + right).shadowed(3) +
           instructions(ramps::wine).at(0, -20);
}

/// Red and white stripes round the frame.
Svg candyStripes() {
    constexpr double step = 360.0 / lampCount;
    // A stripe is half a step wide. Turned by half a step more than a lamp's angle, the first
    // covers 3 to 9 degrees, between the lamp places at 0 and 12, and the band's own colour shows
    // between the stripes.
    const Shape stripe = sector(frameRadius - 7, frameRadius + 7.5, -step / 4, step / 4);
    Svg stripes;
    for (int index = 0; index < lampCount; ++index) {
        stripes +=
            fill(stripe, linear({{0, 0xe4d2c0}, {0.4, white}, {1, 0xe4d2c0}})).rotated(step * (index + 0.5));
    }
    return stripes;
}

} // namespace

void makeThreeReelWheels(Output& output) {
    // The metal is not named and so stays gold. Designated initialisers must keep the order of the
    // fields in WheelLook.
    const WheelLook look{
        .segments = {ramps::violet, ramps::blue, ramps::green, ramps::orange, ramps::red, ramps::magenta,
                     ramps::teal, ramps::yellow, ramps::red, ramps::blue},
        .topPrize = ramps::plum,
        .band = ramps::wine,
        .hub = ramps::red,
        .light = 0xffd65a,
        .emblem = star(13),
    };
    output.image("assets/wheel/background.jpg", Canvas::screen(), fairground());
    const WheelFiles save(output, "assets/wheel/");
    save("wheel", wheelDisc(threeReelWheelValues, look));
    save("wheelCover", wheelGlass());
    save("winCover", winShade());
    save("winCoverFrame", winOutline(look));
    save("winCoverLight", winLight(look));
    save("wheelFrame", discShadow() + wheelRing(look) + bulb(3.4, look.light).atEach(lampPlaces(lampCount)));
    save("wheelFrameGlow", blazingLamps(look));
    save("wheelFrameCover", ringGlints());
    save("wheelMarkBase", markerBody(look) + inMarker(star(17)));
    save("wheelMarkGlow", markerGlow(look));
    save("wheelMark", inMarker(sparkle(12)));
    save("spinBase", hubBase(look));
    save("spinGlow", hubGlow(look));
    save("spin", hubWord("SPIN", look.hub));
    save("spinCover", hubDome(look.hub) + star(46));
    // The prefix differs by a folder, so these layers can reuse the names above without
    // overwriting their files.
    makeRedWhiteAndBlue({output, "assets/wheel/rwb/"});
}

void makeQuickFireWheel(Output& output) {
    const WheelLook look{
        .segments = {ramps::yellow, ramps::red, ramps::teal, ramps::magenta, ramps::blue},
        .topPrize = ramps::plum,
        .band = ramps::red,
        .hub = ramps::red,
        .emblem = drawing("carnival/duck", 17),
    };
    output.image("stage-art/wheelBrasquelBackground.jpg", Canvas::screen(),
                 midway(themeOf(quickFireWheel())));
    // This prefix does not end in a slash: it becomes the start of the file name, as in
    // wheelBrasquelWheel.png, which is why the names below begin with a capital.
    const WheelFiles save(output, "stage-art/wheelBrasquel");
    save("Wheel", wheelDisc(quickFireWheelValues, look));
    save("WheelCover", wheelGlass());
    save("WheelFrameShadow", discShadow());
    // Here the hub's base is part of the frame and the disc's shadow is a layer of its own,
    // whereas the wheel above has the shadow in its frame and a separate base.
    save("WheelFrame",
         wheelRing(look) + candyStripes() + bulb(3.2).atEach(lampPlaces(lampCount)) + hubBase(look));
    save("WheelFrameGlow", blazingLamps(look));
    // The light goes over the shade, or its beams would be dimmed along with the losing segments.
    save("WinCover", winShade() + winLight(look));
    save("WinCoverFrame", winOutline(look));
    save("WheelMark", markerBody(look) + inMarker(star(17)));
    save("SpinGlow", hubGlow(look));
    save("Spin", hubWord("SPIN", look.hub));
    save("SpinCover", hubDome(ramps::violet) + drawing("carnival/lion", 60));
}

} // namespace vellmoor::art
