/*
 * Draws three shop pages: the coin shop, the page for a player who is out of coins, and the sale.
 * Each page is split into layers and buttons, written through a page object that is tied to one
 * selling page. Places and font sizes come from the game's shop layout and prices from its coin
 * packages, so the art leaves room where the layout puts its texts. Helpers draw one piece around
 * an offer's origin, and atOffers repeats it at the place of each offer.
 */
#include "tools/art/recipes/recipes.hpp"
#include "tools/art/recipes/shop/shop_parts.hpp"

#include <cctype>

namespace vellmoor::art {
namespace {

using shopLayout::Offer;
using shopLayout::PackageLayout;

/// Draws `piece` for every offer, at the offer's place.
Svg atOffers(const auto& offers, const auto& piece) {
    // The piece gets the offer's own index, not its position in the list. It is drawn around zero
    // and then moved, so pieces can use the package layout's places as they stand.
    Svg all;
    for (const Offer& offer : offers) {
        all += piece(offer.index).at(offer.place);
    }
    return all;
}

Svg strikes(const auto& offers, const PackageLayout& layout) {
    // The line's length follows the font size: a worth set in size 10 gets a line of 46.
    return atOffers(
        offers, [&](int) { return strikeThrough(4.6 * layout.worth.fontSize).at(layout.worth.location); });
}

/// The price stands under the worth that it replaces.
Svg prices(const auto& offers, const PackageLayout& layout, double drop, double size) {
    // The two moves add up: first to the worth, then down by the drop. The offer's place comes on
    // top in atOffers.
    return atOffers(
        offers, [&](int package) { return priceOf(package, size).at(layout.worth.location).at(0, drop); });
}

/// A shelf for one package, with a recess for its coins and the star of its VIP points.
Svg shelf(const Box& box, const Ramp& ramp, const PackageLayout& layout) {
    const Shape body = rectangle(box, 10);
    const Point coins = layout.coins.location;
    // The coins' place is the left end of their text, so half the greatest width is added to reach
    // the middle. The recess then leaves 8 free on each side.
    const Box recess{coins + Point{layout.coins.maxWidth / 2, 1}, layout.coins.maxWidth + 16,
                     0.6 * box.height + 9};
    // Lopsided on purpose: it reaches 20 to the left of the text, where the star sits at -10, but
    // only 6 beyond its greatest width on the right.
    const Box points{layout.vipPoints.location + DesignPoint{layout.vipPoints.maxWidth / 2 - 7, 0},
                     layout.vipPoints.maxWidth + 26, 19};
    return bordered(
               body,
               linear({{0, ramp.mid.mixed(ramp.dark, 0.55)}, {0.3, ramp.dark}, {1, ramp.dark.darker(0.45)}}),
               metal(), 1.2) +
           fill(rectangle({{0, -box.height / 4}, box.width - 4, box.height / 2 - 3}, 8), gloss(0.08)) +
           plate(recess, 8) + fill(pill(points), ink.faded(0.65)) +
           vipStar(15).at(layout.vipPoints.location).at(-10, -0.5);
}

/// A striped shop awning across the top of the screen.
Svg awning() {
    constexpr int stripes = 17;
    // 680 / 17 = 40 for each stripe, from -340 to 340, which is past both edges of the screen. The
    // odd number makes the first and the last stripe red.
    constexpr double width = 680.0 / stripes;
    Svg cloth;
    for (int i = 0; i < stripes; ++i) {
        const double x = -340 + i * width;
        const Ramp ramp = i % 2 == 0 ? ramps::red : Ramp{white, 0xfff0d8, 0xc8a888};
        // The upper edge is drawn at 0.9 of the width, so the cloth seems to slope towards the
        // viewer.
        cloth += fill(polygon({{0.9 * x, -182}, {0.9 * (x + width), -182}, {x + width, -156}, {x, -156}}),
                      linear(ramp.dark, ramp.mid));
        // The scallop below the stripe: 5 straight down and then half an ellipse 13 deep, so it
        // ends at -138.
        cloth += fill(path(fmt::format("M{} -156h{}v5a{} 13 0 0 1 {} 0Z", x, width, width / 2, -width)),
                      linear(ramp.mid.mixed(ramp.light, 0.4), ramp.mid.mixed(ramp.dark, 0.5)));
    }
    return (cloth + stroke(polyline({{-330, -156}, {330, -156}}), ramps::gold.mid, 1.2)).shadowed(3);
}

Svg flag(std::string_view text, const Ramp& ramp) {
    return (bordered(pill({58, 11}), candy(ramp), brightMetal(), 1) + label(text, 8, 52, ramp.outline()))
        .shadowed(1);
}

std::string firstWordInCapitals(std::string_view name) {
    // Without a space, find gives npos and substr keeps the whole name; "Big Bag" gives "BIG".
    std::string word(name.substr(0, name.find(' ')));
    // Letters pass as unsigned char, because toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return word;
}

Svg saleCard(int package) {
    constexpr std::array hues{ramps::violet, ramps::blue, ramps::emerald};
    const PackageLayout& layout = shopLayout::sale::package;
    // Packages count from 1 and there are three hues; another number makes at() throw.
    const Ramp& hue = hues.at(package - 1);
    // Reaches from -112 to 124. The dark fade below ends at the same 124, and the ribbon at -111
    // straddles the upper edge.
    const Box box{{0, 6}, 168, 236};
    const Shape body = rectangle(box, 16);
    const Svg card =
        backdrop({hue.light, hue.mid.darker(0.15), hue.dark.darker(0.45)}, Pattern::Quilt, {0, -50}, box) +
        fill(rectangle(Box::between({-84, 0}, {84, 124})), linear(ink.faded(0), ink.faded(0.75)));
    // Taken from the product's name in the game, so a renamed package changes its ribbon.
    const std::string name = firstWordInCapitals(GlobalVariable::coinPackage(package).product.name);
    return (card.clipped(body) + moulding(body, 4.5)).shadowed(4) +
           hoard(package).scaled(package == 1 ? 0.86 : 0.82).at(0, -47).shadowed(2) +
           (ribbon(104, 22, ramps::orange) + label(name, 16, 92, ramps::orange.outline()))
               .at(0, -111)
               .shadowed(1.5) +
           plate({layout.coins.location, 140, 33}, 9).at(0, 1) +
           (fill(pill({{-7, 0}, 124, 15}), ink.faded(0.65)) + vipStar(13).at(-58, -0.5))
               .at(layout.vipPoints.location) +
           caption("WORTH", {.size = 9, .align = Align::Right}, hue.light)
               .at(layout.worth.location)
               .at(-29, 0);
}

} // namespace

void makeCoinShop(Output& output) {
    using namespace shopLayout::coinShop;
    const PageArt page(output, sellingPages::coinShop);
    const Box cabinet{{0, 0}, 572, 262};
    // The shelf of 540 leaves 16 on each side of the cabinet. Package 1 stands out in magenta, and
    // the room for the coins shrinks by 2 in height for each higher index.
    const Svg shelves = atOffers(offers, [](int index) {
        return shelf({540, 35}, index == 1 ? ramps::magenta : ramps::blue, package) +
               halo(30, lamplight.faded(0.6)).scaled(1.2, 0.6).at(-234, 0) +
               hoard(index).fitted({{-234, -1}, 62, 43 - 2 * index}).shadowed(1);
    });
    const Svg sign = panel({236, 44}, {.ramp = ramps::navy, .cornerRadius = 22}).shadowed(3) +
                     marquee({232, 40}, 20, 36, 1.7) + title("Coin Shop", 33, 150).at(0, -1) +
                     coin(24).rotated(-14).at(-92, 0) + coin(24).rotated(14).at(92, 0);
    page.layer("background",
               backdrop(ramps::navy, Pattern::Scales) + bokeh(screenBox, 40, 14, 2, 0x7fd8ff) +
                   coinShower({{-304, 0}, 14, 240}, 6, 22, 4) + coinShower({{304, 0}, 14, 240}, 6, 22, 9) +
                   coinHeap(200, 58, 24, 3).at(226, 158) + coinHeap(90, 30, 22, 6).at(112, 172) +
                   panel(cabinet, {.ramp = ramps::navy, .cornerRadius = 16}).shadowed(3) + awning() +
                   shelves + sign.at(0, -153));
    // Prices, sale marks and strikes are layers of their own, apart from the background, though
    // all use the same offers and layout and so line up with the shelves.
    page.layer("price", prices(offers, package, 16, 18));
    // The seals go on every offer but the flag on the first alone, so the list must not be empty.
    page.layer("sale", atOffers(offers, [](int) {
                           return (seal(18) + label("SALE", 10, 25)).rotated(-14).at(76, 0).shadowed(1);
                       }) + flag("BEST VALUE", ramps::orange).at(offers.front().place).at(-8, -17));
    page.layer("yellowline", strikes(offers, package));
    const Box buy{92, 30};
    page.button("buyButton", buy, button(buy, ramps::green, "BUY"));
    page.button("close", {34, 34}, closeButton(34));
}

void makeOutOfCreditPage(Output& output) {
    using namespace shopLayout::outOfCredit;
    const PageArt page(output, sellingPages::outOfCredit);
    // Reaches from -114 to 150, so the ribbon at -120 lies across its upper edge.
    const Box frame{{0, 18}, 510, 264};
    const Box row{468, 54};
    // The thick moulding of 11 follows this outline. The thin ones lie 5.5 outside and inside, on
    // its two edges, with corners widened to 27 and narrowed to 17 to run alongside.
    const Shape body = rectangle(frame, 22);
    const Svg shelves = atOffers(offers, [&](int index) {
        return shelf(row, ramps::violet, package).shadowed(2) + halo(34, lamplight.faded(0.6)).at(-196, 0) +
               hoard(index).fitted({{-196, -1}, 68, 60 - 3 * index}).shadowed(1);
    });
    // The ribbon and its heading have the same arch of 900; change both together, or the words no
    // longer follow the ribbon.
    page.layer(
        "background",
        rays(360, 20, Colour{0x30e0e0, 0.25}) +
            (backdrop({0x18b8c0, 0x0a6482, 0x04203c}, Pattern::Honeycomb, {0, -80}, frame).clipped(body) +
             moulding(body, 11, Ramp::of(0x0a4a66)) + moulding(rectangle(frame.grown(5.5), 27), 3) +
             moulding(rectangle(frame.grown(-5.5), 17), 2))
                .shadowed(4) +
            marquee(frame, 22, 68) +
            (ribbon(290, 48, ramps::red, 900) +
             lettering("Out of Coins!", {.size = 38, .face = Typeface::Title, .arch = 900}, gilded()))
                .at(14, -120)
                .shadowed(3) +
            drawing("shop/empty_purse", 112).rotated(-10).at(-204, -114).shadowed(3) +
            label("Top up and keep the reels spinning", 16).at(14, -65) + shelves);
    page.layer("price", prices(offers, package, 19, 21));
    page.layer("sale",
               (seal(19) + label("SALE", 10.5, 27)).rotated(14).at(offers.front().place).at(228, -32));
    page.layer("yellowline", strikes(offers, package));
    // The whole row is the button; all but its end is clear, so that the shelf and the price show through.
    const Svg buy = button({84, 38}, ramps::green, "BUY").shadowed(1);
    page.image("buyButton", Canvas::design(row), buy.at(182, 0));
    // On the same canvas as the normal state, so the button stays in place; a quarter of black
    // darkens the whole row while it is held.
    page.image("buyButtonClick", Canvas::design(row),
               fill(rectangle(row, 10), black.faded(0.25)) + buy.pressed().at(182, 0));
    const Box wide{164, 36};
    page.button("moreButton", wide, button(wide, ramps::blue, "MORE OFFERS"));
    page.button("freeCoinsButton", wide,
                buttonFace(wide, ramps::orange) + icon(polygon({{-5, -7}, {7, 0}, {-5, 7}})).at(-60, 0) +
                    label("FREE COINS", 20, 114, ramps::orange.outline()).at(11, 0));
}

void makeSalePage(Output& output) {
    using namespace shopLayout::sale;
    const PageArt page(output, sellingPages::sale);
    // The star sits above the middle and the word below it, which keeps the centre clear at the
    // place and angle that the layout gives for the percentage.
    const Svg sticker = seal(43, ramps::blue) + label("VALUE", 10.5).at(0, 15) + star(10).at(0, -19);
    Finish finish = enamelled(ramps::yellow, ramps::wine);
    // Replaces the rim that the finish came with, before the heading is drawn.
    finish.rim = ramps::wine.mid;
    const Svg heading =
        lettering("SUPER SALE", {.size = 54, .maxWidth = 350, .face = Typeface::Heavy, .arch = 1100}, finish)
            .outlined(white, 1.5);
    page.layer(
        "background",
        backdrop({0xff7a30, 0xc8102c, 0x40030f}, Pattern::Stars, {0, -120}) + confetti(screenBox, 150, 8, 5) +
            coinShower({{228, -122}, 70, 60}, 5, 32, 3) + heading.at(0, -140).shadowed(3) +
            sparkle(11).atEach({{-150, -152}, {52, -162}, {160, -120}}) +
            caption("THE HIGHER YOUR LEVEL, THE MORE YOU GET", {.size = 10, .tracking = 0.06})
                .outlined(ramps::red.outline(), 1.2)
                .at(0, -101) +
            atOffers(offers, saleCard) + sticker.rotated(percentAngle).at(percent.location).shadowed(3));
    page.layer("yellowline", strikes(offers, package));
    const Box buy{132, 36};
    // Offers and button names are matched by position, so the names need at least as many entries,
    // else at() throws. The price on each button is that of the offer's package, found by its
    // index.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const double price = GlobalVariable::coinPackage(offers.at(i).index).product.price;
        page.button(buttons.at(i), buy, button(buy, ramps::green, priceText(price)));
    }
    page.cancel();
}

} // namespace vellmoor::art
