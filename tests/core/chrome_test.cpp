/*
 * Checks the bars around a board through what a player sees and hears: texts, pictures, enabled
 * buttons and sound channels. The start-up tests build their own game on the loading page, while
 * the others start on an empty scene with 2,000 coins and a bet of 50. Settings are changed
 * directly and a step lets the display catch up, whereas taps and credits are checked in the saved
 * record.
 */
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Chrome : public testing::Test, public GameFixture {
protected:
    Chrome() : GameFixture({.scene = emptyScene}) {}

    UtilityInterface& chrome = game().chrome;
    Audio& audio = game().engine.audio;
};

TEST(StartUp, TheLoadingPageLeadsToTheFirstBoardUnderTheChrome) {
    GameFixture player({.scene = "SceneLoadingPage"});
    player.wait(200ms);
    EXPECT_EQ(player.scene(), "SceneLoadingPage");
    EXPECT_THAT(player.texts(), IsEmpty());
    player.wait(50ms);
    EXPECT_EQ(player.scene(), "SceneBoardDirizoDudiWheel");
    EXPECT_THAT(player.texts(), IsSupersetOf({"2,000", "50", "1", "1%"}));
    EXPECT_TRUE(player.logged("bootUp"));
}

TEST(StartUp, TheBoardOpensOnceThoughTheLoadingPagesFallbackTimeHasPassed) {
    GameFixture player({.scene = "SceneLoadingPage"});
    player.wait(250ms);
    ASSERT_EQ(player.scene(), "SceneBoardDirizoDudiWheel");
    // The address is kept because a second opening would create another scene of the same name,
    // which comparing names could not reveal.
    const Scene* board = player.game().scenes.scene();
    // Taking the log here keeps the first creation of the board out of the last check.
    player.takeLog();
    player.wait(3s);
    EXPECT_EQ(player.game().scenes.scene(), board);
    EXPECT_THAT(player.log(), Not(Contains("1: createScene event")));
}

TEST_F(Chrome, BetButtonsStayBetweenTheBoardsFloorAndTheLevelsCap) {
    const auto betAfter = [this](const char* button) {
        tap(button);
        return saved().totalBet;
    };
    EXPECT_EQ(betAfter("MinusBet"), 50);
    EXPECT_EQ(betAfter("PlusBet"), 100);
    EXPECT_EQ(betAfter("PlusBet"), 500);
    EXPECT_EQ(betAfter("PlusBet"), 500);

    // The cap allows more than the player owns, so MaxBet settles on 1,000, a bet the 2,000 coins
    // can cover. With 49 coins even the smallest bet is out of reach, and the bet stays as it is.
    settings().totalScore = 1000; // The cap is 5,000, but the balance 2,000.
    step();
    EXPECT_EQ(betAfter("MaxBet"), 1000);
    settings().totalAmount = 49;
    EXPECT_EQ(betAfter("MaxBet"), 1000);

    game().tempParameter.minBet = 500;
    EXPECT_EQ(betAfter("MinusBet"), 500);
    EXPECT_EQ(betAfter("MinusBet"), 500);
}

TEST_F(Chrome, ABetBelowTheBoardsMinimumIsRaisedAndSaved) {
    game().tempParameter.minBet = 500;
    step();
    EXPECT_EQ(saved().totalBet, 500);
    EXPECT_THAT(texts(), Contains("500"));
}

TEST_F(Chrome, StatusTextsAndBadgesFollowTheRecord) {
    EXPECT_FALSE(shows("sale.png"));
    EXPECT_FALSE(shows("piggyMaxout.png"));
    settings().totalAmount = 10'000'000'000;
    settings().totalBet = 1'000'000;
    settings().totalScore = 300;
    // Silver runs from 250 to 1,950 points, so 1,100 is (1,100 - 250) / 1,700 = 50% of the way,
    // with 850 to go. A score of 300 is the very end of level 3, hence 100%.
    settings().totalVp = 1100;
    settings().totalPiggyCoins = 110'500;
    chrome.showBonusObject();
    chrome.onOpenBuyPage();
    step();
    EXPECT_THAT(texts(),
                IsSupersetOf({"10.0B", "1.0M", "3", "100%", "120%", "50%", "VIP PTS to GOLD", "850"}));
    for (const char* shown : {"sale.png", "piggyMaxout.png", "vipSilver.png"}) {
        EXPECT_TRUE(shows(shown)) << shown;
    }
    EXPECT_FALSE(shows("vipBronze.png"));
}

TEST_F(Chrome, ACreditIsSavedAtOnceAndOnlyItsTextCounts) {
    settings().totalBet = 5000;
    chrome.updateScore(1050);
    EXPECT_EQ(saved().totalAmount, 3050);
    EXPECT_EQ(audio.playing(4), "assets/sound/winSoundShort.mp3");
    // At 30 frames a second, 3 frames show 2,300, 13 frames (433 ms) show 3,000, and the 14th (467
    // ms) passes the 450 ms at which the odd 50 coins are added.
    step(3);
    EXPECT_THAT(texts(), Contains("2,300"));
    step(10);
    EXPECT_THAT(texts(), Contains("3,000"));
    step(); // 10 steps of 45 ms
    EXPECT_THAT(texts(), Contains("3,050"));
}

TEST_F(Chrome, ASecondCountUpEndsTheFirstAndNeverRunsPastTheBalance) {
    chrome.updateScore(1000);
    wait(1s);
    chrome.updateScore(10);
    wait(400ms);
    EXPECT_THAT(texts(), Contains("3,010"));
    // Had the first count survived, it would go on changing the text during these five seconds.
    wait(5s);
    EXPECT_THAT(texts(), Contains("3,010"));
}

TEST_F(Chrome, TheLastWinCountsSilentlyFromZeroAndAloudWithinASeries) {
    chrome.updateLastWin(40, true);
    EXPECT_FALSE(audio.isPlaying(6));
    wait(2s);
    chrome.updateLastWin(140, false);
    EXPECT_EQ(audio.playing(6), "assets/sound/winSound.mp3");
    step(9);
    EXPECT_EQ(std::ranges::count(texts(), "50"), 2); // The bet, and 40 + 10 steps.

    chrome.hideStageObject();
    // Finalizing while the bar is hidden must stop the sound and settle the amount without making
    // the text visible; it appears when the bar returns.
    chrome.finalizeLastWin();
    EXPECT_FALSE(audio.isPlaying(6));
    EXPECT_THAT(texts(), Not(Contains("140")));
    chrome.showStageObject();
    EXPECT_THAT(texts(), Contains("140"));
}

TEST_F(Chrome, ShowingTheBottomBarLeavesDisabledButtonsDisabled) {
    chrome.disableAllButton();
    // Disabling twice and enabling once must bring the buttons back, so the calls are not counted
    // in pairs.
    chrome.disableAllButton();
    chrome.hideStageObject();
    chrome.showStageObject();
    EXPECT_THAT(buttons(), IsEmpty());
    chrome.enableAllButton();
    EXPECT_THAT(buttons(),
                testing::UnorderedElementsAre("BuyTopLarge", "Option", "Piggy", "Vip", "PayTable", "MinusBet",
                                              "PlusBet", "MaxBet", "BuyBottom", "FreeCoins", "Menu"));
}

TEST_F(Chrome, BuyBottomLooksAtRestAfterACancelledTouch) {
    press("BuyBottom");
    EXPECT_TRUE(shows("buyBottomFontClick.png"));
    // Sliding off before the release cancels the touch: the picture returns to rest and no page
    // opens.
    slide("0,0");
    release();
    EXPECT_FALSE(shows("buyBottomFontClick.png"));
    EXPECT_TRUE(shows("buyBottomFont.png"));
    EXPECT_EQ(overlay(), "");
}

} // namespace
} // namespace vellmoor
