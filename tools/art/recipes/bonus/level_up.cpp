/*
 * Makes the pictures of the level-up panel and of the maximum bet banner. The background and the
 * texts are saved separately but on the same canvas, so they line up when laid over each other.
 * Places and widths of the amounts come from the shared bonus layout, and the plates are built
 * around them.
 */
#include "board/bonus/layout.hpp"
#include "tools/art/recipes/bonus/festivity.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

constexpr Box board = Box::between({92, -137}, {316, -84});
constexpr Point medal = bonusLayout::level.location;
constexpr Point firstAmount = bonusLayout::levelUpFirstAmount.location;
constexpr Point secondAmount = bonusLayout::levelUpSecondAmount.location;
constexpr Point heading{218, -122};
// Level with the first amount, since a coin step shows its picture there instead of that amount.
constexpr Point emblem{156, firstAmount.y};
/// Hangs beside the three reels and above the five.
constexpr Box maxBetBanner{{276, -69}, 78, 34};

Svg background() {
    const Svg star = embossed(starShape(10, 31, 24), ramps::yellow, 1.2) + moulding(circle(21), 3) +
                     fill(circle(19.6), sphere(ramps::blue)) + fill(circle(19.6), ramps::navy.mid.faded(0.4));
    return halo(42, lamplight).at(medal) + panel(board, {.ramp = ramps::navy}).shadowed(2) +
           patterned(rectangle(board.grown(-4), 8), Pattern::Stars, 14, white.faded(0.07)) +
           star.at(medal).shadowed(1.5) + (ribbon(36, 11) + label("LEVEL", 8)).at(medal.x, medal.y + 23) +
           sparkle(8).at(medal + Point{-19, -19});
}

/// A recess for an amount, with what it counts at its left end.
Svg amountPlate(Point amount, double width, const Svg& unit) {
    // The plate reaches 13 past the text's width on the left and 3 on the right. For a width of
    // 100 around 0 it runs from -63 to 53, with the unit at -60.
    return plate({amount + Point{-5, 0}, width + 16, 20}, 10) + unit.at(amount.x - width / 2 - 10, amount.y);
}

Svg clockFace() {
    // One bent line serves as both hands and shows about four o'clock.
    return fill(circle(11), sphere(ramps::silver)) + fill(circle(0.7), ink).atEach(pointsOnCircle(8, 12)) +
           stroke(polyline({{0, -6.5}, {0, 0}, {4, 2.5}}), ink, 1.5) + moulding(circle(11), 3);
}

Svg tinyWheel() {
    Svg wheel;
    double angle = 0;
    // Sectors of 45 degrees close the circle only with eight colours in `carnival`.
    for (const Ramp& ramp : ramps::carnival) {
        wheel += fill(sector(0, 11, angle, angle + 45), ramp.mid);
        angle += 45;
    }
    return wheel + moulding(circle(11), 3) + fill(circle(2.6), sphere(ramps::gold));
}

// Leaves out the first amount's plate and counts coins on the second, where `rewardStep` has its
// VIP mark.
Svg coinStep(std::string_view text, const Svg& picture) {
    return headline(text, 18, 170).at(heading) + picture.at(emblem) +
           amountPlate(secondAmount, bonusLayout::levelUpSecondAmount.maxWidth, coin(21));
}

Svg rewardStep() {
    const Svg vip = buttonFace({25, 17}, ramps::violet, 6) + label("VIP", 9);
    return headline("LEVEL UP!", 20, 170).at(heading) +
           amountPlate(firstAmount, bonusLayout::levelUpFirstAmount.maxWidth, coin(21)) +
           amountPlate(secondAmount, bonusLayout::levelUpSecondAmount.maxWidth, vip);
}

} // namespace

void makeLevelUpPanel(Output& output) {
    const auto save = [&output](const std::string& name, const Svg& drawing) {
        // Every picture uses this one box, so the drawings keep their layout coordinates and need
        // no offsets of their own.
        output.image("assets/bonus/levelup/" + name + ".png",
                     Canvas::design({bonusLayout::levelUpPanel, 280, 104}), drawing);
    };
    const Point between{bonusLayout::levelUpSmallCaption.location.x - 8, emblem.y};
    save("background", background());
    save("text1", rewardStep());
    save("text2", coinStep("SPECIAL BONUS", clockFace()) + label("NOW", 11).at(between));
    save("text3", coinStep("MEGA BONUS", tinyWheel()));
    save("maxBetBackground",
         panel(maxBetBanner, {.ramp = Ramp::of(0xc8101c), .rimWidth = 2.5, .cornerRadius = 9}).shadowed(1.5));
    // Centred on the same banner as its background, so moving `maxBetBanner` moves both.
    save("maxBet",
         (label("HIGHER", 11).at(0, -6) + headline("MAX BET!", 14, 66).at(0, 6)).at(maxBetBanner.centre));
}

} // namespace vellmoor::art
