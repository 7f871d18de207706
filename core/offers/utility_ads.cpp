/*
 * Paces ads by next-show times kept in the player's record: a check compares the clock with one,
 * and showing the ad moves it on by a fixed interval and saves. Network ads come from the first
 * network that has one loaded. Follow-up offers instead pass through a single timer, paused as
 * soon as it is set; once `resumeFollowUpOffer` lets it run, the offer's page opens and its time
 * moves.
 */
#include "core/offers/utility_ads.hpp"

#include "core/chrome/utility_interface.hpp"
#include "core/economy/utility_bonus.hpp"
#include "core/overlay/overlay_queue.hpp"
#include "core/utility_basic.hpp"
#include "platform/services/ad_network.hpp"

namespace vellmoor {
namespace {

using namespace GlobalVariable;

// The comparison is strict, so a piggy bank worth exactly this much is not offered.
constexpr double piggyWorthOffering = 8; ///< dollars

struct Placement {
    AdNetwork& network;
    AdPlacement type;
};

/// Shows the first of the placements that is loaded, and gives its network.
const AdNetwork* showFirstLoaded(std::initializer_list<Placement> placements, const Console& console) {
    console.print("Checking for third party ad");
    // The order of the list is the order of preference; later networks are not asked once one has
    // shown.
    for (const auto& [network, type] : placements) {
        if (network.isLoaded(type)) {
            network.show(type);
            return &network;
        }
    }
    // Null tells the caller that no ad ran, so it leaves the next-show time alone and can try
    // again.
    return nullptr;
}

} // namespace

UtilityAds::UtilityAds(const Platform& platform, std::string rewardedAdUnitId, PlayerRecord& record,
                       const UtilityBonus& bonus, UtilityInterface& chrome, OverlayQueue& overlays)
    : platform_(platform), rewardedAdUnitId_(std::move(rewardedAdUnitId)), record_(record),
      times_(record->adTracking), bonus_(bonus), chrome_(chrome), overlays_(overlays),
      scope_(platform.engine.scheduler) {}

// `nextShowTime` must be a field of `times_`, which lies in the record, or the save would not keep
// it. A sale page opened at second 1,000 is due again from 1,300.
void UtilityAds::schedule(Seconds& nextShowTime, Seconds interval) {
    nextShowTime = platform_.clock.now() + interval;
    record_.save();
}

void UtilityAds::showAdSale() {
    schedule(times_.saleNextShowTime, bigAdShowInterval);
    overlays_.show("SceneBuyAd");
}

void UtilityAds::showAdPiggy() {
    schedule(times_.piggyNextShowTime, bigAdShowInterval);
    overlays_.show("SceneBuyAdPiggy");
}

void UtilityAds::showAdPiggySmall() {
    schedule(times_.piggySmallNextShowTime, smallAdShowInterval);
    overlays_.show("SceneBuyAdPiggySmall", {.isModal = false});
}

void UtilityAds::showAdVip() {
    schedule(times_.vipNextShowTime, bigAdShowInterval);
    overlays_.show("SceneBuyAdVip");
}

void UtilityAds::showAdWheel() {
    schedule(times_.wheelNextShowTime, bigAdShowInterval);
    overlays_.show("SceneBuyAdWheel");
}

void UtilityAds::showBonusReview() const {
    overlays_.show("SceneBonusReview");
}

void UtilityAds::showBonusDaily() const {
    overlays_.show("SceneBonusDaily");
}

bool UtilityAds::shouldShowPiggy() const {
    return bonus_.calculatePiggySaleAmount() > piggyWorthOffering;
}

bool UtilityAds::shouldShowThirdParty() const {
    return isDue(times_.thirdPartyNextShowTime);
}

bool UtilityAds::isPiggySmallDue() const {
    return shouldShowPiggy() && isDue(times_.piggySmallNextShowTime);
}

bool UtilityAds::showThirdPartyAd() const {
    const AdNetworks& networks = platform_.adNetworks;
    return showFirstLoaded({{networks.video, AdPlacement::Video},
                            {networks.rewarded, AdPlacement::Interstitial},
                            {networks.interstitial, AdPlacement::Interstitial}},
                           platform_.engine.console) != nullptr;
}

bool UtilityAds::showFreeCoinsAd() const {
    constexpr AdPlacement video = AdPlacement::RewardedVideo;
    const AdNetworks& networks = platform_.adNetworks;
    const AdNetwork* shown =
        showFirstLoaded({{networks.video, video}, {networks.rewarded, video}, {networks.interstitial, video}},
                        platform_.engine.console);
    // Asks the rewarded network for its next video, as the one it had loaded is now used.
    if (shown == &networks.rewarded) {
        networks.rewarded.load(video, rewardedAdUnitId_);
    }
    return shown != nullptr;
}

void UtilityAds::createStageInterstitial() {
    // With an ad due but none loaded, the time stays put: this board may get the piggy banner, and
    // the next one tries the networks again.
    if (shouldShowThirdParty() && showThirdPartyAd()) {
        schedule(times_.thirdPartyNextShowTime, thirdPartyAdShowInterval);
    } else if (isPiggySmallDue()) {
        showAdPiggySmall();
    }
}

void UtilityAds::createFreeCoinsInterstitial() {
    if (isDue(times_.freeCoinsNextShowTime) && showFreeCoinsAd()) {
        // Credited before `schedule`, whose save then stores the coins and the new time together.
        record_->totalAmount += freeCoinsAdBonus;
        schedule(times_.freeCoinsNextShowTime, freeCoinsAdShowInterval);
        platform_.alerts.show(
            {"Free Coins Added",
             fmt::format("{} free coins have been added to your balance.", freeCoinsAdBonus)});
    } else if (platform_.clock.now() > times_.freeCoinsNextShowTime) {
        // Reached only past the due time, so no video was loaded. A request before that time
        // passes without an alert.
        platform_.alerts.show({"Free Coins Unavailable Right Now", "Please try again soon."});
    }
}

void UtilityAds::createOutOfCreditInterstitial() {
    chrome_.openBuyOutOfCreditPage();
    // Queued without asking whether the piggy offer is due or worth showing, unlike the exits
    // below.
    queueFollowUpOffer(&UtilityAds::showAdPiggy);
    // Without the pause the timer would run out after 3 ms and open the offer while the page is
    // still in front.
    showAdTimerId_.pause();
}

void UtilityAds::createBuyExitInterstitial() {
    pickDueOffer();
    showAdTimerId_.pause();
}

void UtilityAds::createReviewExitInterstitial() {
    // A draw of 50 or less tries the large offers and stops there even if none is due; 51 and up
    // considers only the small banner.
    if (platform_.random(1, 100) <= 50) {
        pickDueOffer();
    } else if (isPiggySmallDue()) {
        queueFollowUpOffer(&UtilityAds::showAdPiggySmall);
    }
    showAdTimerId_.pause();
}

void UtilityAds::pickDueOffer() {
    std::vector<Offer> due;
    if (shouldShowPiggy() && isDue(times_.piggyNextShowTime)) {
        due.push_back({"piggy", &UtilityAds::showAdPiggy});
    }
    if (isDue(times_.saleNextShowTime)) {
        due.push_back({"sale", &UtilityAds::showAdSale});
    }
    // With nothing due there is no pick, and an offer queued earlier stays queued.
    if (const auto offer = UtilityBasic::randomSelectFromArray(due, platform_.random)) {
        platform_.engine.console.print("{}", offer->kind);
        queueFollowUpOffer(offer->show);
    }
}

void UtilityAds::queueFollowUpOffer(void (UtilityAds::*show)()) {
    // Dropping the earlier timer keeps it to one offer. The dropped one has not moved its
    // next-show time, so it remains due.
    showAdTimerId_.cancel();
    showAdTimerId_ = scope_.after(3ms, [this, show] { (this->*show)(); });
}

} // namespace vellmoor
