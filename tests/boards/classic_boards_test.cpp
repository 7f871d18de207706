/*
 * Checks four three-reel boards one after the other: what their lines pay, which outcome classes
 * they draw, and how each one differs on screen. The pay tables are compared in line bets, a fifth
 * of the total bet. The class tests look at the same description twice, first at the shares under
 * each steering and then at what the windows of each class may hold. The remaining tests play a
 * rigged window on a full board and read its log, balance and lights.
 */
#include "boards/classic/classic_boards.hpp"

#include "tests/support/board_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using enum OutcomeClass;
using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(DirizoDudi, ScoresItsLines) {
    // Face 1 doubles for each time it appears: {1, 2, 2} pays 160 and {1, 1, 2} pays 320. It also
    // doubles a mixed three, so {1, 5, 6} pays 10. Next to the blank 9 two wilds earn nothing,
    // while a single 8 pays 2 without any help.
    expectLines(dirizoDudi().rules, {
                                        {{1, 1, 1}, 1000, "xxx"},
                                        {{1, 1, 2}, 320, "xxx"},
                                        {{1, 2, 2}, 160, "xxx"},
                                        {{3, 3, 3}, 60, "xxx"},
                                        {{4, 4, 4}, 50, "xxx"},
                                        {{5, 5, 5}, 40, "xxx"},
                                        {{6, 6, 6}, 25, "xxx"},
                                        {{1, 1, 7}, 40, "xxx"},
                                        {{1, 2, 3}, 20, "xxx"},
                                        {{1, 5, 6}, 10, "xxx"},
                                        {{1, 8, 8}, 20, "xxx"},
                                        {{1, 8, 9}, 10, "xx."},
                                        {{8, 2, 8}, 5, "x.x"},
                                        {{9, 8, 9}, 2, ".x."},
                                        {{1, 4, 5}, 0, "..."},
                                        {{1, 1, 9}, 0, "..."},
                                    });
}

TEST(DirizoDudi, DrawsItsClasses) {
    const BoardDescription board = dirizoDudi();
    // The shares under one steering add up to 100. Ordinary play never draws High here; it comes
    // when a large win is due and after the first losing run.
    expectClassShares(board, Steering::Content, {{Medium, 2}, {Low, 18}, {Effect, 5}, {None, 75}});
    expectClassShares(board, Steering::DueLargeWin, {{High, 100}});
    expectClassShares(board, Steering::FirstLosingRun, {{High, 100}});
    expectClassShares(board, Steering::LaterLosingRun, {{Low, 100}});
    // The faces listed for None leave out 8, because {9, 8, 9} already pays 2 and a losing window
    // must pay nothing. The wild 1 is left out there too, though Effect keeps it.
    expectGuarantees(board, {{High, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2}, 400, 4800, 0.25},
                             {Medium, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1}, 0, 3200},
                             {Low, {2, 3, 4, 5, 6, 7, 8, 9}, {0}, 0, 1600},
                             {Effect, {1, 2, 3, 4, 5, 6, 7, 9}, {2}, 0, 0, 1},
                             {None, {2, 3, 4, 5, 6, 7, 9}, {0}, 0, 0}});
}

TEST(DirizoDudi, RunsItsLastReelFastWithoutASoundAndPays) {
    BoardFixture player(dirizoDudi());
    player.rig({{{9, 9, 9}, {1, 1, 7}, {9, 9, 9}}});
    player.tap("Spin");
    // The tap and these 54 steps make 55, past the point where the reference board already plays
    // its fast sound for two wilds.
    player.step(54);
    EXPECT_NE(player.playing(1), "assets/sound/fastSpinSound.mp3");

    // 124 steps are 4133 ms, the first step at or after 4130 ms.
    EXPECT_EQ(55 + player.waitForSettlement(), 124) << "4130 ms";
    // 2000 - 50 + 400: the two wilds double the 10 line bets of three 7s twice, which gives 40.
    EXPECT_EQ(player.saved().totalAmount, 2350);
    EXPECT_THAT(player.log(), Contains("spin #1 total win: 400 total bet 50"));
    EXPECT_NEAR(player.find("fiveline1.png")->y, player.sprite(Cell::inRow(1, 2)).y, 0.5);
}

TEST(DirizoDudi, LeavesTheMinimumBetWhereTheBoardBeforeSetIt) {
    // The record starts at a bet of 100, so that one tap on MinusBet has room to go down to 50.
    BoardFixture player(dirizoDudi(), [](GameSettings& record) { record.totalBet = 100; });
    player.tap("MinusBet");
    EXPECT_EQ(player.settings().totalBet, 50) << "the start value";

    player.gotoScene("SceneBoardZevuZoziv");
    player.step();
    EXPECT_EQ(player.settings().totalBet, 500);
    player.gotoScene("SceneBoardDirizoDudi");
    player.tap("MinusBet");
    // The minimum of 500 outlives the visit to the other board: the same tap that led to 50 before
    // now changes nothing.
    EXPECT_EQ(player.settings().totalBet, 500);
    player.tap("Spin");
    EXPECT_EQ(player.saved().totalAmount, 1'500);
}

TEST(ZevuZoziv, ScoresItsLines) {
    // Face 1 multiplies by 5 here: {1, 4, 4} pays 150 and {1, 1, 4} five times that, 750. The
    // mixed three behind {1, 4, 5} is worth 5 and becomes 25. The wild cannot join 2 and 4, so {1,
    // 2, 4} pays nothing.
    expectLines(zevuZoziv().rules, {
                                       {{1, 1, 1}, 2000, "xxx"},
                                       {{2, 2, 2}, 60, "xxx"},
                                       {{3, 3, 3}, 50, "xxx"},
                                       {{2, 3, 2}, 40, "xxx"},
                                       {{1, 1, 4}, 750, "xxx"},
                                       {{1, 4, 4}, 150, "xxx"},
                                       {{5, 5, 5}, 20, "xxx"},
                                       {{6, 6, 6}, 10, "xxx"},
                                       {{1, 4, 5}, 25, "xxx"},
                                       {{3, 6, 4}, 5, "xxx"},
                                       {{7, 7, 7}, 10, "xxx"},
                                       {{1, 7, 8}, 25, "xx."},
                                       {{7, 7, 2}, 5, "xx."},
                                       {{8, 8, 7}, 2, "..x"},
                                       {{1, 2, 4}, 0, "..."},
                                       {{1, 1, 8}, 0, "..."},
                                   });
}

TEST(ZevuZoziv, DrawsItsClasses) {
    const BoardDescription board = zevuZoziv();
    expectClassShares(board, Steering::Content, {{Low, 25}, {Effect, 5}, {None, 70}});
    // A due win and the first losing run lead to Medium, and later losing runs to Small; ordinary
    // play draws neither of the two.
    expectClassShares(board, Steering::DueLargeWin, {{Medium, 100}});
    expectClassShares(board, Steering::FirstLosingRun, {{Medium, 100}});
    expectClassShares(board, Steering::LaterLosingRun, {{Small, 100}});
    // On this board it is 7 that pays alone, as in {8, 8, 7}, so Effect and None are the classes
    // without it.
    expectGuarantees(board, {{Medium, {1, 2, 3, 4, 5, 6, 7, 8}, {1}, 0, 3370},
                             {Low, {2, 3, 4, 5, 6, 7, 8}, {0}, 0, 1200},
                             {Small, {2, 3, 4, 5, 6, 7, 8}, {0}, 20, 60},
                             {Effect, {1, 2, 3, 4, 5, 6, 8}, {2}, 0, 0, 1},
                             {None, {2, 3, 4, 5, 6, 8}, {0}, 0, 0}});

    // The three numbers give the row on each reel, so these are the middle and the bottom line. A
    // Medium window may show the faces 2 and 3 in its top row only.
    const double topPaysOffTheTopRow = sampleClass(board, Medium).share([](const Grid& grid) {
        return grid.along({2, 2, 2}).containsAnyOf({2, 3}) || grid.along({3, 3, 3}).containsAnyOf({2, 3});
    });
    EXPECT_EQ(topPaysOffTheTopRow, 0);
}

TEST(ZevuZoziv, TradesItsIdleLightsForAChaseOnAWin) {
    BoardFixture player(zevuZoziv());
    // Before any spin the idle pair is already lit, unlike on the reference board, which starts
    // dark.
    EXPECT_THAT(player.litLights(), UnorderedElementsAre("left", "right"));
    player.rig({{{8, 8, 8}, {6, 6, 6}, {8, 8, 8}}});
    player.spin();
    // Three 6s pay 10 line bets of 100 at the bet of 500, and 2000 - 500 + 1000 leaves 2500.
    EXPECT_THAT(player.log(), Contains("spin #1 total win: 1000 total amount: 2500 total bet: 500"));
    EXPECT_THAT(player.litLights(),
                UnorderedElementsAre("leftSmall", "rightSmall", "leftBig", "rightBig", "frameSmall"));
    // The small and the big side lights stand at different points of their fade at the same
    // moment, which makes the chase.
    player.step(21); // 700 ms
    EXPECT_NEAR(player.lightAlpha("leftSmall"), 0.92, 1e-6);
    EXPECT_NEAR(player.lightAlpha("leftBig"), 0.48, 1e-6);

    player.tap("Spin");
    // The next spin must put out all the win lights and bring the idle pair back at its own level
    // of 0.4.
    EXPECT_THAT(player.litLights(), UnorderedElementsAre("left", "right"));
    EXPECT_EQ(player.lightAlpha("left"), 0.4);
}

TEST(DudAzavu, ScoresItsLines) {
    // Face 1 multiplies by 10: {3, 4, 5} pays 5 and {1, 3, 5} pays 50. The same holds for a pair
    // of 6s, which goes from 5 to 50 in {1, 6, 7}. Faces 2 and 3 do not make a mixed three by
    // themselves, so {2, 3, 3} pays nothing.
    expectLines(dudAzavu().rules, {
                                      {{1, 1, 1}, 5000, "xxx"},
                                      {{1, 1, 2}, 5000, "xxx"},
                                      {{1, 3, 1}, 3000, "xxx"},
                                      {{4, 1, 4}, 200, "xxx"},
                                      {{5, 5, 5}, 10, "xxx"},
                                      {{3, 4, 5}, 5, "xxx"},
                                      {{1, 3, 5}, 50, "xxx"},
                                      {{1, 6, 6}, 100, "xxx"},
                                      {{1, 6, 7}, 50, "xx."},
                                      {{6, 6, 7}, 5, "xx."},
                                      {{6, 7, 7}, 2, "x.."},
                                      {{2, 3, 3}, 0, "..."},
                                      {{1, 1, 7}, 0, "..."},
                                  });
}

TEST(DudAzavu, DrawsItsClasses) {
    const BoardDescription board = dudAzavu();
    expectClassShares(board, Steering::Content, {{Low, 30}, {Effect, 5}, {None, 65}});
    expectClassShares(board, Steering::DueLargeWin, {{Medium, 100}});
    expectClassShares(board, Steering::FirstLosingRun, {{Medium, 100}});
    expectClassShares(board, Steering::LaterLosingRun, {{Small, 100}});
    // Face 6 pays alone, as {6, 7, 7} shows, and is missing from Effect and None for that reason.
    expectGuarantees(board, {{Medium, {1, 4, 5, 6, 7}, {1}, 500, 4000},
                             {Low, {2, 3, 4, 5, 6, 7}, {0}, 0, 1000},
                             {Small, {2, 3, 4, 5, 6, 7}, {0}, 20, 60},
                             {Effect, {1, 2, 3, 4, 5, 7}, {2}, 0, 0, 1},
                             {None, {2, 3, 4, 5, 7}, {0}, 0, 0}});
}

TEST(DudAzavu, RaisesItsDimSideLightsForABigWin) {
    BoardFixture player(dudAzavu());
    player.rig({{{7, 7, 7}, {3, 3, 3}, {7, 7, 7}}});
    player.spin();
    // Three 3s pay 30 line bets of 100, and 2000 - 500 + 3000 leaves 4500.
    EXPECT_THAT(player.log(), Contains("spin #1 total win: 3000 total amount: 4500 total bet: 500"));
    EXPECT_EQ(player.lightAlpha("rightMedium"), 1);
    EXPECT_EQ(player.lightAlpha("frameBig"), 1);
    EXPECT_EQ(player.lightAlpha("right"), 0.2);

    ASSERT_TRUE(player.waitUntilIdle());
    player.tap("Spin");
    // The side light falls back to its dim resting level and does not go out, while the frame goes
    // dark. A reset that set every light to 0 would fail here.
    EXPECT_EQ(player.lightAlpha("rightMedium"), 0.2);
    EXPECT_EQ(player.lightAlpha("frameBig"), 0);
}

TEST(VavEravEzi, ScoresItsLines) {
    // Faces 1 to 4 multiply by 5, 4, 3 and 2.
    expectLines(vavEravEzi().rules,
                {
                    {{4, 1, 4}, 5000, "xxx"}, {{4, 2, 4}, 2000, "xxx"}, {{4, 3, 4}, 1500, "xxx"},
                    {{4, 4, 4}, 1000, "xxx"}, {{4, 2, 8}, 160, "xxx"},  {{9, 3, 9}, 30, "xxx"},
                    {{5, 4, 5}, 160, "xxx"},  {{6, 1, 6}, 200, "xxx"},  {{7, 7, 7}, 30, "xxx"},
                    {{5, 6, 6}, 20, "xxx"},   {{6, 7, 8}, 5, "xxx"},    {{4, 1, 10}, 20, "xx."},
                    {{10, 2, 4}, 16, ".xx"},  {{4, 3, 10}, 12, "xx."},  {{4, 10, 4}, 8, "x.x"},
                    {{10, 1, 10}, 5, ".x."},  {{10, 2, 10}, 4, ".x."},  {{10, 3, 10}, 3, ".x."},
                    {{4, 5, 9}, 2, "x.."},    {{5, 7, 7}, 0, "..."},
                });
}

TEST(VavEravEzi, DrawsItsClasses) {
    const BoardDescription board = vavEravEzi();
    // Wins with and without a multiplier are classes of their own here. Together they take 25 of
    // the 100, and there is no Effect class.
    expectClassShares(board, Steering::Content,
                      {{WildMedium, 1.5}, {Medium, 3.5}, {WildLow, 6}, {Low, 14}, {None, 75}});
    expectClassShares(board, Steering::DueLargeWin, {{High, 100}});
    expectClassShares(board, Steering::FirstLosingRun, {{WildMedium, 100}});
    expectClassShares(board, Steering::LaterLosingRun, {{WildLow, 100}});
    // None can hold no face from 1 to 4, since each of them pays even when it stands alone on its
    // line.
    expectGuarantees(board, {{High, {2, 3, 4, 8, 9, 10}, {2}, 400, 2460, 0.25},
                             {Medium, {2, 3, 4, 9, 10}, {1}, 200, 840},
                             {Low, {5, 6, 7, 8, 9, 10}, {0}, 0, 1600},
                             {WildMedium, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2}, 100, 320, 1},
                             {WildLow, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, 20, 150},
                             {None, {5, 6, 7, 8, 9, 10}, {0}, 0, 0}});
}

TEST(VavEravEzi, DimsTheBoardAndBouncesEachLinesOwnCells) {
    BoardFixture player(vavEravEzi());
    // Line 1 pays 40 line bets, and the diagonals 4 each for the multiplier alone.
    player.rig({{{10, 10, 10}, {9, 2, 9}, {10, 10, 10}}});
    player.spin();
    // 40 + 4 + 4 line bets of 10 make 480.
    EXPECT_THAT(player.log(), Contains("spin #1 total win: 480 total bet 50"));
    // The board itself is one of the lights, dimmed to half so that the winning cells stand out.
    EXPECT_EQ(player.lightAlpha("board"), 0.5);
    EXPECT_EQ(player.lightAlpha("leftBig"), 0.6);
    EXPECT_EQ(player.lightAlpha("left"), 0.2);

    // By now the three lines are shown in turn, and the falling diagonal is up. Only the centre
    // cell earns its pay, so the blanks in the corners must stay still.
    player.wait(3s);
    EXPECT_THAT(player.shownLineImages(), ElementsAre(4));
    EXPECT_EQ(player.bouncingCells(), ".../.x./...");

    player.tap("Spin");
    // At rest the board counts as lit, at full strength, so the list is not empty as it is on the
    // other boards.
    EXPECT_THAT(player.litLights(), ElementsAre("board"));
    EXPECT_EQ(player.lightAlpha("board"), 1);
    player.gotoScene(GameFixture::emptyScene);
    EXPECT_THAT(player.log(), Contains("will hide SceneBoardVavEravEzi"));
}

} // namespace
} // namespace vellmoor
