/*
 * Plays the three three-reel boards through the fixture and checks how a settled spin is shown and
 * paid: lines in turn, lights, teasing before the last reel, the wheel and free games. Windows are
 * rigged in playing order, the trigger first. No settings are passed here, so the balance starts
 * at 2,000 coins with a bet of 500, and the first stake leaves 1,500.
 */
#include "boards/wheelfree/wheelfree_boards.hpp"

#include "tests/support/board_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(RwbWheel, OpensItsWheelRatherThanTheBigWinAndPaysBoth) {
    BoardDescription board = rwbWheel();
    // Leaves the wheel a single segment to stop on, which makes its win certain. This has to be
    // set before the fixture takes the board.
    board.wheel->wheelNormalIndex = {13};
    BoardFixture player(board);
    // The 8s open the wheel while the 3s pay 100 line bets of 100 coins, so one spin earns both.
    player.rig({{{8, 8, 8}, {9, 9, 9}, {3, 3, 3}}});
    player.spin();
    EXPECT_THAT(player.log(), Contains("spin #1 total win: 10000 total bet 500"));
    EXPECT_EQ(player.overlay(), "");
    EXPECT_THAT(player.litLights(), UnorderedElementsAre("left", "right", "leftSmall", "rightSmall",
                                                         "leftBig", "rightBig", "frameSpecial"));

    ASSERT_TRUE(player.waitForOverlay("SceneMiniRwbWheel"));
    player.wait(1s);
    player.tap("wheel.png");
    ASSERT_TRUE(player.waitForOverlay("SceneBonusFreeSpinTotalWin"));
    ASSERT_TRUE(player.waitUntilIdle());
    // 1,500 + 10,000 from the line + 20,000 from the wheel.
    EXPECT_EQ(player.saved().totalAmount, 31'500) << "200 line bets of 100 from the wheel";

    player.tap("Spin");
    EXPECT_THAT(player.litLights(), UnorderedElementsAre("left", "right"));
    EXPECT_EQ(player.lightAlpha("left"), 0.5);
}

TEST(RwbWheel, BouncesOnlyTheWildOfALineThatPaysForItAlone) {
    BoardFixture player(rwbWheel());
    player.rig({{{7, 7, 6}, {9, 9, 9}, {1, 4, 2}}});
    player.spin();
    EXPECT_THAT(player.shownLineImages(), ElementsAre(2, 4));
    // Both lines show at first, and the bounce is the union of their cells.
    EXPECT_EQ(player.bouncingCells(), "xxx/.../...");
    player.wait(2700ms);
    EXPECT_THAT(player.shownLineImages(), ElementsAre(4));
    EXPECT_EQ(player.bouncingCells(), "x../.../...");
}

TEST(TripleGems, ShowsItsDrawnLinesTogetherAndThenInTurn) {
    BoardFixture player(tripleGemsFreeGame());
    const auto colours = [&] {
        std::vector<RgbaColor> shown;
        for (const Line* stroke : player.shownStrokes()) {
            shown.push_back(stroke->color);
        }
        return shown;
    };
    // Line numbers start at 1 and the colour table at 0.
    const auto line = [](int number) { return GlobalVariable::lineColors.at(number - 1); };
    player.rig({{{6, 8, 8}, {8, 2, 3}, {4, 8, 8}}});
    player.spin();
    EXPECT_THAT(player.log(), Contains("spin #1 total win: 300 total amount: 1800 total bet 500"));
    EXPECT_THAT(player.litLights(), UnorderedElementsAre("leftSmall", "rightSmall", "frameSmall"));
    EXPECT_THAT(colours(), ElementsAre(line(9), line(4), line(2)));
    EXPECT_EQ(player.bouncingCells(), "x../.../...");
    for (const int number : {2, 4, 9, 2}) {
        player.wait(1500ms);
        EXPECT_THAT(colours(), ElementsAre(line(number)));
    }

    player.gotoScene(GameFixture::emptyScene);
    EXPECT_THAT(player.log(), Contains("will hide SceneBoardTripleGemsFreeGame"));
}

TEST(TripleGems, PlaysTenFreeGamesAtTheStakeOfTheirTrigger) {
    BoardFixture player(tripleGemsFreeGame());
    // The trigger's other zigzag pays 2 line bets for its cherry, and each free game 5.
    player.rig({{{8, 7, 8}, {7, 8, 7}, {8, 6, 8}}});
    player.rig({{{8, 8, 8}, {3, 4, 5}, {8, 8, 8}}}, 10);
    player.spin();
    // Doubled after the trigger has settled: at this bet a free game would win 500 coins, not 250.
    player.settings().totalBet = 1000;
    ASSERT_TRUE(player.waitForOverlay("SceneBonusFreeSpin"));
    for (int left = 10; left > 0; --left) {
        EXPECT_THAT(player.texts(), Contains(std::to_string(left) + "/10"));
        EXPECT_EQ(player.saved().totalAmount, 1500);
        player.waitForSettlement();
        EXPECT_THAT(player.buttons(), IsEmpty());
    }
    EXPECT_EQ(player.overlay(), "SceneBonusFreeSpinTotalWin");
    // Ten wins of 250 and 200 from the trigger, whose 6 lies on the bottom row as well as on the
    // zigzag.
    EXPECT_THAT(player.log(), Contains("free spin total win 2700"));
    ASSERT_TRUE(player.waitUntilIdle());
    EXPECT_EQ(player.saved().totalAmount, 4200);
}

TEST(TripleRwb, TeasesTwoUnlikeWildsBesideTheLastReel) {
    BoardFixture player(tripleRwbFreeGame());
    // The 1 and the 2 line up on the first two reels, but a 9 ends the line, so the tease comes
    // without a win.
    player.rig({{{1, 9, 9}, {9, 2, 5}, {3, 9, 9}}});
    player.tap("Spin");
    player.step(55);
    EXPECT_GT(player.lightAlpha("frameBigRight"), 0);
    EXPECT_EQ(player.lightAlpha("frameSpecialRight"), 0);
    EXPECT_EQ(player.playing(1), "assets/sound/fastSpinSound.mp3");
    // The 56 stands for the 55 steps above and one for the tap.
    EXPECT_EQ(56 + player.waitForSettlement(), 124) << "4130 ms";
    EXPECT_EQ(player.lightAlpha("frameBigRight"), 0);
}

TEST(TripleRwb, KeepsItsBonusLightsThroughASeriesUntilTheNextPaidSpin) {
    BoardFixture player(tripleRwbFreeGame());
    player.rig({{{9, 9, 9}, {8, 8, 8}, {9, 9, 9}}});
    player.rig({{{9, 9, 9}, {3, 4, 5}, {9, 9, 9}}}, 10);
    player.tap("Spin");
    ASSERT_TRUE(player.waitUntilIdle(120s));
    // The trigger and its ten free games have all settled before the lights are read.
    EXPECT_EQ(player.settledSpins(), 11);
    EXPECT_EQ(player.saved().totalAmount, 2100);
    EXPECT_GT(player.lightAlpha("frameSpecial"), 0);

    player.tap("Spin");
    // The paid spin puts the bonus light out and returns the side lights to their own levels,
    // which differ from light to light.
    EXPECT_EQ(player.lightAlpha("frameSpecial"), 0);
    EXPECT_EQ(player.lightAlpha("leftMedium"), 0.4);
    EXPECT_EQ(player.lightAlpha("right"), 1);
}

} // namespace
} // namespace vellmoor
