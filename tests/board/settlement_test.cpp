/*
 * Follows a spin from its settlement through whatever comes after it: big-win overlay, level-up
 * panel, wheel, rating prompt and the next auto spin. The tests rig the windows first, start the
 * spin, and then step the clock to a settlement or an overlay while reading the saved record. A
 * spin of 50 from the starting 2000 coins leaves 1950, to which the expected wins are added. Much
 * of the care goes to overlays that close or get replaced while the wheel is still due.
 */
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

class SettlementTest : public testing::Test, public BoardFixture {
protected:
    SettlementTest() : BoardFixture(dirizoDudiWheel()) {}

    /// A player of level 3 who has played enough to be asked for a rating.
    void makeReviewDue() {
        settings().totalScore = 210;
        settings().tracking.totalSpinTimes = 30;
    }
};

TEST_F(SettlementTest, ASpinIsPaidByItsStakeAndNotByABetRaisedMeanwhile) {
    makeReviewDue();
    rig(windows::sixteenBets);
    tap("Spin");
    settings().totalBet = 500;
    waitForSettlement();

    // 2000 less the stake of 50 plus 800. The bet of 500 set during the spin would have paid ten
    // times as much.
    EXPECT_EQ(saved().totalAmount, 2750);
    EXPECT_NEAR(saved().totalScore, 210 + 100.0 / 152, 1e-9);
    // The 15 is the win of 16 bets less the one staked.
    EXPECT_NEAR(saved().tracking.painPoint, 100 + 15 * 0.5 * 3, 1e-9);
    EXPECT_EQ(overlay(), "SceneBonusMegaWinWithTotal");
    EXPECT_TRUE(litLights().contains("frameBig"));
    EXPECT_TRUE(waitForOverlay("SceneBonusReview"));
}

TEST_F(SettlementTest, TheWheelOpensAfterItsFanfareAndPaysByTheStake) {
    makeReviewDue();
    rig(windows::wheelAndSixteenBets);
    tap("Spin");
    settings().totalBet = 500;
    waitForSettlement();
    EXPECT_EQ(saved().totalAmount, 2750);

    // The draw has to be scripted before the wheel opens. At the stake's line bet of 10 the
    // segment pays 500.
    scriptDraws(1, 15, {2}); // Segment 4, worth 50 line bets.
    // The wheel opens on the 90th step, 3 seconds after the settlement; this stops one step short.
    step(89);
    EXPECT_EQ(overlay(), "") << "a trigger has no big-win overlay";
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_EQ(playing(3), "assets/sound/bonusStartSound.mp3");
    step();
    ASSERT_EQ(overlay(), "SceneMiniWheel");

    tap("wheel.png");
    ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpinTotalWin"));
    EXPECT_EQ(saved().totalAmount, 3250);
    EXPECT_NEAR(saved().tracking.painPoint, 122.5 + 9 * 0.66 * 3, 1e-9);
    EXPECT_THAT(buttons(), IsEmpty());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(saved().lastReviewSpinNumber, 0) << "nor a rating prompt";
}

TEST_F(SettlementTest, LevelUpCoinsCountAsTheSpinsWin) {
    // The spin adds 2, which takes the score past 100 and brings a new level.
    settings().totalScore = 99;
    rig(windows::nothing);
    spin();

    EXPECT_EQ(overlay(), "SceneBonusLevelClear");
    EXPECT_EQ(saved().totalAmount, 2050);
    EXPECT_EQ(saved().totalScore, 101);
    EXPECT_EQ(saved().totalVp, 4);
    // The window itself pays nothing, yet the 100 coins for the level keep the spin from counting
    // as a loss.
    EXPECT_EQ(saved().tracking.totalZeroWinSpin, 0);
    EXPECT_TRUE(litLights().contains("frameSmall"));
    EXPECT_THAT(shownLineImages(), IsEmpty());
    EXPECT_TRUE(waitUntilIdle(400ms)) << "the panel holds nothing up";
}

TEST_F(SettlementTest, LevelUpCoinsCanMakeABigWinThatReplacesThePanel) {
    settings().totalScore = 99;
    rig({{{9, 9, 9}, {5, 5, 5}, {9, 9, 9}}}); // 400, and 100 for the level
    spin();
    EXPECT_EQ(overlay(), "SceneBonusMegaWinWithTotal");
    EXPECT_TRUE(waitUntilIdle());
    // 2000 - 50 + 400 + 100.
    EXPECT_EQ(saved().totalAmount, 2450);
}

TEST_F(SettlementTest, AutoSpinWaitsForTheBigWinOverlayAndThenShowsItsLinesInFull) {
    makeReviewDue();
    rig(windows::sixteenBets);
    rig(windows::nothing);
    startAutoSpin();
    ASSERT_TRUE(waitForOverlay("SceneBonusMegaWinWithTotal"));
    EXPECT_THAT(log(), Contains("autospin timer id time left is 1500"));

    ASSERT_TRUE(waitForOverlay(""));
    EXPECT_EQ(settledSpins(), 1);
    // The 1500 ms for one line, 45 steps, start only when the overlay has gone; the next spin then
    // takes its usual 80.
    EXPECT_EQ(waitForSettlement(), 45 + 80);
    EXPECT_EQ(saved().lastReviewSpinNumber, 0) << "auto spin is never interrupted for a rating";
}

TEST_F(SettlementTest, TheRatingPromptFollowsTheBigWinOverlay) {
    makeReviewDue();
    rig(windows::sixteenBets);
    spin();
    wait(1s);
    ASSERT_EQ(overlay(), "SceneBonusMegaWinWithTotal");

    tap("0,0");
    step();
    EXPECT_EQ(overlay(), "SceneBonusReview");
}

TEST_F(SettlementTest, ALevelUpPanelThatClosesBeforeTheWheelLetsNoSpinRunUnderIt) {
    settings().totalScore = 99;
    rig(windows::nothing);
    rig(windows::wheel);
    startAutoSpin();
    waitForSettlement();
    // The second spin brings the wheel while the panel of the first is still open.
    waitForSettlement();
    ASSERT_EQ(overlay(), "SceneBonusLevelClear");

    // Closing the panel must not set auto spin going again, since the wheel is still due. The 20
    // seconds would be enough for several more spins.
    wait(20s);
    EXPECT_EQ(overlay(), "SceneMiniWheel");
    EXPECT_EQ(settledSpins(), 2);

    tap("wheel.png");
    ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpinTotalWin"));
    EXPECT_EQ(settledSpins(), 2);
    waitForSettlement();
}

TEST_F(SettlementTest, ACoinShowerThatClosesBeforeTheWheelLetsNoSpinRunUnderIt) {
    rig(windows::wheel);
    // Plenty of losing windows are ready, so a spin started by mistake would settle and raise the
    // count.
    rig(windows::nothing, 10);
    startAutoSpin();
    wait(1s);
    showOverlay("SceneBonusMegaWin");
    waitForSettlement();
    // The shower ends within 2 seconds of the settlement, before the 3 seconds of the fanfare are
    // over.
    ASSERT_TRUE(waitForOverlay("", 2s));

    wait(20s);
    EXPECT_EQ(overlay(), "SceneMiniWheel");
    EXPECT_EQ(settledSpins(), 1);

    tap("wheel.png");
    waitForSettlement();
    EXPECT_TRUE(stage().snapshot().isAutospin);
}

TEST_F(SettlementTest, PlayGoesOnAfterACoinShowerHasReplacedTheWheel) {
    rig(windows::wheel);
    spin();
    scriptDraws(1, 15, {1}); // Segment 2, worth 20 line bets.
    ASSERT_TRUE(waitForOverlay("SceneMiniWheel"));

    showOverlay("SceneBonusMegaWin");
    ASSERT_TRUE(waitUntilIdle());
    // Nobody tapped the wheel, but its 200 is still paid: 2000 - 50 + 200.
    EXPECT_EQ(saved().totalAmount, 2150);
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"Spin", "PlusBet", "Option"}));
}

TEST_F(SettlementTest, PlayGoesOnAfterAnOfferHasReplacedTheWheel) {
    rig(windows::wheel);
    spin();
    ASSERT_TRUE(waitForOverlay("SceneMiniWheel"));

    showOverlay("SceneBuyAd");
    wait(5s);
    // Unlike the coin shower, the offer does not go away by itself, and the board stays busy until
    // Back is tapped.
    EXPECT_FALSE(stage().isIdle());
    tap("Back");
    EXPECT_TRUE(waitUntilIdle());
}

} // namespace
} // namespace vellmoor
