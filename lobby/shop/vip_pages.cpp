/*
 * Builds the pages around the VIP tiers: a full offer, an information page and a small banner.
 * Each constructor reads the player's tier and the fitting package from the bonus state and adds
 * its parts from back to front, so a page does not follow later changes. The full offer and the
 * information page open each other by scene name, and purchases go through the base class to the
 * shared flow.
 */
#include "lobby/shop/vip_pages.hpp"

#include "core/utility_basic.hpp"

#include <cctype>

namespace vellmoor {
namespace {

// Tier 1 is where the ladder's loops begin, so a player on it is invited to join and one above it
// to upgrade.
bool isJoin(const UtilityBonus& bonus) {
    return bonus.getVipLevelIndex() == 1;
}

} // namespace

std::string vipBadgeName(int tier) {
    std::string name(GlobalVariable::vip(tier).name);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

// Rounding matters here: 1.15 less 1, times 100, comes out just under 15 in binary floating point,
// so cutting off the fraction would show +14% where this shows +15%.
std::string gainText(double multiplier) {
    return fmt::format("+{}%", roundHalfUp((multiplier - 1) * 100));
}

SceneBuyAdVip::SceneBuyAdVip(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::vip) {
    namespace layout = shopLayout::vipOffer;
    const PackageRow package = row(game.bonus.calculateGetVipUpgradeBuyIndex());
    const VipTier& nextTier = GlobalVariable::vip(game.bonus.getNextVipIndex());

    addImage("background");
    addImage("text");
    // The toss is made anew for each page and decides only whether this picture appears; the
    // package and its price are already chosen.
    if (game.random.tossCoin()) {
        addImage("limitedTime");
    }
    addImage(isJoin(game.bonus) ? "joinHeader" : "upgradeHeader");
    addBuyButton(package, isJoin(game.bonus) ? "joinNowButton" : "upgradeNowButton", layout::button);
    addText(layout::percent, gainText(nextTier.coinsMultiplier), layout::gains[0]);
    addText(layout::percent, gainText(nextTier.menuBonusMultiplier), layout::gains[1]);
    addText(layout::percent, gainText(nextTier.menuBonusMultiplier), layout::gains[2]);
    addText(layout::coins, "+" + UtilityBasic::PrintNumber2(package.coins));
    addText(layout::price, "ONLY " + priceText(package.product.price));
    addBackButton(unchanging(file("cancel")), shopLayout::close);
    addRoundButton("MoreInfo", unchanging(file("moreInfo")), layout::moreInfo,
                   [this] { game.scenes.showOverlay("SceneBuyAdVipInfo"); });
}

SceneBuyAdVipInfo::SceneBuyAdVipInfo(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::vipInfo) {
    namespace layout = shopLayout::vipInfo;
    const PackageRow package = row(game.bonus.calculateGetVipUpgradeBuyIndex());
    const int tier = game.bonus.getVipLevelIndex();
    const bool canUpgrade = game.bonus.checkVipUpgradeBuyIndex();
    // Wraps a button's action so that it runs only if a package reaches the next tier, and the
    // coin shop opens otherwise. The flag and the action are captured by value, since the button
    // calls the wrapper after the constructor has returned.
    const auto orCoinShop = [this, canUpgrade](auto action) {
        return [this, canUpgrade, action] { canUpgrade ? action() : game.chrome.openBuyCoinsPage(); };
    };

    addImage("background");
    // Both loops visit every tier, but addTierImage draws only for the player's own, so they add
    // one badge and one cover, the latter at that tier's rung.
    for (int each = 1; each <= GlobalVariable::topVipTier; ++each) {
        addTierImage(vipBadgeName(each), layout::badge, each);
    }
    for (int each = 1; each <= GlobalVariable::topVipTier; ++each) {
        addTierImage("cover", layout::rung(each), each);
    }
    if (tier < GlobalVariable::topVipTier) {
        addImage("diamondText");
    }
    // Made with addButton and not addBuyButton, because its tap may lead to the coin shop. The id
    // is still the package's index.
    addButton(std::to_string(package.index), "upgradeButton", layout::button,
              orCoinShop([this, package] { buy(package); }));
    addProgressBar(tier);
    addRoundButton("Back", unchanging(file("cancel")), shopLayout::close,
                   orCoinShop([this] { backToOffer(); }));
}

void SceneBuyAdVipInfo::addTierImage(std::string_view name, DesignPoint location, int tier) {
    const int playersTier = game.bonus.getVipLevelIndex();
    game.console.print("{} {}", GlobalVariable::vip(tier).name, GlobalVariable::vip(playersTier).name);
    if (tier == playersTier) {
        addImage(name, {.location = location});
    }
}

void SceneBuyAdVipInfo::addProgressBar(int tier) {
    namespace layout = shopLayout::vipInfo;
    const double ratio = game.bonus.calculateVipRatio(tier);
    // The fill is anchored on its left and grows to the right: a ratio of 0.25 leaves a quarter of
    // its width and the text reads 25%. Multiplying keeps the scale that the picture already has.
    addImage("barFill", {.location = {layout::bar.x, layout::bar.center().y}, .align = Align::Left}).xScale *=
        ratio;
    addShadowedText(layout::percent, fmt::format("{}%", roundHalfUp(ratio * 100)));
    // The top tier has no next one to count points towards, so it shows the percentage alone.
    if (tier < GlobalVariable::topVipTier) {
        addShadowedText(layout::points,
                        fmt::format("{}/{}",
                                    UtilityBasic::comma(game.bonus.calculateCurrentVpFromLevel(tier)),
                                    UtilityBasic::comma(UtilityBonus::calculateVipTotalToNextLevel(tier))));
    }
}

// Leads back to the offer, unlike onBackPress, which would close the page and let the queued offer
// follow.
void SceneBuyAdVipInfo::backToOffer() {
    game.scenes.showOverlay("SceneBuyAdVip");
    game.analytics.logAdPageClose(sellingPages::vipInfo.pageTag);
}

SceneBuyAdVipSmall::SceneBuyAdVipSmall(Game& owner, StorePurchaseFlow& flow)
    : SellingPage(owner, flow, sellingPages::vipSmall) {
    namespace layout = shopLayout::banner;
    // Turns a picture's resolution into its scale: at 4 pixels per design unit it is a quarter of
    // the full scale.
    const auto scaleOf = [this](double pixelsPerUnit) {
        return game.design.fullScale() * (1 / pixelsPerUnit);
    };
    const ImageProperty layer{.location = layout::centre, .scale = scaleOf(layout::vipPixelsPerUnit)};

    // Added before the main background, so it lies beneath it.
    if (game.random.tossCoin()) {
        addImage("background1", layer);
    }
    addImage("background", layer);
    addImage(isJoin(game.bonus) ? "joinText" : "upgradeText", layer);
    Button& button = addBuyButton(row(game.bonus.calculateGetVipUpgradeBuyIndex()),
                                  isJoin(game.bonus) ? "joinButton" : "upgradeButton", layout::button);
    // The button's picture has a resolution of its own, so it is scaled apart from the layers.
    UtilityImage::setScale(button, scaleOf(layout::vipButtonPixelsPerUnit));
    // This picture comes from the piggy banner's folder, so file(), which looks in the page's own,
    // does not serve here.
    addBackButton(unchanging(fmt::format("{}cancel.png", sellingPages::piggySmall.folder)), layout::close);
}

} // namespace vellmoor
