/*
 * Lays out three pages that sell coin packages. Their constructors place pictures, buttons and
 * texts through the helpers of SellingPage, with coordinates from shopLayout, and addOffer adds a
 * package complete with its buy button and texts. The pages differ in their list of offers and in
 * what they put around it; SceneBuyCoins also asks for an interstitial once it is shown.
 */
#include "lobby/shop/coin_pages.hpp"

namespace vellmoor {
namespace {

// The picture comes from the coin shop's folder, also for the out-of-credit page, which passes its
// own location for it.
ButtonFiles shopCloseButton() {
    return withClick(fmt::format("{}close", sellingPages::coinShop.folder));
}

} // namespace

SceneBuyCoins::SceneBuyCoins(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::coinShop) {
    namespace layout = shopLayout::coinShop;
    for (const char* layer : {"background", "price", "sale"}) {
        addImage(layer);
    }
    addBackButton(shopCloseButton(), shopLayout::close);
    for (const shopLayout::Offer& offer : layout::offers) {
        addOffer(offer, layout::package, "buyButton");
    }
    addImage("yellowline");
}

void SceneBuyCoins::didShow() {
    SellingPage::didShow();
    game.ads.createBuyExitInterstitial();
}

SceneBuyOutOfCredit::SceneBuyOutOfCredit(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::outOfCredit) {
    namespace layout = shopLayout::outOfCredit;
    for (const char* layer : {"background", "price", "sale"}) {
        addImage(layer);
    }
    addBackButton(shopCloseButton(), layout::close);
    addButton("More", "moreButton", layout::more, [this] { game.chrome.openBuyCoinsPage(); });
    addButton("FreeCoins", "freeCoinsButton", layout::freeCoins, [this] {
        game.ads.createFreeCoinsInterstitial();
        game.analytics.logFreeCoins(sellingPages::outOfCredit.pageTag);
    });
    for (const shopLayout::Offer& offer : layout::offers) {
        addOffer(offer, layout::package, "buyButton");
    }
    addImage("yellowline");
}

SceneBuyAd::SceneBuyAd(Game& owner, StorePurchaseFlow& flow) : SellingPage(owner, flow, sellingPages::sale) {
    namespace layout = shopLayout::sale;
    addImage("background");
    addBackButton(unchanging(file("cancel")), shopLayout::close);
    // Offers and button files are parallel lists matched by position: package 1 gets
    // largeBuyButton and package 3 smallBuyButton. `at` throws if an offer has no button to match,
    // so the two lists must grow together.
    for (std::size_t i = 0; i < layout::offers.size(); ++i) {
        addOffer(layout::offers.at(i), layout::package, layout::buttons.at(i));
    }
    addText(layout::percent, fmt::format("{}%", game.bonus.calculateSalePercent())).rotation =
        layout::percentAngle;
    addImage("yellowline");
}

} // namespace vellmoor
