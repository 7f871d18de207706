#include "platform/services/alerts.hpp"
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class FreeGamesTest : public testing::Test, public BoardFixture {
protected:
    FreeGamesTest() : BoardFixture(freeGameBoard()) {}

    /// Plays an auto-spun series of lost free games as far as the display time after its total: the chrome is
    /// live, and the next auto spin is still to start.
    void reachTheDisplayTimeAfterASeries() {
        rig(windows::wheelAndSixteenBets);
        rig(windows::nothing, 5);
        startAutoSpin();
        ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpinTotalWin"));
        ASSERT_TRUE(waitForOverlay(""));
        ASSERT_TRUE(game().chrome.isButtonEnabled());
    }
};

TEST_F(FreeGamesTest, ASeriesIsCreditedOnceAtItsEndByTheStakeOfItsTrigger) {
    rig(windows::wheelAndSixteenBets);
    rig(windows::twoBets, 3);
    spin();
    settings().totalBet = 5000;
    ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpin"));

    for (const char* counter : {"3/3", "2/3", "1/3"}) {
        EXPECT_THAT(texts(), Contains(counter));
        EXPECT_EQ(saved().totalAmount, 1950);
        EXPECT_EQ(playing(1), "assets/sound/freeSpinSound.mp3");
        EXPECT_THAT(buttons(), IsEmpty());
        waitForSettlement();
        EXPECT_TRUE(litLights().contains("frameSpecial"));
    }

    EXPECT_EQ(overlay(), "SceneBonusFreeSpinTotalWin");
    EXPECT_EQ(playing(1), "");
    ASSERT_TRUE(waitUntilIdle());
    const GameSettings record = saved();
    EXPECT_EQ(record.totalAmount, 3050);
    EXPECT_EQ(record.totalPiggyCoins, 125);
    EXPECT_EQ(record.totalScore, 1) << "not even the trigger earns level score";
    EXPECT_EQ(record.tracking.totalSpinTimes, 1);
    EXPECT_EQ(record.tracking.betAmount, 50);
    EXPECT_EQ(settledSpins(), 4);
}

TEST_F(FreeGamesTest, ABigFreeGameIsCelebratedAndTheSeriesGoesOn) {
    rig(windows::wheel);
    rig(windows::tenBets, 3);
    spin();
    waitForSettlement();
    EXPECT_EQ(overlay(), "SceneBonusMegaWinWithTotal");
    EXPECT_EQ(saved().totalAmount, 1950);

    waitForSettlement();
    waitForSettlement();
    EXPECT_EQ(overlay(), "SceneBonusFreeSpinTotalWin");
    EXPECT_EQ(saved().totalAmount, 3450);
}

TEST_F(FreeGamesTest, ATriggerWithinASeriesLengthensItAndKeepsItsTotal) {
    rig(windows::wheelAndSixteenBets, 2);
    rig(windows::nothing, 5);
    tap("Spin");
    ASSERT_TRUE(waitUntilIdle(120s));
    EXPECT_EQ(settledSpins(), 7);
    EXPECT_EQ(saved().totalAmount, 3550);
}

TEST_F(FreeGamesTest, ASeriesThatWinsNothingEndsWithoutAnOverlayOrTheLastOnesTotal) {
    rig(windows::wheelAndSixteenBets);
    rig(windows::nothing, 3);
    tap("Spin");
    ASSERT_TRUE(waitUntilIdle());

    rig(windows::wheel);
    rig(windows::nothing, 3);
    tap("Spin");
    ASSERT_TRUE(waitUntil([this] { return settledSpins() == 8; }));
    EXPECT_EQ(overlay(), "");
    EXPECT_TRUE(waitUntilIdle(100ms));
    EXPECT_EQ(saved().totalAmount, 2700);
}

TEST_F(FreeGamesTest, TheEndOfASeriesGivesTheButtonsBackAtOnce) {
    rig(windows::wheel);
    rig(windows::nothing, 3);
    tap("Spin");
    ASSERT_TRUE(waitUntil([this] { return settledSpins() == 3; }));
    EXPECT_THAT(buttons(), IsEmpty());
    waitForSettlement();
    EXPECT_THAT(buttons(), IsSupersetOf({"Spin", "PlusBet", "Menu"}))
        << "before the timer that a lost spin sets";
}

TEST_F(FreeGamesTest, AutoSpinOutlastsASeriesWhoseEndFreesTheButtonsTillTheNextSpin) {
    rig(windows::wheelAndSixteenBets);
    rig(windows::nothing, 5);
    startAutoSpin();
    waitForSettlement();

    ASSERT_TRUE(waitUntil([this] { return settledSpins() == 4; }));
    EXPECT_THAT(buttons(), IsEmpty()) << "under the total";
    ASSERT_TRUE(waitForOverlay(""));
    EXPECT_THAT(buttons(), IsSupersetOf({"PlusBet", "Menu"}));
    EXPECT_EQ(saved().totalAmount, 2750);

    waitForSettlement();
    EXPECT_EQ(saved().totalAmount, 2700) << "auto spin went on";
    EXPECT_THAT(buttons(), IsEmpty());
    tap("spinFontAutoSpin.png");
    EXPECT_TRUE(waitUntilIdle());
}

/// A page or an alert that the player opens from the chrome, and how they close it again.
struct Cover {
    const char* name;
    const char* opener;
    std::function<void(GameFixture&)> close;
};

TEST_F(FreeGamesTest, NothingPlaysUnderAPageOrAnAlertOpenedAsAnAutoSpunSeriesEnds) {
    const auto back = [](GameFixture& player) { player.tap("Back"); };
    const auto dismiss = [](GameFixture& player) {
        while (player.game().alerts.front() != nullptr) {
            player.pressAlert(1);
        }
    };
    for (const Cover& cover : {Cover{"options", "Option", back}, Cover{"coin shop", "BuyTopLarge", back},
                               Cover{"free-coins alert", "FreeCoins", dismiss}}) {
        SCOPED_TRACE(cover.name);
        ASSERT_NO_FATAL_FAILURE(reachTheDisplayTimeAfterASeries());

        tap(cover.opener);
        ASSERT_TRUE(game().isSceneCovered());
        const Coins balance = settings().totalAmount;
        const int spins = settledSpins();
        wait(10s);
        EXPECT_EQ(settings().totalAmount, balance);
        EXPECT_EQ(saved().totalAmount, balance);
        EXPECT_EQ(settledSpins(), spins);
        EXPECT_TRUE(game().isSceneCovered());

        cover.close(*this);
        ASSERT_FALSE(game().isSceneCovered());
        EXPECT_TRUE(waitUntil([this, balance] { return settings().totalAmount < balance; }, 3s))
            << "auto spin goes on";
        EXPECT_FALSE(game().chrome.isButtonEnabled());
        EXPECT_THAT(buttons(), IsEmpty()) << "only the auto-spin look of Spin takes a touch";
        EXPECT_TRUE(shows("spinFontAutoSpin.png"));
        waitForSettlement();
        waitForSettlement();
        EXPECT_FALSE(game().chrome.isButtonEnabled());
        EXPECT_TRUE(stage().snapshot().isAutospin);

        tap("spinFontAutoSpin.png");
        ASSERT_TRUE(waitUntilIdle());
    }
}

TEST_F(FreeGamesTest, APageOpenedJustAsTheNextAutoSpinFallsDueHoldsItBack) {
    // The same series twice: the first shows on which frame of the display time the next auto spin starts.
    ASSERT_NO_FATAL_FAILURE(reachTheDisplayTimeAfterASeries());
    const Coins balance = settings().totalAmount;
    int displayFrames = 0;
    for (; settings().totalAmount == balance; ++displayFrames) {
        ASSERT_LT(displayFrames, 10 * framePerSecond);
        step();
    }
    tap("spinFontAutoSpin.png");
    ASSERT_TRUE(waitUntilIdle());

    ASSERT_NO_FATAL_FAILURE(reachTheDisplayTimeAfterASeries());
    step(displayFrames - 1);
    const Coins before = settings().totalAmount;
    press("Option");
    release();
    ASSERT_EQ(overlay(), "SceneOption");
    wait(5s);
    EXPECT_EQ(settings().totalAmount, before);
}

} // namespace
} // namespace vellmoor
