/*
 * Plays whole spins on the three quick-fire boards and checks what a player would see and own
 * afterwards: faces, bouncing cells, line strokes, lights, overlays and the saved balance. Tests
 * queue windows with rig, which the spins use up in the order given, and then move time on by
 * steps, by a duration or until some event. The two fixtures queue their triggering window in the
 * constructor, so a window rigged inside a test belongs to a spin after the trigger. Expected
 * balances follow from the 10,000 coins and the bet of 500 that seasoned sets.
 */
#include "boards/quickfire/quickfire_boards.hpp"
#include "tests/support/board_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lights = std::set<std::string>;

// These windows pay the same on all three boards. The bet is 500, so a line bet is 20.
const WindowRows nothing{{{9, 10, 7, 8, 9}, {9, 10, 7, 8, 9}, {9, 10, 7, 8, 9}}};
/// 100 coins on line 1.
const WindowRows oneLine{{{7, 10, 10, 10, 10}, {9, 9, 9, 10, 10}, {7, 10, 10, 10, 10}}};

/// `oneLine` with `count` symbols of a face on its last two reels.
WindowRows oneLineWith(int count, Face face) {
    WindowRows rows = oneLine;
    for (int placed = 0; placed < count; ++placed) {
        // Fills from the last reel leftwards and downwards within a reel: a count of 5 takes all
        // of column 4, then rows 0 and 1 of column 3. Up to seven symbols leave the three 9s of
        // the winning line alone; an eighth would land on row 1, column 2 and break it.
        rows.at(placed % 3).at(4 - placed / 3) = face;
    }
    return rows;
}

/// Far from the next level and from the rating prompt, so that neither gets in the way.
void seasoned(GameSettings& settings) {
    settings.totalAmount = 10'000;
    settings.totalBet = 500;
    settings.totalScore = 9'901;
    settings.showReview = false;
}

/// The lights beside the two panels' resting pictures.
Lights litBesidePanels(const BoardFixture& player) {
    Lights lights = player.litLights();
    lights.erase("jackpot5number");
    lights.erase("jackpot6number");
    return lights;
}

TEST(QuickFireSpin, ReelsRestOnTheOutcomeAndOneBoxedLineStays) {
    BoardFixture player(quickFireFreeGame(), seasoned);
    player.rig(oneLine);

    player.press("Spin");
    player.release();
    // The stake leaves the saved balance when the spin starts, and the win has joined it by the
    // settlement: 10,000 - 500 + 100 = 9,600.
    EXPECT_EQ(player.saved().totalAmount, 9500);
    EXPECT_EQ(player.waitForSettlement(), 82); // 2730 ms

    EXPECT_TRUE(player.logged("spin #1 total win: 100 total amount: 9600 total bet 500"));
    EXPECT_EQ(player.shownFaces(), player.stage().snapshot().grid);
    // A lone winning line has no other to take turns with, so its box and bounce are still there
    // after five seconds.
    player.wait(5s);
    EXPECT_EQ(player.bouncingCells(), "...../xxx../.....");
    EXPECT_EQ(player.shownStrokes().size(), 1);
}

TEST(QuickFireSpin, SeveralLinesBounceTogetherAndAreThenBoxedInTurn) {
    BoardFixture player(quickFireFreeGame(), seasoned);
    // Four 7s on the top row and three 9s on the middle row are two separate wins.
    player.rig({{{7, 7, 7, 7, 10}, {9, 9, 9, 10, 10}, {5, 10, 10, 10, 10}}});
    player.spin();

    EXPECT_THAT(player.shownStrokes(), IsEmpty());
    EXPECT_EQ(player.bouncingCells(), "xxxx./xxx../.....");
    for (const char* cells : {"...../xxx../.....", "xxxx./...../.....", "...../xxx../....."}) {
        // At about 30 steps a second, 36 steps are 1.2 seconds for each line. The middle row comes
        // first, and the turn returns to it after the top row.
        player.step(36);
        EXPECT_EQ(player.shownStrokes().size(), 1);
        EXPECT_EQ(player.bouncingCells(), cells);
    }
}

TEST(QuickFireSpin, ABoxedLineRingsItsRunAndCrossesTheOtherCells) {
    // The table counts from zero, so index 4 is the fifth line. The last argument is the length of
    // the run: four cells are ringed and the one left over is crossed.
    const std::vector<DesignPoint> points = boxedRunStroke(fiveReelProperty, twentyFiveLines[4], 4);
    const auto expectAt = [&](std::size_t index, double x, double y) {
        EXPECT_NEAR(points.at(index).x, x, 0.001) << index;
        EXPECT_NEAR(points.at(index).y, y, 0.001) << index;
    };
    // Points are checked by index, so drawing the same picture in another order fails too.
    EXPECT_EQ(points.size(), 34);
    expectAt(0, -173.44, 58.95);
    expectAt(19, 79.36, -7.2);
    expectAt(31, 169.76, 15.75);
    expectAt(33, 261.24, 58.95);
}

TEST(QuickFireLights, EachResultLightsItsOwnLoopUntilTheNextSpin) {
    struct Case {
        // A function rather than a finished description, so that a case builds its board afresh.
        BoardDescription (*board)();
        WindowRows window;
        Lights lights;
    };
    /// Five of face 7 on line 1: 2000 coins, or 4000 on the platinum board.
    const WindowRows big{{{9, 10, 10, 10, 10}, {7, 7, 7, 7, 7}, {9, 10, 10, 10, 10}}};
    const std::vector<Case> cases{
        {quickFireFreeGame, nothing, {}},
        {quickFireFreeGame, oneLine, {"leftSmall", "rightSmall", "frameSmall"}},
        {quickFireFreeGame, big, {"leftBig", "rightBig", "frameBig"}},
        {quickFireFreeGame, oneLineWith(4, 1), {"leftJackpot", "rightJackpot", "frameJackpot"}},
        {quickFirePlatinum, big, {"left", "right", "leftBig", "rightBig", "frameBig"}},
        {quickFirePlatinum,
         oneLineWith(3, 1),
         {"leftJackpotBackground", "rightJackpotBackground", "leftJackpot", "rightJackpot", "frameJackpot"}},
        {quickFirePlatinum,
         oneLineWith(3, 2),
         {"leftJackpotBackground", "rightJackpotBackground", "leftPlatinum", "rightPlatinum",
          "framePlatinum"}},
        {quickFireWheel, oneLine, {"leftRed", "rightRed", "leftBig", "rightBig", "frameSmall"}},
        {quickFireWheel, big, {"leftRed", "rightRed", "leftBig", "rightBig", "frameBig"}},
        {quickFireWheel, oneLineWith(3, 1), {"left", "right", "leftJackpot", "rightJackpot", "frameJackpot"}},
    };
    for (const auto& [board, window, lights] : cases) {
        SCOPED_TRACE(board().boardName + testing::PrintToString(window));
        BoardFixture player(board(), seasoned);
        player.rig(window);
        player.spin();
        // The lights are read only once the stage has come to rest. A failure here leaves the
        // whole test, so the cases after it do not run.
        ASSERT_TRUE(player.waitUntilIdle());
        EXPECT_EQ(litBesidePanels(player), lights);
        player.tap("Spin");
        // Lights is a sorted set, which lets ElementsAre rely on the order.
        EXPECT_THAT(player.litLights(), ElementsAre("jackpot5number", "jackpot6number"));
    }
}

TEST(QuickFireLights, FiveOrSixJackpotSymbolsTurnTheirOwnPanelIntoAWinner) {
    BoardFixture player(quickFireFreeGame(), seasoned);
    player.rig(oneLineWith(5, 1));
    player.rig(oneLineWith(6, 1));

    player.spin();
    EXPECT_TRUE(player.logged("Jackpot total 5 multiplier 10"));
    EXPECT_EQ(player.saved().totalAmount, 14'600);
    EXPECT_EQ(player.litLights(), (Lights{"jackpot5winner", "jackpot5light", "jackpot5frame",
                                          "jackpot6number", "leftJackpot", "rightJackpot", "frameJackpot"}));
    EXPECT_EQ(player.bouncingCells(), "...xx/xxxxx/....x");
    ASSERT_TRUE(player.waitUntilIdle());

    player.spin();
    // 14,600 - 500 + 100 makes 14,200, so the sixth symbol raises the jackpot to 25,000 coins, or
    // 50 bets.
    EXPECT_EQ(player.saved().totalAmount, 39'200);
    EXPECT_EQ(player.litLights(), (Lights{"jackpot6winner", "jackpot6light", "jackpot6frame",
                                          "jackpot5number", "leftJackpot", "rightJackpot", "frameJackpot"}));
}

/// A board with free games, and its scatter.
using SeriesBoard = std::pair<BoardDescription (*)(), Face>;

/// A player whose next spin wins 100 coins and starts free games.
class QuickFireSeries : public testing::TestWithParam<SeriesBoard>, public BoardFixture {
protected:
    QuickFireSeries() : BoardFixture(GetParam().first(), seasoned) { rig(oneLineWith(3, GetParam().second)); }

    /// Runs to the settlement of the last free game, and expects no button to work on the way.
    void playOutSeries() {
        // The series has to be seen starting first, because the next wait would end at once on a
        // stage that is not yet in free games.
        ASSERT_TRUE(waitUntil([&] { return stage().snapshot().isFreespin; }));
        ASSERT_TRUE(waitUntil(
            [&] {
                // A working button or an idle stage also ends the wait. If either comes during the
                // series, isFreespin is still true and the assertion below fails.
                return !stage().snapshot().isFreespin || game().chrome.isButtonEnabled() || stage().isIdle();
            },
            200s));
        ASSERT_FALSE(stage().snapshot().isFreespin);
    }
};

// The board name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boards, QuickFireSeries,
                         testing::Values(SeriesBoard{quickFireFreeGame, 2},
                                         SeriesBoard{quickFirePlatinum, 3}),
                         [](const auto& each) { return each.param.first().boardName; });

TEST_P(QuickFireSeries, TenFreeGamesAreCreditedOnceAtTheStakeOfTheirTrigger) {
    rig(oneLine, 10);
    spin();
    EXPECT_EQ(playing(3), "assets/sound/bonusStartSound.mp3");
    ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpin", 3100ms));
    // Raised once the trigger has settled: a free game that read this bet would win 1,000 coins
    // instead of 100.
    settings().totalBet = 5000;

    for (int left = 10; left >= 1; --left) {
        EXPECT_THAT(texts(), Contains(std::to_string(left) + "/10"));
        // The trigger's own 100 coins are held back along with the free wins, so the balance shows
        // only the stake taken.
        EXPECT_EQ(saved().totalAmount, 9500);
        EXPECT_EQ(playing(1), "assets/sound/freeSpinSound.mp3");
        EXPECT_THAT(litLights(), Contains("frameBonus"));
        waitForSettlement();
    }

    EXPECT_TRUE(logged("free spin total win 1100"));
    ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpinTotalWin", 200ms));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(settledSpins(), 11);
    // One credit of 1,100 on top of 9,500: eleven wins of 100, the trigger's included. The ten
    // free games count neither as score nor as spins.
    EXPECT_EQ(saved().totalAmount, 10'600);
    EXPECT_EQ(saved().totalScore, 9'901);
    EXPECT_EQ(saved().tracking.totalSpinTimes, 1);
    // Only the platinum board leaves its bonus light on.
    EXPECT_EQ(litLights().contains("frameBonus"), scene() == "SceneBoardQuickFirePlatinum");
}

TEST_P(QuickFireSeries, HammeringSpinAfterTheSeriesPaysEachOutcomeOnce) {
    // Ten windows for the free games and one for the paid spin that follows.
    rig(oneLine, 11);
    tap("Spin");
    playOutSeries();
    EXPECT_FALSE(stage().isIdle());

    // The first of these touches close the total, and the first that Spin takes starts one paid spin.
    while (saved().totalAmount == 10'600) {
        tap("244,142");
    }
    // The stage must still be busy at 2600 ms, as a spin that has just begun needs longer than
    // that. The balance then ends at 10,600 - 500 + 100.
    EXPECT_FALSE(waitUntilIdle(2600ms));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(settledSpins(), 12);
    EXPECT_EQ(saved().totalAmount, 10'200);
}

TEST_P(QuickFireSeries, AutoSpinCarriesOnAfterTheSeriesWhoseEndFreesTheChromeTillTheNextSpin) {
    rig(nothing, 12);
    startAutoSpin();
    playOutSeries();
    EXPECT_EQ(settledSpins(), 11);
    // The free games win nothing, so only the trigger's 100 joins the 9,500.
    EXPECT_EQ(saved().totalAmount, 9600);
    ASSERT_TRUE(waitForOverlay(""));
    EXPECT_TRUE(game().chrome.isButtonEnabled());

    waitForSettlement();
    EXPECT_FALSE(game().chrome.isButtonEnabled());
    waitForSettlement();
    // Two paid spins without a win have taken 500 each from 9,600.
    EXPECT_EQ(saved().totalAmount, 8600);
    EXPECT_TRUE(stage().snapshot().isAutospin);
}

/// A player whose next spin wins 100 coins and opens the wheel.
class QuickFireWheel : public testing::Test, public BoardFixture {
protected:
    QuickFireWheel() : BoardFixture(quickFireWheel(), seasoned) { rig(oneLineWith(3, 2)); }

    /// Turns the wheel to the fifth of its allowed segments, 7, which pays 200 line bets.
    void turnWheel() {
        // Scripted before the wheel opens, so that the draw from 1 to 14 finds its 5 waiting.
        scriptDraws(1, 14, {5});
        ASSERT_TRUE(waitForOverlay("SceneMiniQuickFireWheel"));
        // The wheel stays put until it is touched: after 20 seconds no other spin has settled,
        // even under auto spin, and the balance holds only the spin's own win.
        wait(20s);
        EXPECT_EQ(settledSpins(), 1);
        EXPECT_EQ(saved().totalAmount, 9600);
        tap("wheelBrasquelWheel.png");
        ASSERT_TRUE(waitForOverlay("SceneBonusFreeSpinTotalWin"));
        // 200 line bets of 20 coins add 4,000 to 9,600.
        EXPECT_EQ(saved().totalAmount, 13'600);
    }
};

TEST_F(QuickFireWheel, PaysItsSegmentInLineBetsOnTopOfTheSpin) {
    spin();
    EXPECT_EQ(litBesidePanels(*this),
              (Lights{"leftRed", "rightRed", "leftBonus", "rightBonus", "frameBonus"}));
    EXPECT_EQ(bouncingCells(), "....x/xxx.x/....x");
    turnWheel();
    ASSERT_TRUE(waitUntilIdle());
    // The wheel's win was credited before its total closed, and closing it adds nothing more.
    EXPECT_EQ(saved().totalAmount, 13'600);
}

TEST_F(QuickFireWheel, HoldsAutoSpinBackUntilItsTotalHasClosed) {
    rig(nothing);
    startAutoSpin();
    turnWheel();
    waitForSettlement();
    EXPECT_EQ(overlay(), "");
    // The held-back spin has now taken its stake: 13,600 - 500.
    EXPECT_EQ(saved().totalAmount, 13'100);
    EXPECT_TRUE(stage().snapshot().isAutospin);
}

} // namespace
} // namespace vellmoor
