/*
 * Closes the game at chosen moments of play and checks the record after a restart: whatever was
 * under way must be paid exactly once. Rigged grids and scripted draws make each sum known
 * beforehand. A Moment brings the board to the point of closing, so that one set of expectations
 * serves them all, and the same totals must come out however far play had gone. The balance starts
 * at 2,000 and a spin costs 50, hence the 1,950 in the sums.
 */
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

/// How far play has gone when the player closes the game.
struct Moment {
    // Names the case in the trace when an expectation fails.
    const char* name;
    std::function<void(BoardFixture&)> reach;
};

/// The reels of the first spin are still turning.
void midSpin(BoardFixture& player) {
    player.tap("Spin");
    player.wait(500ms);
}

/// The first spin has triggered its feature, which is yet to open.
void fanfare(BoardFixture& player) {
    player.spin();
    player.wait(1s);
}

TEST(ClosingTheGame, PaysTheSpinInFlightAsItsGridOnScreenPays) {
    struct Case {
        const char* name;
        WindowRows window;
        double totalScore;
        Coins balance;
        VipPoints vp;
    };
    // The line win pays two bets, 1,950 + 100. In the last case the spin's one point lifts the
    // score from 99 to 100, and the new level brings 100 coins and 3 more points.
    for (const Case& each :
         {Case{"a line win", windows::twoBets, 0, 2050, 1}, Case{"nothing", windows::nothing, 0, 1950, 1},
          Case{"a level-up's coins", windows::nothing, 99, 2050, 4}}) {
        SCOPED_TRACE(each.name);
        BoardFixture player(dirizoDudiWheel(),
                            [&](GameSettings& settings) { settings.totalScore = each.totalScore; });
        player.rig(each.window);
        midSpin(player);
        // The bet is taken and nothing is settled, which proves that the spin is still in flight
        // at the restart.
        ASSERT_EQ(player.saved().totalAmount, 1950);
        ASSERT_EQ(player.settledSpins(), 0);

        player.restart();
        const GameSettings record = player.saved();
        EXPECT_EQ(record.totalAmount, each.balance);
        EXPECT_EQ(record.totalVp, each.vp);
        EXPECT_EQ(record.tracking.totalSpinTimes, 1) << "the steering heard of it";
        EXPECT_EQ(record.tracking.betAmount, 50);
    }
}

TEST(ClosingTheGame, TurnsAWheelThatHasNotOpenedYetOnce) {
    for (const Moment& moment :
         {Moment{"its trigger in flight", midSpin}, Moment{"its fanfare playing", fanfare},
          Moment{"the wheel turning", [](BoardFixture& player) {
                     player.spin();
                     ASSERT_TRUE(player.waitForOverlay("SceneMiniWheel"));
                     player.tap("wheel.png");
                 }}}) {
        SCOPED_TRACE(moment.name);
        BoardFixture player(dirizoDudiWheel());
        player.rig(windows::wheelAndSixteenBets);
        // Only one draw is scripted, for the one turn that the wheel may take.
        player.scriptDraws(1, 15, {2}); // Segment 4, worth 50 line bets.
        moment.reach(player);

        player.restart();
        const GameSettings record = player.saved();
        // The grid pays 16 bets of 50, which is 800, and the wheel 50 line bets of 10, which is
        // 500. A wheel turned twice would show here.
        EXPECT_EQ(record.totalAmount, 1950 + 800 + 500);
        EXPECT_EQ(record.tracking.totalSpinTimes, 2) << "the spin, then the wheel";
    }
}

TEST(ClosingTheGame, PlaysOutARunningSeriesAndCreditsItsTotalOnce) {
    const auto toOverlay = [](const char* name) {
        return [name](BoardFixture& player) {
            player.tap("Spin");
            ASSERT_TRUE(player.waitForOverlay(name));
        };
    };
    for (const Moment& moment :
         {Moment{"its trigger in flight", midSpin}, Moment{"its intro to come", fanfare},
          Moment{"its intro showing", toOverlay("SceneBonusFreeSpin")},
          Moment{"a free game in flight",
                 [&](BoardFixture& player) {
                     toOverlay("SceneBonusFreeSpin")(player);
                     player.waitForSettlement();
                     player.wait(2s);
                 }},
          Moment{"its total showing", toOverlay("SceneBonusFreeSpinTotalWin")}}) {
        SCOPED_TRACE(moment.name);
        BoardFixture player(freeGameBoard());
        player.rig(windows::wheelAndSixteenBets);
        // One grid for each of the three free games that follow the trigger.
        player.rig(windows::twoBets, 3);
        moment.reach(player);

        player.restart();
        const GameSettings record = player.saved();
        // Free games take no bet, so just one 50 is gone; each adds 100 to the trigger's 800.
        EXPECT_EQ(record.totalAmount, 1950 + 800 + 3 * 100);
        EXPECT_EQ(record.tracking.totalSpinTimes, 1) << "the series is reported as one spin";
        // The board's own count differs from the tracking above: the paid spin and three free
        // games make 4.
        EXPECT_EQ(record.boards.at(GlobalVariable::firstBoard).totalSpinTimes, 4);
        EXPECT_EQ(record.totalScore, 1) << "free games earn no level score";
    }
}

} // namespace
} // namespace vellmoor
