/*
 * Pins down the numbers behind progress, purchases, bonuses and the steering of wins. The fixture
 * tests set a level, points or times in the record, ask the bonus or tracking object, and check
 * the answer together with what was saved. The steering tests need no game: they pass a tracking
 * record to free functions and measure how often a random decision says yes. Cases sit on both
 * sides of a limit, so a changed comparison or rounding shows up.
 */
#include "core/economy/steering.hpp"

#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

class Economy : public testing::Test, public GameFixture {
protected:
    Economy() : GameFixture({.scene = emptyScene}) {}

    UtilityBonus& bonus = game().bonus;
};

TEST_F(Economy, ALevelEndsOnItsHundredAndTakesItsTableOfSpins) {
    // Levels are hundreds rounded up: 100 still belongs to level 1 and 100.5 already to level 2.
    for (const auto& [score, level] : {std::pair{0.0, 1}, {100.0, 1}, {100.5, 2}}) {
        settings().totalScore = score;
        EXPECT_EQ(bonus.calculateLevel(), level) << score;
    }
    EXPECT_DOUBLE_EQ(UtilityBonus::calculateLevelup(50, 1), 2);
    EXPECT_NEAR(UtilityBonus::calculateLevelup(5000, 10), 5.476451, 1e-6);
    EXPECT_DOUBLE_EQ(UtilityBonus::getLevelUpSpinTimes(31), 38354.4);
    EXPECT_EQ(UtilityBonus::calculateLevelUpBonusForLevel(10), 500);
    for (const auto& [level, cap] :
         {std::pair<int, Coins>{0, 1}, {5, 500}, {6, 1000}, {500, 5'000'000'000}}) {
        EXPECT_EQ(UtilityBonus::calculateMaxBetByLevel(level), cap) << level;
    }
}

TEST_F(Economy, PackagesAddTheLevelAndVipBonusesInWholeCoins) {
    become(3);
    EXPECT_EQ(bonus.calculateBuyCoinAmount(6), 3000);
    EXPECT_DOUBLE_EQ(bonus.calculateBuySaleAmount(6), 3.99);
    EXPECT_DOUBLE_EQ(bonus.calculateWheelSaleAmount(), 120.99);
    // Level 5 and 1,950 points, where VIP tier 3 begins, lift the same package from 3,000 to 5,625
    // coins.
    become(5, 1950);
    EXPECT_EQ(bonus.calculateBuyCoinAmount(6), 5625);
    EXPECT_EQ(bonus.calculateBuyVpAmount(1), 8400);
    EXPECT_EQ(bonus.calculateLevelUpVpBonus(), 9);
    EXPECT_EQ(bonus.calculateSpecialBonus(), 250);
    EXPECT_DOUBLE_EQ(bonus.calculateMaxMegaBonus(), 20'000);
}

TEST_F(Economy, TheVipOfferIsTheCheapestPackageThatReachesTheNextTier) {
    struct Case {
        VipPoints points;
        int tier;
        int row;
        bool reaches;
    };
    // Package rows run from the largest to the smallest. Tier 2 starts at 250, so 225 points lack
    // 25 and row 6 is enough, while 224 lack 26 and need row 5. At 1,950 even row 1 falls short,
    // which is why the row alone is not an answer and the check must be asked too.
    for (const auto& [points, tier, row, reaches] : std::initializer_list<Case>{{1, 1, 3, true},
                                                                                {225, 1, 6, true},
                                                                                {224, 1, 5, true},
                                                                                {250, 2, 2, true},
                                                                                {1950, 3, 1, false},
                                                                                {5'198'950, 7, 6, false}}) {
        become(1, points);
        EXPECT_EQ(bonus.getVipLevelIndex(), tier) << points;
        EXPECT_EQ(bonus.calculateGetVipUpgradeBuyIndex(), row) << points;
        EXPECT_EQ(bonus.checkVipUpgradeBuyIndex(), reaches) << points;
    }
}

TEST_F(Economy, ThePiggyBankTakesItsShareUpToItsCap) {
    become(8);
    EXPECT_TRUE(bonus.addPiggyBonus(50));
    // The share of a 50 bet at level 8 is 17.5 coins, rounded up to 18 and added to the 100 of a
    // new record.
    EXPECT_EQ(saved().totalPiggyCoins, 118); // 17.5 goes up

    become(1);
    settings().totalPiggyCoins = 64'990;
    // Only 10 coins fit below the cap of 65,000, which still counts as an addition; the next call
    // finds no room and reports false.
    EXPECT_TRUE(bonus.addPiggyBonus(50));
    EXPECT_FALSE(bonus.addPiggyBonus(50));
    EXPECT_EQ(saved().totalPiggyCoins, 65'000);
    // The cap grows with the level, so the same balance is no longer full at level 3.
    become(3);
    EXPECT_FALSE(bonus.isPiggyMaxout());
}

TEST_F(Economy, TheRatingPromptNeedsLevelSpinsAndALargeWin) {
    become(2);
    settings().tracking.totalSpinTimes = 21;
    EXPECT_FALSE(bonus.shouldShowReview(750, 50));
    become(3);
    // The win must be at least 15 times the bet: 15 * 50 = 750. A refusal must not store the spin
    // number, or the accepted request after it would come too soon.
    EXPECT_FALSE(bonus.shouldShowReview(749, 50));
    EXPECT_TRUE(bonus.shouldShowReview(750, 50));
    EXPECT_EQ(saved().lastReviewSpinNumber, 21);
    settings().tracking.totalSpinTimes = 41;
    // 41 - 21 is 20 spins since the last prompt, one fewer than the 21 that were enough before.
    EXPECT_FALSE(bonus.shouldShowReview(750, 50));
}

TEST_F(Economy, BonusClocksRunOnTheWallClock) {
    // A new record starts the clock 14,400 seconds in the past and the bonus takes 7,200, so it is
    // overdue by 7,200.
    EXPECT_EQ(bonus.calculateTimeLeftToBonus(), -7200);
    settings().menuBonusStartTime = now();
    // While the fast period lasts, the wait is 3,600 seconds. One second later it is over and the
    // full wait applies, less the second that has passed: 7,199.
    settings().menuBonusFastEndTime = now() + 1;
    EXPECT_EQ(bonus.calculateTimeLeftToBonus(), 3600);
    jumpClock(1);
    EXPECT_EQ(bonus.calculateTimeLeftToBonus(), 7199);

    settings().dailyBonusIndex = 4;
    // The streak holds for less than two days. At 172,800 seconds it falls back to the first day.
    settings().dailyBonusStartTime = now() - 172'799;
    EXPECT_EQ(bonus.calculateDailyBonusIndex(), 4);
    jumpClock(1);
    EXPECT_EQ(bonus.calculateDailyBonusIndex(), 1);
}

TEST_F(Economy, SettledSpinsAreTrackedPrintedAndSaved) {
    game().tracking.updateSpin(50, 0);
    jumpClock(10);
    game().tracking.updateSpin(100, 0);
    jumpClock(7200);
    game().tracking.updateSpin(150, 300);
    EXPECT_TRUE(logged("TSpin 1, PP=97.0, Score=69(00), B=50, F=-1, R=0, 0W=1"));
    EXPECT_TRUE(logged("ppPower=0.5"));
    // B is the mean of the bets 50, 100 and 150. The ten-second gap appears as F and the gap of
    // 7,200 seconds as R in hours, so the long break does not spoil the frequency. The win sets
    // the count of losing spins back to 0.
    EXPECT_TRUE(logged("TSpin 3, PP=95.4, Score=66(00), B=100, F=10, R=2, 0W=0"));
    EXPECT_EQ(saved().tracking.recencyCount, 1);
}

TEST_F(Economy, TheDailyBonusIsDueAfterAWholeDay) {
    settings().dailyBonusStartTime = now() - 86'399;
    EXPECT_FALSE(bonus.isDailyBonusAvailable());
    jumpClock(1);
    EXPECT_TRUE(bonus.isDailyBonusAvailable());
}

TEST_F(Economy, BonusesAndPurchasesAreSummedApartAndAResetSparesThem) {
    UtilityTracking& tracking = game().tracking;
    // The lost spin moves the pain point off 100, without which the reset below would prove
    // nothing.
    tracking.updateSpin(50, 0);
    for (const Coins amount : {200, 300}) {
        tracking.updateBonus(amount);
        tracking.updatePurchase(10 * amount);
    }
    EXPECT_EQ(saved().tracking.totalPurchaseAmount, 5000);
    tracking.resetPainPoint();
    EXPECT_EQ(saved().tracking.painPoint, 100);
    EXPECT_EQ(saved().tracking.totalBonusAmount, 500);
}

TEST(Steering, ThePainPointMovesWithTheNetResult) {
    struct Case {
        std::int64_t bigWins;
        Coins bet;
        Coins win;
        double painPoint;
        std::int64_t bigWinsAfter;
    };
    // The winning rows from 100 coins up fit one rule: the net win in bets, at most 50, times 1.5
    // + 0.48 for each big win counted before. So 499 gives 449 / 50 * 1.5 = 13.47, and 1,500 after
    // five big wins gives 29 * 3.9 = 113.1. The 5,000 row meets the limit: 50 * 1.5 = 75. The
    // counter itself stops at 5.
    for (const auto& [bigWins, bet, win, painPoint, bigWinsAfter] : std::initializer_list<Case>{
             {0, 2500, 0, 94, 0},
             {0, 50, 75, 101.5, 0},
             {0, 50, 100, 101.5, 0},
             {0, 50, 499, 113.47, 0},
             {0, 50, 1000, 128.5, 2},
             {0, 50, 5000, 175, 3},
             {4, 50, 500, 130.78, 5},
             {5, 50, 1500, 213.1, 5},
         }) {
        TrackingRecord tracking{.totalPPSpin = bigWins};
        steering::recordSpin(tracking, bet, win, 1);
        EXPECT_NEAR(tracking.painPoint, painPoint, 1e-9) << win;
        EXPECT_EQ(tracking.totalPPSpin, bigWinsAfter) << win;
    }
}

/// The share of many asks that `test` answers with yes.
double share(const std::function<bool(Random&)>& test) {
    // The fixed seed makes each run draw the same numbers, so a test cannot fail by chance. A
    // share of exactly 0 or 1 means that not one of the asks differed.
    SeededRandom random(7);
    int count = 0;
    for (int i = 0; i < 20'000; ++i) {
        count += test(random) ? 1 : 0;
    }
    return count / 20'000.0;
}

TEST(Steering, LargeWinsGrowLikelyAsTheGaugeSinks) {
    const auto chance = [](double painPoint, std::int64_t spins, Coins bet) {
        return share([&](Random& random) {
            return steering::isHighPayoutSpin({.totalSpinTimes = spins, .painPoint = painPoint}, bet, random);
        });
    };
    EXPECT_EQ(chance(84, 15, 500), 1);
    // With 20,000 asks the share typically strays by about 0.0035, so the tolerance leaves ample
    // room.
    EXPECT_NEAR(chance(90, 3, 100), 5 / 11.0, 0.015);
    EXPECT_EQ(chance(95, 15, 50), 0);
    // Even an empty gauge does not lead to a large win here, with only 7 spins played.
    EXPECT_EQ(chance(0, 7, 500), 0);
}

TEST(Steering, EachLosingStreakTestHasItsOwnThresholds) {
    struct Case {
        steering::LowPayoutTest test;
        std::int64_t spins;
        std::int64_t neverAt;
        std::int64_t alwaysAt;
    };
    for (const Case& each : std::initializer_list<Case>{{steering::isLowPayoutSpin, 99, 3, 6},
                                                        {steering::isLowPayoutSpin, 100, 5, 9},
                                                        {steering::isLowPayoutSpin5Line, 99, 3, 6},
                                                        {steering::isLowPayoutSpin5Line, 100, 4, 7},
                                                        {steering::isLowPayoutSpin9Line, 0, 4, 7},
                                                        {steering::isLowPayoutSpinFrequent, 100, 2, 5}}) {
        const auto chance = [&](std::int64_t run) {
            return share([&](Random& random) {
                return each.test({.totalSpinTimes = each.spins, .totalZeroWinSpin = run}, random);
            });
        };
        // The four checks enclose the range in which chance decides. For 3 and 6, a run of 3 is
        // never enough, 4 and 5 may be, and 6 is certain; a threshold shifted by one breaks a
        // check.
        EXPECT_EQ(chance(each.neverAt), 0);
        EXPECT_GT(chance(each.neverAt + 1), 0);
        EXPECT_LT(chance(each.alwaysAt - 1), 1);
        EXPECT_EQ(chance(each.alwaysAt), 1);
    }
}

} // namespace
} // namespace vellmoor
