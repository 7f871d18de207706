/*
 * Builds the two pages that sell the piggy bank, a large one and a banner. Both take one
 * PackageRow when they are constructed and print coins and price from it, so the figures shown are
 * those of that moment. Both also choose pictures by whether the bank is maxed out. The large page
 * has a speech bubble with two faces, which a repeating timer swaps.
 */
#include "lobby/shop/piggy_pages.hpp"

#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

constexpr Millis bubbleFaceTime{1500};
/// The sale badge shows once the bank is worth more than this many times its price.
constexpr double bargainFactor = 1.5;

// Four diagonal copies make an outline one unit wide, and the fifth thickens it on one side.
constexpr auto outlineOffsets = std::to_array<DesignPoint>({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 2}});

} // namespace

SceneBuyAdPiggy::SceneBuyAdPiggy(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::piggy) {
    namespace layout = shopLayout::piggy;
    const PackageRow package = row(UtilityBonus::calculatePiggyBuyIndex());
    const bool isMaxedOut = game.bonus.isPiggyMaxout();

    addImage("background1", {.scale = game.design.fullScale()});
    for (const char* layer : {"piggy", "foreground1", "foreground2"}) {
        addImage(layer);
    }
    // || is evaluated before ?:, so a maxed-out bank gets arrowText2 without drawing a random
    // number; otherwise the number decides between the two.
    addImage(isMaxedOut || game.random(1, 100) < 50 ? "arrowText2" : "arrowText1");
    addImage("bubble");
    if (isMaxedOut) {
        addImage("maxout");
    }
    addBuyButton(package, "breakButton", layout::button);
    addText(layout::vipPoints, vipPointsText(package));
    addShadowedText(layout::price, priceText(package.product.price));
    addBackButton(unchanging(file("cancel")), shopLayout::close);
    addImage("coins");
    // At a price of $4.00 the badge needs a worth above $6.00; exactly $6.00 is not enough.
    if (package.worth > bargainFactor * package.product.price) {
        addImage("sale");
        addText(layout::worth, worthText(package)).rotation = layout::worthAngle;
    }
    addBubbleFaces(package.coins, isMaxedOut);
}

void SceneBuyAdPiggy::addBubbleFaces(Coins coins, bool isMaxedOut) {
    // The picture, the outline and the amount go into one group so that the timer can show or hide
    // them through a single alpha.
    auto& bubbleFaceOne = view().add<Group>();
    addImage(bubbleFaceOne, "text1");
    const std::string amount = UtilityBasic::PrintNumber22(coins);
    for (const DesignPoint offset : outlineOffsets) {
        Text& copy = addText(shopLayout::piggy::coins, amount, offset);
        copy.color = GlobalVariable::RouletteShadow;
        bubbleFaceOne.insert(copy);
    }
    // The amount itself goes in last, over its outline copies.
    bubbleFaceOne.insert(addText(shopLayout::piggy::coins, amount));

    // This face starts at alpha 0 while the group is visible. Each tick exchanges the two values,
    // so one face shows at a time and a full turn takes 2 * 1500 = 3000 ms. With equal starting
    // values the swap would change nothing.
    Image& bubbleFaceTwo = addImage(isMaxedOut ? "textMaxout" : "text2", {.alpha = 0});
    every(bubbleFaceTime,
          [&bubbleFaceOne, &bubbleFaceTwo] { std::swap(bubbleFaceOne.alpha, bubbleFaceTwo.alpha); });
}

void SceneBuyAdPiggy::didShow() {
    if (game.chrome.isStageObjectVisible()) {
        game.chrome.finalizeCountUps();
    }
    SellingPage::didShow();
}

SceneBuyAdPiggySmall::SceneBuyAdPiggySmall(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::piggySmall) {
    namespace layout = shopLayout::banner;
    const PackageRow package = row(UtilityBonus::calculatePiggyBuyIndex());

    addImage("background");
    addImage(game.bonus.isPiggyMaxout() ? "maxoutText" : "text");
    addBuyButton(package, "breakButton", layout::button);
    addText(layout::piggyCoins, UtilityBasic::PrintNumber2(package.coins));
    addShadowedText(layout::piggyPrice, priceText(package.product.price));
    addBackButton(unchanging(file("cancel")), layout::close);
    addImage("background1");
}

void SceneBuyAdPiggySmall::didShow() {
    game.console.print("add back timer");
    SellingPage::didShow();
}

} // namespace vellmoor
