/*
 * Plays the bonus overlays in a fixture that steps the game by frames, and checks when they close,
 * what they show and what they pay. Two things recur throughout: the chrome, whose buttons and
 * bars an overlay may change and must put back, and the count of resumes, which tells how often
 * the board was let go on. Most timings are exact frame counts at 30 frames a second, so a change
 * of one frame in an overlay's timing fails here.
 */
#include "board/bonus/coin_shower.hpp"
#include "core/overlay/game_overlay.hpp"
#include "platform/services/alerts.hpp"
#include "tests/support/overlay_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* bigWin = "SceneBonusMegaWinWithTotal";
constexpr const char* totalWin = "SceneBonusFreeSpinTotalWin";
constexpr const char* levelUp = "SceneBonusLevelClear";

/// Which of the chrome's parts are on: buttons, top bar, stage bar, VIP bar.
std::array<bool, 4> chromeState(const UtilityInterface& chrome) {
    return {chrome.isButtonEnabled(), chrome.isGlobalObjectVisible(), chrome.isStageObjectVisible(),
            chrome.isBonusObjectVisible()};
}

TEST(BonusOverlays, CloseOnTimeAndLetTheBoardGoOn) {
    struct Case {
        const char* scene;
        OverlayParams params;
        int frames;
        bool closesOnTouch;
        // How often one showing lets the board go on; the level-up panel closes without doing so.
        int resumes = 1;
    };
    const std::vector<Case> cases{
        {levelUp, {}, 180, false, 0},
        {"SceneBonusFreeSpin", {}, 90, false},
        {totalWin, {.freeSpinTotalWin = 250}, 300, true},
        {totalWin, {}, 300, true},
        {"SceneBonusMegaWin", {.skipBackListener = true}, 150, false},
        {"SceneBonusMegaWin", {}, 150, true},
        {bigWin, {.megaWinTotal = 500}, 150, true},
        {bigWin, {.megaWinTotal = 5000}, 690, true},
        {bigWin, {}, 92, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {} frames", each.scene, each.frames));
        OverlayFixture player;
        player.showOverlay(each.scene, each.params);
        EXPECT_EQ(player.framesUntilClosed(), each.frames);
        EXPECT_EQ(player.resumes(), each.resumes);

        // Shown a second time, now with a touch in place of patience.
        player.showOverlay(each.scene, each.params);
        player.tap("40,0");
        EXPECT_EQ(player.overlay().empty(), each.closesOnTouch);
        // Outlasts every time in the table, so an overlay closed by touch would be caught resuming
        // again when its own time ran out.
        player.wait(30s);
        // Two showings, each of which counts once however it closed.
        EXPECT_EQ(player.resumes(), 2 * each.resumes);
    }
}

TEST(BonusOverlays, AWinThatClosesOnTimeWaitsBehindAnAlertAndThenTakesItsTimeLeft) {
    struct Case {
        const char* scene;
        OverlayParams params;
        // For the free spin intro, 90 frames less the 30 already played leave 60.
        int framesLeft; ///< after the alert has gone; its whole time is as in the table above
    };
    const std::vector<Case> cases{
        {"SceneBonusFreeSpin", {}, 60},
        {totalWin, {.freeSpinTotalWin = 250}, 270},
        {bigWin, {.megaWinTotal = 500}, 90}, // its count ends behind the alert; then it lingers for 3 s
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        OverlayFixture player;
        player.showOverlay(each.scene, each.params);
        // One second into the overlay's time, before any of them would close.
        player.step(30);
        player.game().alerts.show({"Notice", "Transaction successful!"});
        // Far longer than the overlay has left, so it is still there only because its closing
        // waits for the alert.
        player.wait(30s);
        EXPECT_EQ(player.overlay(), each.scene);
        player.pressAlert(1);
        EXPECT_EQ(player.framesUntilClosed(), each.framesLeft);
    }

    // The coins that a coin shower celebrates are what its Notice tells of.
    OverlayFixture player;
    player.showOverlay("SceneBonusMegaWin", {.skipBackListener = true});
    player.game().alerts.show({"Notice", "Transaction successful!"});
    // The full 150 frames with the alert up all the while: this overlay does not wait.
    EXPECT_EQ(player.framesUntilClosed(), 150);
}

// Each scene is cut short after a second by the level-up panel. The same game serves the whole
// list, so anything that one scene fails to put back would also disturb the next.
TEST(BonusOverlays, ReplacedOverlayRestoresTheChromeAndResumesNothing) {
    for (const bool isOverBoard : {true, false}) {
        OverlayFixture player;
        UtilityInterface& chrome = player.game().chrome;
        // The two starting states differ from the usual one, so an overlay that simply switched
        // everything on when it goes would be found out.
        if (isOverBoard) {
            chrome.disableAllButton();
        } else {
            chrome.hideStageObject();
            chrome.showBonusObject();
        }
        // Read after the changes above, since this is the state that must return, not the default
        // one.
        const auto found = chromeState(chrome);
        for (const char* scene :
             {levelUp, bigWin, totalWin, "SceneBonusMegaWin", "SceneBonusFreeSpin", "SceneBonusReview",
              "SceneBonusDaily", "SceneMiniWheel", "SceneMiniRwbWheel"}) {
            SCOPED_TRACE(scene);
            player.showOverlay(scene);
            player.wait(1s);
            player.showOverlay(levelUp);
            EXPECT_EQ(chromeState(chrome), found);
            // The panel gets its full time, so no timer of the replaced overlay closes it early.
            EXPECT_EQ(player.framesUntilClosed(), 180);
            // Neither the replaced overlay nor the level-up panel lets the board go on.
            EXPECT_EQ(player.resumes(), 0);
        }
    }
}

/// A page that hands over to the coin shower in its own show step, as a page whose store answers at once
/// would.
class HandsOverAsItShows final : public GameOverlay {
public:
    explicit HandsOverAsItShows(Game& owner) : GameOverlay(owner, ChromeTreatment::DisableButtons) {}

    void willShow() override {
        // The order matters: the base class's step must run after the replacement, when this page
        // no longer has a say over the buttons.
        openMegaWinOverlay(game.scenes);
        GameOverlay::willShow();
    }
};

TEST(BonusOverlays, OneReplacedInItsOwnShowStepLeavesTheButtonsToWhatReplacedIt) {
    OverlayFixture player;
    const UtilityInterface& chrome = player.game().chrome;
    player.game().scenes.add("SceneHandsOver", [&](const std::any&) {
        return std::make_unique<HandsOverAsItShows>(player.game());
    });
    player.showOverlay("SceneHandsOver");
    EXPECT_EQ(player.overlay(), "SceneBonusMegaWin");
    // Still off, because the coin shower has disabled them for itself.
    EXPECT_FALSE(chrome.isButtonEnabled());
    // Called to play the coin shower to its end; the number of frames does not matter here.
    player.framesUntilClosed();
    EXPECT_TRUE(chrome.isButtonEnabled());
}

TEST(BonusOverlays, CountUpInStepsAndEndOnTheExactAmount) {
    struct Case {
        const char* scene;
        OverlayParams params;
        const char* afterTenTicks;
        // The first frame that shows the exact amount, counted from the opening.
        int lastFrame;
        const char* last;
    };
    const std::vector<Case> cases{
        {totalWin, {.freeSpinTotalWin = 37}, "10", 45, "37"},
        {totalWin, {.freeSpinTotalWin = 250}, "20", 144, "250"},
        {totalWin, {.freeSpinTotalWin = 240'000'000'000}, "20.0B", 144, "240.0B"},
        {bigWin, {.megaWinTotal = 1234}, "100", 148, "1,234"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.last);
        OverlayFixture player;
        player.showOverlay(each.scene, each.params);
        // Without the tournament panel, whose ranks are numbers too.
        player.game().chrome.hideStageObject();
        player.step(12);
        EXPECT_THAT(player.texts(), Contains(each.afterTenTicks));
        // With the 12 frames above this stops one frame short: for 37 that is 12 + 32 = 44, and
        // the next step is frame 45.
        player.step(each.lastFrame - 13);
        EXPECT_THAT(player.texts(), Not(Contains(each.last)));
        player.step();
        EXPECT_THAT(player.texts(), Contains(each.last));
    }
}

TEST(BigWin, RestartsItsFountainWhileItCountsAndEndsItsSound) {
    OverlayFixture player;
    const Audio& audio = player.game().engine.audio;
    player.showOverlay(bigWin, {.megaWinTotal = 2750});
    player.wait(13s);
    // The sound must still be on after 13 seconds of counting, or its end below would prove
    // nothing.
    EXPECT_EQ(audio.playing(7), "assets/sound/winSound.mp3");
    ASSERT_TRUE(player.waitForOverlay(""));
    // Counted after the overlay has closed, so a further restart while it lingers would show as a
    // third.
    EXPECT_EQ(std::count(player.log().begin(), player.log().end(), "restart effect"), 2);
    EXPECT_FALSE(audio.isPlaying(7));
}

TEST(CoinShower, EndsTheBalancesCountWhenItCloses) {
    OverlayFixture player;
    // The balance starts at 2,000 and counts up to 102,000, which takes longer than the coin
    // shower's 150 frames.
    player.game().chrome.updateScore(100'000);
    player.showOverlay("SceneBonusMegaWin");
    player.step(149);
    EXPECT_FALSE(player.showsText("102,000"));
    // Frame 150 closes the overlay, and the rest of the count is skipped in that same frame.
    player.step();
    EXPECT_TRUE(player.showsText("102,000"));
}

TEST(CoinShower, CoinsWaitThenFlyTheirArcs) {
    OverlayFixture player;
    // Draws are scripted by their range, and each coin gets the same values, so that its path can
    // be worked out exactly.
    player.scriptDraws(1, 100, std::vector<std::int64_t>(100, 5));
    player.scriptDraws(100, 200, std::vector<std::int64_t>(100, 160));
    player.scriptDraws(150, 250, std::vector<std::int64_t>(100, 200));
    Group group;
    CoinShower shower(player.game().image, group, player.game().random);
    const DisplayObject& rightward = *group.children().at(48);
    const DisplayObject& leftward = *group.children().at(49);
    const Point right{rightward.x, rightward.y};
    const Point left{leftward.x, leftward.y};

    for (int frame = 0; frame < 25; ++frame) {
        shower.doEffect();
    }
    // After 25 frames a coin has gone 80 sideways, half of the 160 drawn, and up by the full 200;
    // y grows downwards.
    EXPECT_NEAR(rightward.x - right.x, 80, 1e-9);
    EXPECT_NEAR(leftward.x - left.x, -80, 1e-9);
    EXPECT_NEAR(leftward.y - left.y, -200, 1e-9);

    shower.startEffect();
    shower.doEffect();
    // One frame after a restart the coin is back at its start and has not moved, so it waits again
    // before it flies.
    EXPECT_EQ((Point{rightward.x, rightward.y}), right);
}

TEST(FreeSpinIntro, ShowsItsNumberOrElseTen) {
    OverlayFixture player;
    for (const auto& [number, file] : {std::pair{8, "eight.png"},
                                       {10, "ten.png"},
                                       {12, "twelve.png"},
                                       {15, "fifteen.png"},
                                       {9, "ten.png"}}) {
        player.showOverlay("SceneBonusFreeSpin", {.freeSpinNumber = number});
        EXPECT_TRUE(player.shows(file)) << number;
    }
}

TEST(LevelUpPanel, ShowsTheRewardThenTheHourlyThenTheMegaBonus) {
    // A level spans 100 points, so 950 is in level 10, the number that the panel and the log must
    // show.
    OverlayFixture player([](GameSettings& settings) { settings.totalScore = 950; });
    // The bars show numbers of their own, which could be mistaken for the panel's.
    player.game().chrome.hideStageObject();
    player.game().chrome.hideGlobalObject();
    player.showOverlay(levelUp, {.levelUpBonus = 1000, .levelUpVpBonus = 3});
    EXPECT_TRUE(player.showsText("10") && player.showsText("1.0K") && player.showsText("3"));
    EXPECT_TRUE(player.logged("levelComplete_10"));

    // The panel turns its page every two seconds, three pages in its 180 frames.
    player.wait(2s);
    EXPECT_TRUE(player.showsText("300"));
    // The page before must be gone and the one after not yet there.
    EXPECT_FALSE(player.showsText("1.0K") || player.showsText("UP TO"));
    EXPECT_FALSE(player.shows("text1.png"));
    EXPECT_TRUE(player.shows("text2.png"));

    player.wait(2s);
    EXPECT_TRUE(player.showsText("UP TO") && player.showsText("15.0K"));
    EXPECT_TRUE(player.shows("text3.png"));
}

TEST(LevelUpPanel, AnnouncesAHigherMaxBetOnlyWhenItRose) {
    OverlayFixture player;
    std::vector<int> announced;
    for (int level = 1; level <= 30; ++level) {
        // The middle of the level: 50 for level 1 and 950 for level 10.
        player.settings().totalScore = 100 * level - 50;
        player.showOverlay(levelUp);
        if (player.shows("assets/bonus/levelup/maxBet.png")) {
            announced.push_back(level);
        }
    }
    // Levels between these leave the highest bet as it was, and the panel then shows no
    // announcement.
    EXPECT_THAT(announced, testing::ElementsAre(6, 10, 20, 27));
}

/// Opens the prompt with the sale offer queued behind it.
void openRatingPrompt(OverlayFixture& player) {
    // The due time and the roll are both fixed, so that the offer does not depend on chance.
    player.settings().adTracking.saleNextShowTime = 0;
    player.scriptDraws(1, 100, {1});
    player.showOverlay("SceneBonusReview");
}

TEST(RatingPrompt, RewardsOnlyTheFirstRatingAndDropsTheOffer) {
    OverlayFixture player;
    for (const bool isFirst : {true, false}) {
        // Empties the log, so that the second round does not find the first round's rating in it.
        player.takeLog();
        openRatingPrompt(player);
        EXPECT_EQ(player.shows("foreground.png"), isFirst);
        player.tap("Rate");
        player.wait(1s);
        EXPECT_EQ(player.overlay(), "");
        // 2,000 and a reward of 500. The second round expects the same sum, which shows that it
        // paid nothing.
        EXPECT_EQ(player.saved().totalAmount, 2500);
        EXPECT_FALSE(player.saved().showReview);
        EXPECT_EQ(player.logged("analytics: rating"), isFirst);
    }
    EXPECT_EQ(player.resumes(), 2);
}

TEST(RatingPrompt, BackPaysNothingAndLetsTheOfferFollow) {
    OverlayFixture player;
    openRatingPrompt(player);
    // The prompt has no time limit and must still be there to be tapped.
    player.wait(20s);
    player.tap("Back");
    EXPECT_EQ(player.overlay(), "SceneBuyAd");
    EXPECT_EQ(player.saved().totalAmount, 2000);
    EXPECT_TRUE(player.saved().showReview);
    EXPECT_EQ(player.resumes(), 1);
}

TEST(DailyBonus, PaysItsSumAndMovesTheStreakOn) {
    struct Case {
        int storedDay;
        Seconds sinceLast;
        VipPoints points;
        std::array<const char*, 3> texts;
        Coins amount;
        int nextDay;
    };
    // The sum is 200 a day of the streak, raised by the percentage: 200 * 3 * 1.3 = 780. One
    // second short of 48 hours keeps the streak, while exactly 48 hours sends it back to day 1, so
    // 200 * 1.6 = 320. Day 5 gives 200 * 5 * 5 = 5,000 and is followed by day 1.
    const std::vector<Case> cases{
        {3, 172'799, 250, {"x3", "30%", "780"}, 780, 4},
        {3, 172'800, 1'950, {"x1", "60%", "320"}, 320, 2},
        {5, 86'400, 5'198'950, {"x5", "400%", "5,000"}, 5000, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        OverlayFixture player([&](GameSettings& settings) {
            settings.dailyBonusIndex = each.storedDay;
            settings.dailyBonusStartTime = GameFixture::startTime - each.sinceLast;
            settings.totalVp = each.points;
        });
        player.showOverlay("SceneBonusDaily");
        player.step(155);
        EXPECT_THAT(player.texts(), testing::IsSupersetOf(each.texts));
        // The button comes on frame 156, one step after this.
        EXPECT_THAT(player.buttons(), Not(Contains("Collect")));
        player.step();
        player.tap("Collect");

        EXPECT_EQ(player.overlay(), "SceneBonusMegaWin");
        // The sum is already saved while the coin shower plays, so closing the game then loses
        // nothing.
        EXPECT_EQ(player.saved().totalAmount, 2000 + each.amount);
        EXPECT_EQ(player.saved().dailyBonusIndex, each.nextDay);
        // The moment of collecting, not of opening: 156 frames are 5.2 seconds, kept as whole
        // seconds.
        EXPECT_EQ(player.saved().dailyBonusStartTime, GameFixture::startTime + 5);
        EXPECT_TRUE(player.logged("bonus_DailyBonus"));
    }
}

} // namespace
} // namespace vellmoor
