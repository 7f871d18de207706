/*
 * Drives the ad calls on an empty scene and checks what each leaves behind: alerts, paid coins, an
 * overlay or a queued offer. A test first sets the clock, the piggy balance or scripted draws,
 * then makes the call. closeAlerts empties the alert queue so that the next check sees new alerts
 * alone, and followUp closes the page in front before it lets a queued offer open.
 */
#include "app/app.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public testing::Test, public GameFixture {
protected:
    Ads() : GameFixture({.scene = emptyScene}) {}

    std::vector<std::string> closeAlerts() {
        std::vector<std::string> titles;
        // The title is copied before the press, because the loop can end only if pressing takes
        // this alert off the queue.
        while (const Alert* alert = game().alerts.front()) {
            titles.push_back(alert->title);
            pressAlert(1);
        }
        return titles;
    }

    /// What opens when the page in front lets the queued offer go.
    std::string followUp() {
        game().scenes.hideOverlay();
        wait(1s);
        EXPECT_EQ(overlay(), "");
        ads.resumeFollowUpOffer();
        step();
        return overlay();
    }

    UtilityAds& ads = game().ads;
};

TEST_F(Ads, FreeCoinsArePaidAtMostOnceInTenSeconds) {
    tap("FreeCoins");
    EXPECT_EQ(saved().totalAmount, 2100);
    EXPECT_THAT(closeAlerts(), ElementsAre("Advertisement", "Free Coins Added"));
    // 9 + 1 seconds reach the limit of ten, so the second tap pays nothing and the third does:
    // 2,000, 2,100, 2,200.
    jumpClock(9);
    tap("FreeCoins");
    EXPECT_THAT(closeAlerts(), IsEmpty());
    jumpClock(1);
    tap("FreeCoins");
    EXPECT_EQ(saved().totalAmount, 2200);
}

TEST_F(Ads, WithoutALoadedVideoNothingIsPaid) {
    PlaceholderAdNetwork empty("Empty", {}, game().alerts);
    UtilityAds offline({game().engine,
                        game().random,
                        game().clock,
                        app().storage,
                        game().alerts,
                        game().links,
                        app().analytics,
                        {empty, empty, empty}},
                       "unit", game().record, game().bonus, game().chrome, game().overlayQueue);
    jumpClock(1);
    offline.createFreeCoinsInterstitial();
    EXPECT_THAT(closeAlerts(), ElementsAre("Free Coins Unavailable Right Now"));
    EXPECT_EQ(settings().totalAmount, 2000);
}

TEST_F(Ads, ABoardShowsANetworkAdWhenDueOrElseTheBannerOfAWellFilledPiggy) {
    settings().totalPiggyCoins = 7999;
    jumpClock(900);
    ads.createStageInterstitial();
    EXPECT_EQ(overlay(), "");

    settings().totalPiggyCoins = 8000;
    // 900 + 2,700 seconds complete the first hour, in which network ads are held back; the next
    // one is then due 1,800 seconds later.
    jumpClock(2700);
    ads.createStageInterstitial();
    EXPECT_THAT(closeAlerts(), ElementsAre("Advertisement"));
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(saved().adTracking.thirdPartyNextShowTime, now() + 1800);

    ads.createStageInterstitial();
    EXPECT_THAT(closeAlerts(), IsEmpty());
    EXPECT_EQ(overlay(), "SceneBuyAdPiggySmall");
}

TEST_F(Ads, OneDueOfferWaitsForThePageInFrontAndThenRests) {
    ads.createBuyExitInterstitial();
    EXPECT_EQ(followUp(), "");

    jumpClock(900);
    settings().totalPiggyCoins = 8000;
    scriptDraws(1, 19, {9});
    // The clock does not jump between rounds, so an offer that has been shown is resting in the
    // next one, and the third round finds none left.
    for (const char* expected : {"SceneBuyAdPiggy", "SceneBuyAd", ""}) {
        ads.createBuyExitInterstitial();
        EXPECT_EQ(followUp(), expected);
    }

    scriptDraws(1, 100, {51});
    ads.createReviewExitInterstitial();
    EXPECT_EQ(followUp(), "SceneBuyAdPiggySmall");
}

TEST_F(Ads, RunningOutOfCreditAlwaysQueuesThePiggyOfferUnlessItIsCancelled) {
    // Neither the clock nor the piggy balance is raised here, so this offer does not depend on the
    // conditions that the exit offers need.
    ads.createOutOfCreditInterstitial();
    EXPECT_EQ(overlay(), "SceneBuyOutOfCredit");
    EXPECT_EQ(followUp(), "SceneBuyAdPiggy");

    ads.createOutOfCreditInterstitial();
    ads.cancelFollowUpOffer();
    EXPECT_EQ(followUp(), "");
}

} // namespace
} // namespace vellmoor
