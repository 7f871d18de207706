/*
 * Plays whole series of free games with scripted outcomes and checks the balance, overlays,
 * buttons and auto spin around them. A test queues reel windows with rig(), trigger first, starts
 * a spin, and lets game time run until a spin settles, an overlay shows or the board is idle.
 * Expected balances follow from a start of 2,000 coins and a stake of 50, so a first series runs
 * at 1,950 until its total is credited. The later tests cover the board with a page or an alert
 * and check that no auto spin starts beneath it.
 */
#include "app/app.hpp"
#include "platform/services/alerts.hpp"
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// GoogleTest builds a new object for each test, so a test begins with its own game and board. The
// expected balances depend on that fresh start.
class FreeGamesTest : public testing::Test, public BoardFixture {
protected:
    FreeGamesTest() : BoardFixture(freeGameBoard()) {}

    /// Plays an auto-spun series of lost free games as far as the display time after its total: the chrome is
    /// live, and the next auto spin is still to start.
    void reachTheDisplayTimeAfterASeries() {
        rig(windows::wheelAndSixteenBets);
        // The series takes three of these five losing windows; the other two are for the auto
        // spins that follow it, so that they lose as well and the balance falls by plain stakes.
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
    // The stake is raised a hundredfold once the trigger is under way. If the series used the
    // current stake, two bets would pay 10,000 instead of 100.
    settings().totalBet = 5000;
    ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpin"));

    for (const char* counter : {"3/3", "2/3", "1/3"}) {
        EXPECT_THAT(texts(), Contains(counter));
        // The wins gather in the series and stay out of the saved balance until it ends, so this
        // value must not move from one free game to the next.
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
    // 1,950 left after the stake, plus 16 x 50 for the trigger and 3 x 2 x 50 for the free games,
    // makes 3,050.
    EXPECT_EQ(record.totalAmount, 3050);
    EXPECT_EQ(record.totalPiggyCoins, 125);
    EXPECT_EQ(record.totalScore, 1) << "not even the trigger earns level score";
    // Free games settle like spins but are not tracked as spins or bets: four results settle, yet
    // the record holds one spin and one stake of 50.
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
    // The win of 10 x 50 is celebrated before it is credited; it joins the balance with the rest
    // of the total.
    EXPECT_EQ(saved().totalAmount, 1950);

    waitForSettlement();
    waitForSettlement();
    EXPECT_EQ(overlay(), "SceneBonusFreeSpinTotalWin");
    // 1,950 + 3 x 500. The trigger itself pays nothing here.
    EXPECT_EQ(saved().totalAmount, 3450);
}

TEST_F(FreeGamesTest, ATriggerWithinASeriesLengthensItAndKeepsItsTotal) {
    // The second copy falls on the first free game, so the series is triggered again from within.
    rig(windows::wheelAndSixteenBets, 2);
    rig(windows::nothing, 5);
    tap("Spin");
    ASSERT_TRUE(waitUntilIdle(120s));
    // One paid spin, three free games and three more from the second trigger. The seven rigged
    // windows cover exactly these.
    EXPECT_EQ(settledSpins(), 7);
    // Both triggers pay 16 x 50, the first one's win surviving the second: 1,950 + 1,600.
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
    // Four results come from each series, its trigger included, so the eighth is the last free
    // game of the second one.
    ASSERT_TRUE(waitUntil([this] { return settledSpins() == 8; }));
    EXPECT_EQ(overlay(), "");
    // The short limit is part of the check: a total shown in an overlay would keep the board busy
    // for longer.
    EXPECT_TRUE(waitUntilIdle(100ms));
    // The first series leaves 1,950 + 800 = 2,750. The second costs its stake of 50 and adds
    // nothing; a leftover total would add 800 again.
    EXPECT_EQ(saved().totalAmount, 2700);
}

TEST_F(FreeGamesTest, TheEndOfASeriesGivesTheButtonsBackAtOnce) {
    rig(windows::wheel);
    rig(windows::nothing, 3);
    tap("Spin");
    // The trigger and two free games have settled, so one free game is still to come and the
    // buttons must stay locked.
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
    // The stake of the next auto spin brings 2,750 down to 2,700, which shows that a paid spin was
    // played and not another free game.
    EXPECT_EQ(saved().totalAmount, 2700) << "auto spin went on";
    EXPECT_THAT(buttons(), IsEmpty());
    tap("spinFontAutoSpin.png");
    EXPECT_TRUE(waitUntilIdle());
}

/// A page or an alert that the player opens from the chrome, what it puts on top, and how they close it.
struct Cover {
    const char* name;
    const char* opener;
    /// The page's name, or the front alert's title.
    const char* shows;
    // Undoes what the opener did. It must leave the scene uncovered, or the board stays held and
    // the checks after it fail.
    std::function<void(GameFixture&)> close;
};

void closePage(GameFixture& player) {
    player.tap("Back");
}

void dismissAlerts(GameFixture& player) {
    // Dismissing one alert can bring another to the front, so this goes on until none is left.
    while (player.game().alerts.front() != nullptr) {
        player.pressAlert(1);
    }
}

/// The front alert's title, or else the page's name.
std::string topCover(const GameFixture& player) {
    // An alert lies above any page, so it is asked for first; the overlay's name alone would miss
    // it.
    const Alert* alert = player.game().alerts.front();
    return alert != nullptr ? alert->title : player.overlay();
}

// Free Coins plays the placeholder video, which is an alert, and then adds 100 coins.
const Cover options{"options", "Option", "SceneOption", closePage};
const Cover freeCoinsAlert{"free-coins alert", "FreeCoins", "Advertisement", dismissAlerts};

TEST_F(FreeGamesTest, NothingPlaysUnderAPageOrAnAlertOpenedAsAnAutoSpunSeriesEnds) {
    for (const Cover& cover :
         {options, Cover{"coin shop", "BuyTopLarge", "SceneBuyCoins", closePage}, freeCoinsAlert}) {
        SCOPED_TRACE(cover.name);
        // A failed ASSERT in the helper leaves just the helper. This wrapper ends the test too,
        // instead of letting it go on from a wrong state.
        ASSERT_NO_FATAL_FAILURE(reachTheDisplayTimeAfterASeries());

        tap(cover.opener);
        ASSERT_TRUE(game().isSceneCovered());
        ASSERT_EQ(topCover(*this), cover.shows);
        // Read after the cover has opened, so that a change made by opening it is not taken for
        // play beneath it.
        const Coins balance = settings().totalAmount;
        const int spins = settledSpins();
        wait(10s);
        EXPECT_EQ(settings().totalAmount, balance);
        EXPECT_EQ(saved().totalAmount, balance);
        EXPECT_EQ(settledSpins(), spins);
        EXPECT_TRUE(game().isSceneCovered());

        cover.close(*this);
        ASSERT_FALSE(game().isSceneCovered());
        // A spin takes its stake as it starts, so a falling balance is the first sign that auto
        // spin has resumed.
        EXPECT_TRUE(waitUntil([this, balance] { return settings().totalAmount < balance; }, 3s))
            << "auto spin goes on";
        EXPECT_FALSE(game().chrome.isButtonEnabled());
        EXPECT_THAT(buttons(), IsEmpty()) << "only the auto-spin look of Spin takes a touch";
        EXPECT_TRUE(shows("spinFontAutoSpin.png"));
        // Two spins must settle, to show that auto spin keeps going and did not just finish one
        // spin that was waiting.
        waitForSettlement();
        waitForSettlement();
        EXPECT_FALSE(game().chrome.isButtonEnabled());
        EXPECT_TRUE(stage().snapshot().isAutospin);

        tap("spinFontAutoSpin.png");
        ASSERT_TRUE(waitUntilIdle());
    }
}

TEST_F(FreeGamesTest, APageOrAnAlertOpenedJustAsTheNextAutoSpinFallsDueHoldsItBack) {
    // A series first shows on which frame of the display time the next auto spin starts. The cover then opens
    // through a touch on the frame before, so that the spin's timer falls due in the very next step.
    ASSERT_NO_FATAL_FAILURE(reachTheDisplayTimeAfterASeries());
    const Coins balance = settings().totalAmount;
    int displayFrames = 0;
    // Counts the steps up to and including the one that takes the stake. If that is the 60th,
    // displayFrames is 60 and the rounds below step 59 frames before they touch the opener. The
    // limit inside ends the test if no spin ever starts.
    for (; settings().totalAmount == balance; ++displayFrames) {
        ASSERT_LT(displayFrames, 10 * framePerSecond);
        step();
    }
    tap("spinFontAutoSpin.png");
    ASSERT_TRUE(waitUntilIdle());

    for (const Cover& cover : {options, freeCoinsAlert}) {
        SCOPED_TRACE(cover.name);
        ASSERT_NO_FATAL_FAILURE(reachTheDisplayTimeAfterASeries());
        step(displayFrames - 1);
        press(cover.opener);
        release();
        ASSERT_EQ(topCover(*this), cover.shows);
        const Coins before = settings().totalAmount;
        wait(5s);
        EXPECT_EQ(settings().totalAmount, before);
        EXPECT_EQ(saved().totalAmount, before);

        cover.close(*this);
        EXPECT_TRUE(waitUntil([this, before] { return settings().totalAmount < before; }, 3s))
            << "auto spin goes on";
        tap("spinFontAutoSpin.png");
        ASSERT_TRUE(waitUntilIdle());
    }
}

TEST_F(FreeGamesTest, ACoinShowerThatClosesUnderItsNoticeLeavesAutoSpinHeldTillTheNoticeIsDismissed) {
    // 2,500 coins, confirmed four seconds later: in the display time after the first auto spin.
    app().store.answerWith({TransactionState::Purchased, 4s});
    tap("BuyTopLarge");
    wait(1100ms);
    tap("6");
    tap("Back");
    rig(windows::nothing, 5);
    startAutoSpin();

    ASSERT_TRUE(waitForOverlay("SceneBonusMegaWin"));
    ASSERT_EQ(settledSpins(), 1);
    ASSERT_EQ(settings().totalAmount, 4450) << "2,000 less one stake of 50, and the 2,500 bought";
    const Alert* notice = game().alerts.front();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "Notice");
    EXPECT_EQ(notice->message, "Transaction successful! Your purchase has been added to your balance.");

    // The shower's own timer closes it, and its close resumes the board beneath the Notice.
    ASSERT_TRUE(waitForOverlay("", 5100ms));
    // Closing the shower alone must not free the board: the Notice still covers it, so the balance
    // and the count of settled spins have to stand still for the next ten seconds.
    ASSERT_NE(game().alerts.front(), nullptr);
    wait(10s);
    EXPECT_EQ(settings().totalAmount, 4450);
    EXPECT_EQ(saved().totalAmount, 4450);
    EXPECT_EQ(settledSpins(), 1);
    EXPECT_NE(game().alerts.front(), nullptr);

    pressAlert(1);
    waitForSettlement();
    // One more lost stake: 4,450 - 50.
    EXPECT_EQ(saved().totalAmount, 4400) << "auto spin goes on";
    EXPECT_TRUE(stage().snapshot().isAutospin);
    tap("spinFontAutoSpin.png");
    EXPECT_TRUE(waitUntilIdle());
}

} // namespace
} // namespace vellmoor
