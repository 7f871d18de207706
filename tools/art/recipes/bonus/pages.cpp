/*
 * Makes the pictures of the review page and the daily bonus page. Apart from the buttons, each
 * part is a picture of the full screen, so parts drawn with the same coordinates line up when
 * stacked. The review page paints its lamps into the background, while the daily page saves lamps,
 * rays and day cards on their own. Reward, number of days and places of the sums come from the
 * game's own headers, so the pictures must be made again when those change.
 */
#include "board/bonus/layout.hpp"
#include "board/bonus/scene_bonus_review.hpp"
#include "tools/art/recipes/bonus/festivity.hpp"
#include "tools/art/recipes/recipes.hpp"

#include <fmt/core.h>

namespace vellmoor::art {
namespace {

void makeGreenButton(Output& output, const std::string& stem, std::string_view text) {
    // The canvas is 6 larger than the button on each side, which leaves room for the shadow.
    output.button(stem, Canvas::design({172, 52}), button({160, 40}, ramps::green, text).shadowed(1.5));
}

Svg reviewBackground() {
    const Box page{{0, -4}, 436, 248};
    Svg stars;
    for (int i = -2; i <= 2; ++i) {
        // Forms an arch: sizes run 52, 59, 66, 59, 52, and the outer stars sit 12 lower than the
        // middle one and lean outwards by 18 degrees.
        stars += star(66 - 7 * std::abs(i)).rotated(9 * i).at(68 * i, -60 + 3 * i * i);
    }
    const Svg words = label("Give us your rating and", 17, 220).at(82, 2) +
                      label("help us get even better!", 17, 220).at(82, 23);
    return halo(320, {0xb02a8f, 0.9}).scaled(1, 0.62) + rays(320, 20, {0xffb0f0, 0.4}).scaled(1, 0.6) +
           confetti({600, 330}, 60, 7, 2) + marqueeSign(page, ramps::hall, Pattern::Quilt).shadowed(4) +
           marqueeLamps(page) + halo(190, lamplight.faded(0.5)).scaled(1, 0.34).at(0, -54) +
           (ribbon(300, 44, ramps::red, 900).at(0, -130) + stars + piggy(146).rotated(-5).at(-122, 50))
               .shadowed(2) +
           lettering("Enjoying Vellmoor?",
                     {.size = 30, .maxWidth = 280, .face = Typeface::Title, .arch = 900}, gilded())
               .at(0, -132) +
           words + sparkles({{0, -60}, 340, 50}, 7, 9, 3);
}

Svg reviewReward() {
    const Svg offer = plate({{6, 0}, 190, 44}, 22) + coinHeap(74, 46, 19, 5).at(-76, 0) +
                      headline(fmt::format("+{}", SceneBonusReview::reward), 30, 80).at(6, 1) +
                      label("FREE", 13).at(70, -7) + label("COINS", 13).at(72, 8);
    return offer.at(84, 66).shadowed(2);
}

// Used for both the sign and its lamps, which would not meet with different boxes.
constexpr Box dailySign{{0, -2}, 536, 240};

Point dayPlace(int day) {
    // Day 3 is in the middle, so a row of five is centred, from -196 to 196. Cards are 86 wide,
    // which leaves gaps of 12.
    return {98 * (day - 3), -38};
}

/// What a day brings: more coins the longer the streak, and a present on the last day.
Svg dayTreasure(int day) {
    // Tested first, so the last day gets its present whatever its number.
    if (day == GlobalVariable::dailyBonusMaxIndex) {
        return present(54, ramps::red).at(0, -6) + coinHeap(74, 22, 15, 4).at(0, 16);
    }
    if (day == 1) {
        return coinStack(26, 4).at(-7, 6) + coin(25).at(12, 11);
    }
    // Reached from day 2 on. The first two arguments grow from 60 and 34 on day 2 to 76 and 52 on
    // day 4, while the place rises from 8 to 0.
    return coinHeap(44 + 8 * day, 16 + 9 * day, 17, day).at(0, 16 - 4 * day);
}

Svg dayCard(int day, const Ramp& ramp) {
    const Box card{86, 112};
    return panel(card, {.ramp = ramp, .rimWidth = 3, .cornerRadius = 10}) + rays(42, 12, white.faded(0.4)) +
           label(fmt::format("DAY {}", day), 15).at(0, -41) + dayTreasure(day).at(0, -3) +
           headline(fmt::format("×{}", day), 24).at(0, 38);
}

Svg dailySum() {
    Svg sum;
    const auto term = [&sum](const Label& place, std::string_view name, std::string_view sign) {
        // The plate follows the label's own place and width, with 6 to spare at each end, so the
        // amount fits inside it.
        const Box box{place.location, place.maxWidth + 12, 42};
        sum += plate(box, 9) + label(name, 11).at(box.centre.x, box.top() - 10);
        // An empty sign draws nothing; a given one stands 14 to the left of its plate.
        if (!sign.empty()) {
            sum += headline(sign, 24).at(box.left() - 14, box.centre.y);
        }
    };
    term(bonusLayout::dailyBase, "BONUS", "");
    term(bonusLayout::dailyDay, "STREAK", "");
    term(bonusLayout::dailyVip, "VIP EXTRA", "+");
    term(bonusLayout::dailyAmount, "YOUR COINS", "=");
    return sum;
}

} // namespace

void makeReviewPage(Output& output) {
    const std::string folder = "assets/bonus/review/";
    output.image(folder + "background.png", Canvas::screen(), reviewBackground());
    output.image(folder + "foreground.png", Canvas::screen(), reviewReward());
    output.image(folder + "close.png", Canvas::design({46, 46}), closeButton(36).shadowed(1.5));
    makeGreenButton(output, folder + "rateButton", "RATE NOW");
}

void makeDailyBonusPage(Output& output) {
    const std::string folder = "assets/bonus/dailyBonus/";
    const auto save = [&](const std::string& name, const Svg& drawing) {
        output.image(folder + name + ".png", Canvas::screen(), drawing);
    };
    // The bunting is strung from left to right so that its pennants hang down; the mirrored copy
    // keeps them so.
    save("background", backdrop(ramps::navy, Pattern::Stars) + confetti(screenBox, 70, 7, 6) +
                           bothSides(bunting({-330, -178}, {-90, -186}, 11)));
    save("light1", rays(400, 24, {0xffe9a0, 0.9}));
    save("backgroundFront", marqueeSign(dailySign, ramps::plum, Pattern::Quilt).shadowed(4) + dailySum());
    save("light2", marqueeLamps(dailySign));
    save("bonusText",
         (ribbon(250, 46, ramps::red, 900).at(0, -144) +
          lettering("Daily Bonus", {.size = 38, .face = Typeface::Title, .arch = 900}, gilded()).at(0, -146))
             .shadowed(2));
    // The two heaps differ in their last argument and the presents in colour and tilt, so the
    // sides are not mere mirror images.
    save("coins",
         (present(62, ramps::violet).rotated(-8).at(-286, 124) + coinHeap(210, 56, 26, 3).at(-232, 158) +
          present(56, ramps::emerald).rotated(9).at(288, 126) + coinHeap(210, 56, 26, 7).at(232, 158))
             .shadowed(2));
    // Days count from 1 and include the last, giving names such as `x1Dark` and `x1`.
    for (int day = 1; day <= GlobalVariable::dailyBonusMaxIndex; ++day) {
        const Point place = dayPlace(day);
        save(fmt::format("x{}Dark", day), dayCard(day, ramps::navy).tinted(ink.faded(0.42)).at(place));
        // Slightly larger than the dark card at the same place, so it covers that card when laid
        // over it.
        save(fmt::format("x{}", day),
             dayCard(day, ramps::green).scaled(1.05).at(place).glowing(lamplight, 4) +
                 sparkle(11).at(place + Point{-34, -50}));
    }
    makeGreenButton(output, folder + "collectButton", "COLLECT");
}

} // namespace vellmoor::art
