/*
 * Checks three sibling boards from two sides: what a given grid pays, and which grids and outcome
 * classes the generator draws. The pay tests feed fixed rows or windows to a board's rules and
 * compare exact wins. The draw tests take a sample of grids for one outcome class and look at how
 * often a face shows, on which reels and how many times, with the faces of each board supplied as
 * test parameters. The last tests check how the steering, or the winnings of a free game series,
 * choose the class itself.
 */
#include "board/outcome/outcome.hpp"
#include "boards/quickfire/quickfire_boards.hpp"
#include "tests/support/board_maths.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using enum OutcomeClass;
using testing::ElementsAre;

// Face 1 is the jackpot on all three boards. Face 2 is platinum on the platinum board alone; the
// other two use 2 as their scatter, so `platinum` must not be counted there.
constexpr Face jackpot = 1;
constexpr Face platinum = 2;

/// The share in percent of the sample's grids that show each number of a face.
std::map<int, double> countShares(const ClassSample& sample, Face face) {
    // A number that no grid shows gets no entry, so an ElementsAre on the result also proves that
    // no other number was drawn.
    std::map<int, double> shares;
    for (const Grid& grid : sample.grids) {
        shares[grid.countVisibleSymbol(face)] += 100.0 / ClassSample::size;
    }
    return shares;
}

// The count must match exactly, and its share within one percentage point, as the shares come from
// a sample.
auto countIs(int count, double percent) {
    return testing::Pair(count, testing::DoubleNear(percent, 1));
}

// The map is sorted by count, so its last key is the greatest. The sample must hold at least one
// grid.
int mostShown(const ClassSample& sample, Face face) {
    return countShares(sample, face).rbegin()->first;
}

// Reels count from 1 and the lists from 0. A reel out of range throws from `at`.
bool reelShows(const Grid& grid, int reel, const Faces& faces) {
    return std::ranges::any_of(grid.toLists().at(reel - 1), [&](Face face) { return faces.contains(face); });
}

TEST(QuickFirePays, FreeGameBoardPaysTheBestRunFromTheFirstReel) {
    // Each row gives the faces on reels 1 to 5, the line's pay, and an x for each reel in the paid
    // run. In 5 3 3 5 9 the wild 3 stands in for 5, which makes four 5s for 200. A break on reel
    // 3, as in 9 9 10 9 9, pays nothing, whatever follows.
    expectLines(quickFireFreeGame().rules, {{{5, 5, 5, 5, 5}, 500, "xxxxx"},
                                            {{5, 3, 3, 5, 9}, 200, "xxxx."},
                                            {{6, 6, 6, 7, 6}, 25, "xxx.."},
                                            {{7, 7, 7, 7, 7}, 100, "xxxxx"},
                                            {{8, 8, 8, 9, 9}, 5, "xxx.."},
                                            {{9, 9, 9, 9, 10}, 10, "xxxx."},
                                            {{10, 10, 3, 10, 10}, 25, "xxxxx"},
                                            {{5, 4, 6, 4, 7}, 50, "xxxx."},
                                            {{7, 8, 7, 9, 9}, 2, "xxx.."},
                                            // The mixed five beats the pure three...
                                            {{7, 3, 3, 8, 7}, 25, "xxxxx"},
                                            // ...but on equal pay the earlier row keeps its shorter run.
                                            {{6, 6, 6, 6, 5}, 100, "xxxx."},
                                            {{9, 9, 10, 9, 9}, 0, "....."},
                                            {{10, 9, 9, 9, 9}, 0, "....."},
                                            {{3, 9, 9, 9, 9}, 0, "....."},
                                            {{9, 9, 2, 9, 9}, 0, "....."},
                                            {{1, 1, 1, 3, 3}, 0, "....."}});
}

TEST(QuickFirePays, PlatinumBoardPaysTheSameOneFaceHigher) {
    // Platinum takes face 2 here, which moves the scatter to 3, the wild to 4 and the paying faces
    // up by one. So 7 4 7 8 7 is three 7s for 25, as three 6s are on the free game board.
    expectLines(quickFirePlatinum().rules, {{{6, 6, 6, 6, 6}, 500, "xxxxx"},
                                            {{7, 4, 7, 8, 7}, 25, "xxx.."},
                                            {{8, 8, 4, 8, 10}, 50, "xxxx."},
                                            {{9, 9, 9, 9, 9}, 50, "xxxxx"},
                                            {{10, 10, 10, 10, 11}, 10, "xxxx."},
                                            {{11, 11, 11, 10, 11}, 5, "xxx.."},
                                            {{6, 5, 7, 5, 5}, 100, "xxxxx"},
                                            {{9, 8, 9, 8, 3}, 5, "xxxx."},
                                            {{9, 3, 9, 9, 9}, 0, "....."},
                                            {{2, 2, 2, 4, 2}, 0, "....."}});
}

TEST(QuickFirePays, WheelBoardHasItsOwnPaysAndOneMixedRow) {
    // The row of mixed high pays is absent here: 5 4 6 4 5 pays nothing, while 5 4 6 4 7 pays 50
    // on the free game board.
    expectLines(quickFireWheel().rules, {{{5, 5, 5, 5, 5}, 250, "xxxxx"},
                                         {{5, 3, 5, 5, 6}, 150, "xxxx."},
                                         {{6, 6, 6, 6, 9}, 100, "xxxx."},
                                         {{7, 7, 7, 9, 9}, 10, "xxx.."},
                                         {{8, 8, 8, 8, 8}, 50, "xxxxx"},
                                         {{9, 9, 9, 10, 9}, 5, "xxx.."},
                                         {{10, 10, 10, 10, 10}, 25, "xxxxx"},
                                         {{6, 7, 8, 3, 5}, 10, "xxxx."},
                                         {{5, 4, 6, 4, 5}, 0, "....."}});
}

TEST(QuickFirePays, PrizesCountTheirSymbolsAnywhereInTheWindow) {
    struct Case {
        Face face;
        std::vector<Coins> winByCount; ///< from one symbol on, at a bet of 50
    };
    const BoardRules rules = quickFirePlatinum().rules;
    for (const auto& [face, winByCount] :
         {Case{jackpot, {0, 0, 50, 250, 500, 2500, 5000, 50'000, 125'000, 125'000}},
          Case{platinum, {0, 0, 250, 1250, 250'000, 250'000}}}) {
        Grid grid = gridOf(rules, {{{10, 11, 8, 8, 8}, {10, 11, 8, 8, 8}, {10, 11, 8, 8, 8}}});
        // These two cells must not count as visible: with three more placed by the loop, the win
        // is that for three symbols, not five.
        grid[{1, 1}] = grid[{5, 5}] = face;
        for (int shown = 0; const Coins win : winByCount) {
            // Adds one symbol per pass and keeps the earlier ones. Reels cycle by five and rows by
            // three, so no cell repeats within 15 passes: the first pass takes reel 5 in row 1,
            // the sixth reel 5 in row 3.
            grid[Cell::inRow(5 - shown % 5, 1 + shown % 3)] = face;
            ++shown;
            const SpinResult result = evaluateSpin(rules, grid, 50);
            EXPECT_EQ(result.totalWin, win) << shown << " of face " << face;
            EXPECT_EQ(result.isQuickFire(), win > 0);
        }
    }
}

// The line bet is 5,000,000,000 / 25 = 200,000,000. The lines pay 50 + 50 + 5 + 5 = 110 of these,
// or 22,000,000,000, and three jackpot symbols add one whole bet, which gives 27,000,000,000.
// Neither the bet nor the total fits in 32 bits.
TEST(QuickFirePays, LinesAndTheJackpotAddUpExactlyAtTheLargestBet) {
    const BoardRules rules = quickFireFreeGame().rules;
    const Grid grid = gridOf(rules, {{{5, 5, 5, 1, 1}, {9, 10, 3, 5, 1}, {10, 9, 7, 6, 8}}});

    const SpinResult result = evaluateSpin(rules, grid, 5'000'000'000);

    // Line 2 is three 5s, line 8 reads 5 5 W 6 and line 11 reads 9 9 W; line 13 is 10 10 W.
    std::vector<std::array<int, 3>> lines;
    for (const LineWin& win : result.winningLines()) {
        lines.push_back({win.line, win.run, win.pay});
    }
    EXPECT_EQ(lines, (std::vector<std::array<int, 3>>{{2, 3, 50}, {8, 3, 50}, {11, 3, 5}, {13, 3, 5}}));
    EXPECT_EQ(result.totalWin, 27'000'000'000);
}

TEST(QuickFirePays, EachPaylineTakesItsOwnRows) {
    std::string rows;
    for (const Payline& line : quickFireWheel().rules.payoffLineIndex) {
        for (int reel = 1; reel <= 5; ++reel) {
            rows += std::to_string(line.cell(reel).row());
        }
        rows += ' ';
    }
    EXPECT_EQ(rows, "22222 11111 33333 12321 32123 21112 23332 11233 33211 21212 23232 12223 32221 "
                    "22321 22123 12121 32323 11311 33133 21312 23132 13131 31313 13331 31113 ");
}

/// A board and the roles of its faces.
struct Roles {
    BoardDescription (*describe)();
    Face wild;
    Faces highPays;
    Face scatter;
    int mostScatters; ///< unless the feature was drawn
    Faces smallPays;
};

class QuickFireDraws : public testing::TestWithParam<Roles> {
protected:
    // Must stay declared before `board`, which is built from it.
    const Roles& roles = GetParam();
    const BoardDescription board = roles.describe();
};

// The board names become test name suffixes, so they must differ and hold only characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Boards, QuickFireDraws,
                         testing::Values(Roles{quickFireFreeGame, 3, {4, 5, 6}, 2, 2, {8, 9, 10}},
                                         Roles{quickFirePlatinum, 4, {5, 6, 7}, 3, 1, {9, 10, 11}},
                                         Roles{quickFireWheel, 3, {4, 5, 6}, 2, 2, {8, 9, 10}}),
                         [](const auto& each) { return each.param.describe().boardName; });

// Two jackpot symbols are the most allowed, as three already pay. The last check keeps the wild
// and the first high pay off reel 1, and the wild off reel 5.
TEST_P(QuickFireDraws, PlainFillsStopShortOfEveryPrizeAndFeature) {
    for (const OutcomeClass outcome : {High, Medium, Low, Small}) {
        SCOPED_TRACE(toString(outcome));
        const ClassSample sample = sampleClass(board, outcome);
        EXPECT_EQ(mostShown(sample, jackpot), 2);
        EXPECT_EQ(mostShown(sample, roles.scatter), roles.mostScatters);
        EXPECT_EQ(sample.triggers, 0);
        EXPECT_EQ(sample.faces.size(), board.rules.normalTotal);
        EXPECT_EQ(sample.share([&](const Grid& grid) {
            return reelShows(grid, 1, {roles.wild, roles.highPays[0]}) || reelShows(grid, 5, {roles.wild});
        }),
                  0);
    }
}

// `share` is a fraction of 1, unlike the percentages of `countShares`. Medium and Low must keep at
// least one of the first three reels free of both high pays and the wild in every sampled grid.
TEST_P(QuickFireDraws, OnlyHighLetsHighPaysOntoAllOfTheFirstThreeReels) {
    Faces rich = roles.highPays;
    rich.add(roles.wild);
    const auto reachesThree = [&](const Grid& grid) {
        return reelShows(grid, 1, rich) && reelShows(grid, 2, rich) && reelShows(grid, 3, rich);
    };
    EXPECT_GT(sampleClass(board, High).share(reachesThree), 0.5);
    EXPECT_EQ(sampleClass(board, Medium).share(reachesThree), 0);
    EXPECT_EQ(sampleClass(board, Low).share(reachesThree), 0);
}

// Reels 2 to 4 suffice here, as plain fills leave reels 1 and 5 without a wild.
TEST_P(QuickFireDraws, LowKeepsTheWildOffOneMoreReelThanMedium) {
    const auto hasThreeWildReels = [&](const Grid& grid) {
        const Faces wild{roles.wild};
        return reelShows(grid, 2, wild) && reelShows(grid, 3, wild) && reelShows(grid, 4, wild);
    };
    EXPECT_GT(sampleClass(board, Medium).share(hasThreeWildReels), 0);
    EXPECT_EQ(sampleClass(board, Low).share(hasThreeWildReels), 0);
}

TEST_P(QuickFireDraws, SmallOpensALineWithThreeCheapSymbols) {
    const auto hasCheapRun = [&](const Grid& grid) {
        return std::ranges::any_of(board.rules.payoffLineIndex, [&](const Payline& line) {
            // Index 0 is reel 1. The faces are compared literally, so a wild does not complete the
            // run here.
            const Faces faces = grid.along(line);
            return roles.smallPays.contains(faces[0]) && faces[1] == faces[0] && faces[2] == faces[0];
        });
    };
    const ClassSample sample = sampleClass(board, Small);
    EXPECT_EQ(sample.share(hasCheapRun), 1);
    EXPECT_EQ(*sample.wins.begin(), 10);
}

// The four entries are exhaustive: a grid with two symbols, which would pay no jackpot, or with
// seven fails the test.
TEST_P(QuickFireDraws, JackpotShowsThreeToSixSymbols) {
    const ClassSample sample = sampleClass(board, Jackpot);
    EXPECT_THAT(countShares(sample, jackpot),
                ElementsAre(countIs(3, 25), countIs(4, 40), countIs(5, 30), countIs(6, 5)));
    EXPECT_EQ(sample.triggers, 0);
}

TEST_P(QuickFireDraws, BonusShowsExactlyThreeSymbols) {
    const ClassSample sample = sampleClass(board, Bonus);
    EXPECT_THAT(countShares(sample, roles.scatter), ElementsAre(countIs(3, 100)));
    EXPECT_EQ(sample.triggers, ClassSample::size);
    // A bonus grid stays below the three symbols that would pay a jackpot on top of the feature.
    EXPECT_EQ(mostShown(sample, jackpot), 2);
}

TEST_P(QuickFireDraws, TheFirstLosingRunEndsInAJackpotAndLaterOnesInASmallWin) {
    expectClassShares(board, Steering::Content, {{High, 5}, {Medium, 30}, {Low, 65}});
    expectClassShares(board, Steering::FirstLosingRun, {{Jackpot, 100}});
    expectClassShares(board, Steering::LaterLosingRun, {{Small, 100}});
}

// Bonus keeps its 40 percent on each board; of the 60 left to the jackpot elsewhere, platinum
// takes 20.
TEST(QuickFireClasses, PlatinumTakesAThirdOfTheLargeWinsThatWouldBeJackpots) {
    expectClassShares(quickFireFreeGame(), Steering::DueLargeWin, {{Bonus, 40}, {Jackpot, 60}});
    expectClassShares(quickFireWheel(), Steering::DueLargeWin, {{Bonus, 40}, {Jackpot, 60}});
    expectClassShares(quickFirePlatinum(), Steering::DueLargeWin,
                      {{Bonus, 40}, {Platinum, 20}, {Jackpot, 40}});
}

// Five platinum symbols have a pay in the rules, but this class never draws them in the sample.
// Elsewhere a single one may show.
TEST(QuickFireClasses, OnlyThePlatinumClassShowsMoreThanOnePlatinumSymbol) {
    const BoardDescription board = quickFirePlatinum();
    EXPECT_THAT(countShares(sampleClass(board, Platinum), platinum),
                ElementsAre(countIs(3, 90), countIs(4, 10)));
    for (const OutcomeClass outcome : {High, Low, Jackpot, Bonus}) {
        EXPECT_EQ(mostShown(sampleClass(board, outcome), platinum), 1) << toString(outcome);
    }
}

// Fifteen bets of 50 are 750. A series at exactly 750 still gets High, and one coin more, 751,
// turns it to Low, so the limit itself is inclusive.
TEST(QuickFireClasses, FreeGamesAreHighUntilTheyHaveWonMoreThanFifteenBets) {
    for (const BoardDescription& board : {quickFireFreeGame(), quickFirePlatinum()}) {
        SeededRandom random(1);
        BoardRecord record;
        FreeGameSeries series;
        // The steering would grant a large win, if it were asked.
        const auto nextClass = [&] {
            return generateOutcome(board, {.painPoint = 0}, record, series, 50, random).outcomeClass;
        };
        series.startFreeSpins(10);
        series.addGame(750);
        EXPECT_EQ(nextClass(), High);
        series.addGame(1);
        EXPECT_EQ(nextClass(), Low);
    }
}

} // namespace
} // namespace vellmoor
