#include "core/offers/utility_purchase.hpp"

#include "core/game.hpp"
#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

void UtilityPurchase::buyCoins(Coins coins, VipPoints vipPoints, std::string_view productId,
                               std::string_view pageTag) {
    game_.analytics.logPurchase(productId, pageTag);
    creditPurchase(coins, vipPoints);
    game_.overlayQueue.show(coinShower, coinShowerOptions());
}

void UtilityPurchase::buyPiggy(Coins coins, VipPoints vipPoints, std::string_view productId,
                               std::string_view pageTag) {
    Coins& bank = game_.gameSettings.totalPiggyCoins;
    bank = std::max<Coins>(0, bank - coins);
    buyCoins(coins, vipPoints, productId, pageTag);
}

void UtilityPurchase::buyWheel(VipPoints vipPoints, std::string_view productId, std::string_view pageTag,
                               const std::function<MenuWheelPrize()>& drawPrize) {
    game_.analytics.logPurchase(productId, pageTag);
    creditPurchase(0, vipPoints);
    MenuWheelPrize prize = drawPrize();
    // A wheel that opens at once hides the balance, and its Collect counts the prize up. One that waits for
    // a prize on screen would find the balance shown meanwhile, so the prize counts up now, as the Notice
    // tells of the purchase.
    prize.isCountedUp = game_.overlayQueue.isPrizeOnScreen();
    if (prize.isCountedUp) {
        game_.chrome.updateScore(prize.total());
    } else {
        game_.chrome.addScore(prize.total());
    }
    game_.overlayQueue.show("SceneMiniWheelMenuPay", {.params = OverlayParams{.menuWheelPrize = prize}});
}

void UtilityPurchase::creditPurchase(Coins coins, VipPoints vipPoints) {
    GameSettings& settings = game_.gameSettings;
    const Seconds now = game_.clock.now();
    settings.totalAmount += coins;
    settings.totalVp += vipPoints;
    settings.showReview = false;
    settings.menuBonusFastEndTime = now + GlobalVariable::menuBonusFastIntervalValidPeriod;
    settings.adTracking.thirdPartyNextShowTime = now + GlobalVariable::postPurchaseThirdPartyAdShowInterval;
    game_.record.save();
    game_.chrome.showCredit(coins);
    game_.ads.cancelFollowUpOffer();
}

} // namespace vellmoor
