/*
 * Draws the artwork of the selling page for a wheel: a tilted price tag, an arrow, a ribbon with
 * the offer and the priced spin buttons. Pieces of the tag are first arranged around the origin,
 * and then onTag() tilts and places them all alike, so they still fit together. Prices come from
 * the game's package table and become part of the pictures.
 */
#include "board/wheel/wheel_description.hpp"
#include "tools/art/recipes/recipes.hpp"
#include "tools/art/recipes/shop/shop_parts.hpp"

namespace vellmoor::art {

void makeWheelOfferPage(Output& output) {
    namespace layout = shopLayout::wheelOffer;
    const PageArt page(output, sellingPages::wheel);
    const auto onTag = [](const Svg& piece) {
        return piece.rotated(layout::worthAngle).at(layout::worth.location).shadowed(2);
    };
    // The ribbon's lower edge, -44 + 14 = -30, meets the upper edge of the panel below, 1 - 31 =
    // -30.
    page.layer("ad/saleTop", onTag((ribbon(84, 28) + headline("SALE", 25)).at(0, -44)));
    const auto smallPrint = [](std::string_view words) {
        return caption(words, {.size = 9, .tracking = 0.08}, lamplight);
    };
    page.layer("ad/saleBottom",
               onTag(panel({{0, 1}, 104, 62}, {.ramp = ramps::wine, .rimWidth = 2.5}) +
                     smallPrint("WORTH UP TO").at(0, -18) + smallPrint("IN COINS").at(0, 19)));
    page.image("ad/arrow", Canvas::design({100, 90}),
               (blockArrow(76, 28, ramps::green) + label("TAP", 17).at(-4, 0)).rotated(-33).shadowed(2));
    page.layer("ad/bottomBackground", ribbon(440, 40, ramps::violet).at(0, 148).shadowed(3));

    constexpr std::array pitches{"Spin the Golden Wheel for", "Bonus offer! One spin for"};
    // Index 0 makes the files numbered 1. wheelPackages must hold at least as many entries as
    // there are pitches, in the same order.
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const std::string price = priceText(GlobalVariable::wheelPackages.at(i).price);
        // The pitch may reach 91 and the price begins at 100, so long texts do not run into each
        // other.
        page.layer(fmt::format("ad/bottomText{}", i + 1),
                   label(pitches.at(i), 22, 290).at(-54, 148) + headline(price, 32, 104).at(152, 148));
        page.image(fmt::format("spinPrice{}", i + 1), Canvas::design({80, 80}, wheelPixelsPerUnit),
                   buttonFace({72, 72}, ramps::green) + label("SPIN", 14).at(0, -13) +
                       label(price, 22, 56).at(0, 6));
    }
    page.cancel("ad/cancel");
}

} // namespace vellmoor::art
