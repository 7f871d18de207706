/*
 * Draws the pictures of two selling pages about a piggy bank, one full-screen and one a banner.
 * The helpers place the speech bubble and its texts from one shared point, so bubble and words
 * move together, and a PageArt for each page does the saving. Plates and pills for amounts take
 * their positions from the shop's layout, so the recipes must run again when that layout changes.
 */
#include "tools/art/recipes/recipes.hpp"
#include "tools/art/recipes/shop/shop_parts.hpp"

namespace vellmoor::art {
namespace {

constexpr Colour berry{0x8a1250};
constexpr Point piggyPlace{-146, -6};
constexpr Point arrowPlace{-190, 136};
constexpr Point bubblePlace{146, -44};

// Successive at() calls add up, so y counts from the bubble's middle: a y of -33 centres the line
// at -44 - 33 = -77. The limit of 226 keeps the text inside the bubble's body, which is 260 wide.
Svg speech(std::string_view text, double size, double y) {
    return caption(text, {.size = size, .maxWidth = 226}, berry).at(bubblePlace).at(0, y);
}

Svg exclamation(std::string_view text, const Ramp& ramp) {
    return lettering(text, {.size = 34, .maxWidth = 228, .face = Typeface::Heavy}, enamelled(ramp))
        .at(bubblePlace)
        .at(0, -15);
}

// The tail's tip lands at (146 - 166, -44 + 34) = (-20, -10), on the side of the piggy. The wide
// berry stroke has to come first: the body then covers its inner half and only an outer edge stays
// visible.
Svg speechBubble() {
    const Shape outline = path(
        "M-100-56H100Q130-56 130-26V26Q130 56 100 56H-100Q-122 56-128 38Q-146 44-166 34Q-140 30-130 10V-26"
        "Q-130-56-100-56Z");
    return (stroke(outline, berry, 9) + bordered(outline, linear(white, 0xffdcea), brightMetal(), 3))
        .at(bubblePlace)
        .shadowed(3);
}

/// "BREAK" on the left of a button, which leaves the right to the live price.
Svg breakButton(const Box& box, std::string_view text, double textWidth) {
    // For a box of 200 by 48 and a text width of 104 this gives -100 + 14.4 + 52 = -33.6, so the
    // text ends at 18.4 and the space from there to 100 stays free.
    const double middle = box.left() + 0.3 * box.height + textWidth / 2;
    return buttonFace(box, ramps::green) +
           label(text, 0.5 * box.height, textWidth, ramps::green.outline()).at(middle, 0);
}

} // namespace

void makePiggyPage(Output& output) {
    namespace layout = shopLayout::piggy;
    const PageArt page(output, sellingPages::piggy);
    page.image("background1", Canvas::design(screenBox, 1),
               backdrop({0xff9ad0, 0xb02a9a, 0x38084e}, Pattern::Dots, piggyPlace) +
                   bokeh(screenBox, 46, 20, 4, 0xffd3e4));
    page.layer("piggy", coinHeap(230, 84, 28, 5).at(250, 148) +
                            coinHeap(290, 74, 30, 8).at(piggyPlace).at(0, 70) +
                            piggy(216).at(piggyPlace).shadowed(4) +
                            drawing("shop/hammer", 96).rotated(38).at(-268, -92).shadowed(3) +
                            sparkle(11).atEach({{-284, 24}, {-196, -112}, {-40, -84}, {-16, 36}}));
    // The plate takes its height from vipPoints but its x from the bubble, while the star takes
    // both from vipPoints. If vipPoints moves sideways, the star goes with it and the plate does
    // not.
    page.layer("foreground1",
               title("Piggy Bank", 52).at(20, -143).shadowed(3) +
                   label("Every spin drops coins into your piggy", 12.5).at(bubblePlace.x, 31) +
                   plate({{bubblePlace.x, layout::vipPoints.location.y}, 146, 24}, 12) +
                   vipStar(19).at(layout::vipPoints.location).at(-63, -1));
    page.layer("foreground2", blockArrow(160, 32, ramps::blue).at(arrowPlace).shadowed(2));
    // The two arrow texts are centred on the same point, so only one of them can be read at a
    // time.
    page.layer("arrowText1", label("TAKE IT ALL", 17, 120).at(arrowPlace).at(-4, 0));
    page.layer("arrowText2", label("CRACK IT OPEN", 17, 120).at(arrowPlace).at(-4, 0));
    page.layer("bubble", speechBubble());
    const Point amount = layout::coins.location;
    // The pill reaches from 129 left of the amount to 97 right of it. Its rounded left end is
    // centred 106 left, and the coin sits there.
    page.layer("text1", speech("LOOK WHAT I SAVED FOR YOU!", 15, -33) +
                            fill(pill({amount - Point{16, 0}, 226, 46}), linear(berry.darker(0.4), berry)) +
                            coin(38).at(amount).at(-105, 0));
    // This layer and "textMaxout" use the same three heights in the bubble, -15, 18 and 36, so
    // they would cover each other if shown together.
    page.layer("text2", exclamation("OINK OINK!", ramps::pink) + speech("The more you spin,", 16, 18) +
                            speech("the fatter I get!", 16, 36));
    page.layer("textMaxout", exclamation("I'M STUFFED!", ramps::red) +
                                 speech("Not one more coin will fit.", 16, 18) +
                                 speech("Break me open!", 16, 36));
    page.layer("maxout", (ribbon(118, 26) + label("MAXED OUT", 19, 106, ramps::red.outline()))
                             .rotated(-10)
                             .at(piggyPlace)
                             .at(-52, 44)
                             .shadowed(2));
    page.layer("coins", (coinStack(28, 5).at(-272, 86) + coin(28).rotated(-18).at(-246, 94) +
                         coinStack(28, 3).at(-36, 90) + tiltedCoin(28, 35).rotated(20).at(-12, 86))
                            .shadowed(1.5));
    // Turned about its own middle first and moved afterwards; the other order would swing the seal
    // round the middle of the screen.
    page.layer("sale", (seal(44) + label("WORTH", 11).at(0, -15) + star(11).at(0, 18))
                           .rotated(layout::worthAngle)
                           .at(layout::worth.location)
                           .shadowed(2));
    const Box buy{200, 48};
    page.button("breakButton", buy, breakButton(buy, "BREAK IT", 104));
    page.cancel();
}

void makePiggyBanner(Output& output) {
    namespace layout = shopLayout::banner;
    const PageArt page(output, sellingPages::piggySmall);
    const Point amount = layout::piggyCoins.location;
    // bannerPlate() draws around the origin, so it has to be moved to the layout's centre, while
    // the plate and coin already count from the amount.
    page.layer("background", bannerPlate({0xff9ad0, 0xc42a94, 0x640c60}, Pattern::Dots).at(layout::centre) +
                                 plate({amount - Point{6, 0}, 116, 21}, 10) + coin(22).at(amount).at(-60, 0));
    page.layer("text", label("Your piggy has saved", 13.5, 150).at(amount).at(-8, -21));
    // Takes exactly the place of "text", so it has to replace that layer rather than join it.
    page.layer("maxoutText", headline("PIGGY IS FULL!", 16, 150).at(amount).at(-8, -21));
    page.layer("background1", piggy(64).at(0, -1).shadowed(1.5).at(layout::centre).at(-148, 0));
    const Box buy{108, 30};
    page.button("breakButton", buy, breakButton(buy, "BREAK", 46));
    page.cancel("cancel", 24);
}

} // namespace vellmoor::art
