/*
 * Checks the pays and odds of three three-reel boards without playing them on a stage. Line tables
 * fix what a row of faces pays, in line bets, and which of its cells count. Share tables fix how
 * often an outcome class is drawn under each steering, and sampled grids show what a class may
 * contain. The last tests go through evaluateSpin and generateOutcome directly, to pin line
 * numbers, coin amounts and the effect of a free-game series on the next draw.
 */
#include "boards/wheelfree/wheelfree_boards.hpp"

#include "board/outcome/outcome.hpp"
#include "tests/support/board_maths.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using enum OutcomeClass;
using testing::ElementsAre;

TEST(RwbWheel, ScoresItsLines) {
    // Order matters: {1, 2, 3} pays 400 but {3, 2, 1} only 50, and {4, 5, 6} pays 50 but {6, 5, 4}
    // only 2. Face 7 completes sets, as in {4, 7, 7}, yet it does not complete an ordered run, so
    // {1, 2, 7} gets 50 and {4, 5, 7} gets 2. Where nothing else pays, the 7s pay by themselves, 2
    // for one and 5 for two, and the mask marks only them.
    expectLines(rwbWheel().rules,
                {
                    {{7, 7, 7}, 2000, "xxx"}, {{1, 2, 3}, 400, "xxx"}, {{1, 1, 1}, 200, "xxx"},
                    {{2, 7, 2}, 150, "xxx"},  {{3, 3, 3}, 100, "xxx"}, {{3, 2, 1}, 50, "xxx"},
                    {{1, 2, 7}, 50, "xxx"},   {{4, 5, 6}, 50, "xxx"},  {{4, 7, 7}, 40, "xxx"},
                    {{5, 5, 5}, 25, "xxx"},   {{6, 6, 6}, 10, "xxx"},  {{6, 5, 4}, 2, "xxx"},
                    {{4, 5, 7}, 2, "xxx"},    {{7, 7, 9}, 5, "xx."},   {{7, 8, 7}, 5, "x.x"},
                    {{1, 7, 4}, 2, ".x."},    {{7, 9, 9}, 2, "x.."},   {{1, 4, 4}, 0, "..."},
                    {{8, 8, 8}, 0, "..."},
                });
}

TEST(RwbWheel, DrawsItsClasses) {
    const BoardDescription board = rwbWheel();
    // The shares are percentages and have to sum to 100, so raising one class means lowering
    // another.
    expectClassShares(board, Steering::Content,
                      {{Medium, 3}, {Low, 12}, {WildMedium, 6}, {WildLow, 9}, {Effect, 5}, {None, 65}});
    expectClassShares(board, Steering::DueLargeWin, {{Bonus, 50}, {High, 50}});
    expectClassShares(board, Steering::FirstLosingRun, {{WildMedium, 100}});
    expectClassShares(board, Steering::LaterLosingRun, {{WildLow, 100}});
    // There is one row for each class that the four share tables can draw, so a class added to a
    // table needs a row here as well.
    expectGuarantees(board, {{Bonus, {1, 2, 3, 4, 5, 6, 8, 9}, {0}, 0, 1000, 0, 1},
                             {High, {4, 5, 6, 7, 9}, {2}, 100, 940, 0.25},
                             {Medium, {4, 5, 6, 7, 9}, {1}, 20, 920},
                             {Low, {1, 2, 3, 4, 5, 6, 9}, {0}, 0, 2000},
                             {WildMedium, {1, 2, 3, 4, 5, 6, 7, 9}, {2}, 70, 110, 1},
                             {WildLow, {1, 2, 3, 4, 5, 6, 7, 9}, {1}, 20, 60},
                             {Effect, {1, 2, 3, 4, 5, 6, 8, 9}, {0}, 0, 0, 0, 0.75},
                             {None, {1, 2, 3, 4, 5, 6, 9}, {0}, 0, 0}});

    const auto opensWithATopPay = [](const Grid& grid) {
        // The second index reaches 4, beyond the three reels, so it is the row: these are three
        // neighbouring cells of reel 1.
        return Faces{grid[{1, 2}], grid[{1, 3}], grid[{1, 4}]}.containsAnyOf({1, 2});
    };
    // A share of 0 means that not one sampled grid had a 1 or a 2 in those cells.
    EXPECT_EQ(sampleClass(board, Low).share(opensWithATopPay), 0);
    EXPECT_EQ(sampleClass(board, Bonus).share(opensWithATopPay), 0);
}

TEST(TripleGems, ScoresItsLines) {
    // Each face 1 in a mixed win triples it: three 6s pay 10, so {1, 1, 6} pays 10 x 3 x 3 = 90.
    // It also counts as a second 6, so {6, 1, 3} pays 5 x 3 = 15, where {6, 2, 6} pays 5. Three 1s
    // have a pay of their own, and two of them beside a 7 pay nothing.
    expectLines(tripleGemsFreeGame().rules, {
                                                {{1, 1, 1}, 1200, "xxx"},
                                                {{1, 2, 2}, 240, "xxx"},
                                                {{3, 3, 3}, 40, "xxx"},
                                                {{4, 1, 1}, 180, "xxx"},
                                                {{5, 5, 5}, 10, "xxx"},
                                                {{5, 3, 4}, 5, "xxx"},
                                                {{1, 1, 6}, 90, "xxx"},
                                                {{6, 6, 6}, 10, "xxx"},
                                                {{6, 1, 3}, 15, "xx."},
                                                {{6, 2, 6}, 5, "x.x"},
                                                {{6, 8, 8}, 2, "x.."},
                                                {{1, 3, 8}, 0, "..."},
                                                {{2, 3, 4}, 0, "..."},
                                                {{1, 1, 7}, 0, "..."},
                                            });
}

TEST(TripleGems, DrawsItsClasses) {
    const BoardDescription board = tripleGemsFreeGame();
    expectClassShares(board, Steering::Content, {{Low, 30}, {Effect, 5}, {None, 65}});
    expectClassShares(board, Steering::DueLargeWin, {{Bonus, 50}, {High, 50}});
    expectClassShares(board, Steering::FirstLosingRun, {{High, 100}});
    // The second steering for losing runs draws Small, a class that ordinary content never yields
    // on this board.
    expectClassShares(board, Steering::LaterLosingRun, {{Small, 100}});
    expectGuarantees(board, {{Bonus, {2, 3, 4, 5, 6, 7, 8}, {0}, 0, 800, 0, 1},
                             {High, {1, 3, 4, 5, 6, 8}, {2}, 450, 4200, 0.25},
                             {Low, {2, 3, 4, 5, 6, 8}, {0}, 0, 1600},
                             {Small, {2, 3, 4, 5, 6, 8}, {0}, 20, 440},
                             {Effect, {1, 2, 3, 4, 5, 7, 8}, {0, 2}, 0, 0, 0.5, 0.5},
                             {None, {2, 3, 4, 5, 8}, {0}, 0, 800}});
}

TEST(TripleGems, GivesTwoWildsOneOfItsThreeLowestPays) {
    const BoardDescription board = tripleGemsFreeGame();
    const double share = sampleClass(board, High).share([](const Grid& grid) {
        return std::ranges::any_of(nineLines, [&](const Payline& line) {
            const Faces faces = grid.along(line);
            // Exactly two 1s are wanted, so that the third face sets the pay: 180 line bets with a
            // 4 and 90 with a 6. One such line among the nine is enough.
            return std::ranges::count(faces, 1) == 2 && faces.containsAnyOf({4, 5, 6});
        });
    });
    // Every sampled grid has to hold such a line; this is a rule of the class and not a frequency.
    EXPECT_EQ(share, 1);
}

TEST(TripleGems, LeavesItsZigzagLinesWholeInOneLosingSpinOfEight) {
    const double share = sampleClass(tripleGemsFreeGame(), None).share([](const Grid& grid) {
        // A line is whole when none of its three cells is an 8.
        return !grid.along({2, 1, 2}).contains(8);
    });
    // One in eight is a frequency, so it gets a tolerance for the sampling, unlike the exact
    // shares of 0 and 1 above.
    EXPECT_NEAR(share, 0.125, 0.01);
}

TEST(TripleRwb, ScoresItsLines) {
    // Both 1 and 2 complete sets and multiply them, 1 by three and 2 by two. Three 4s pay 40, so
    // {2, 4, 2} pays 40 x 2 x 2 = 160, and {4, 1, 6} pays the 2 of a mixed line times 3. {1, 2, 5}
    // combines the two factors into six. Unlike three 1s, the mixture {1, 2, 1} pays nothing.
    expectLines(tripleRwbFreeGame().rules, {
                                               {{1, 1, 1}, 1500, "xxx"},
                                               {{1, 1, 3}, 720, "xxx"},
                                               {{2, 4, 2}, 160, "xxx"},
                                               {{1, 2, 5}, 150, "xxx"},
                                               {{6, 6, 6}, 20, "xxx"},
                                               {{7, 7, 7}, 10, "xxx"},
                                               {{3, 7, 5}, 2, "xxx"},
                                               {{4, 1, 6}, 6, "xxx"},
                                               {{1, 2, 1}, 0, "..."},
                                               {{1, 2, 9}, 0, "..."},
                                               {{3, 3, 8}, 0, "..."},
                                           });
}

TEST(TripleRwb, DrawsItsClasses) {
    const BoardDescription board = tripleRwbFreeGame();
    expectClassShares(board, Steering::Content, {{Medium, 5}, {Low, 30}, {Effect, 5}, {None, 60}});
    expectClassShares(board, Steering::DueLargeWin, {{Bonus, 50}, {High, 50}});
    expectClassShares(board, Steering::FirstLosingRun, {{High, 100}});
    // This board has no Small class, so its later losing runs get a Low win.
    expectClassShares(board, Steering::LaterLosingRun, {{Low, 100}});
    expectGuarantees(board, {{Bonus, {3, 4, 5, 6, 7, 8, 9}, {0}, 0, 400, 0, 1},
                             {High, {1, 2, 4, 5, 6, 7, 9}, {2}, 200, 4800, 0.25},
                             {Medium, {1, 2, 4, 5, 6, 7, 9}, {1}, 20, 2400},
                             {Low, {3, 4, 5, 6, 7, 9}, {0}, 10, 1600},
                             {Effect, {1, 2, 3, 4, 5, 6, 8, 9}, {0, 2}, 0, 0, 0.5, 0.5},
                             {None, {3, 4, 5, 6, 9}, {0}, 0, 0}});
}

TEST(NineLineBoards, RunTheirZigzagsInOrderAndPayInTenthsOfTheBet) {
    const BoardRules rules = tripleRwbFreeGame().rules;
    const auto winningLines = [&](const WindowRows& rows, Coins win) {
        // With a bet of 500 a line bet is 50 coins. The helper checks the total itself and returns
        // the line numbers for the caller to match.
        const SpinResult result = evaluateSpin(rules, gridOf(rules, rows), 500);
        EXPECT_EQ(result.totalWin, win);
        std::vector<int> lines;
        std::ranges::transform(result.winningLines(), std::back_inserter(lines), &LineWin::line);
        return lines;
    };
    EXPECT_THAT(winningLines({{{9, 7, 9}, {7, 9, 7}, {9, 9, 9}}}, 500), ElementsAre(6));
    EXPECT_THAT(winningLines({{{9, 9, 9}, {3, 9, 4}, {9, 5, 9}}}, 100), ElementsAre(7));
    EXPECT_THAT(winningLines({{{9, 9, 9}, {9, 6, 9}, {6, 9, 6}}}, 1000), ElementsAre(8));
    EXPECT_THAT(winningLines({{{4, 9, 4}, {9, 4, 9}, {9, 9, 9}}}, 2000), ElementsAre(9));
}

TEST(NineLineBoards, TurnTheirFreeGamesLeanAboveTwentyBets) {
    for (const BoardDescription& board : {tripleGemsFreeGame(), tripleRwbFreeGame()}) {
        // Made anew for each board, so that neither the seed's sequence nor the winnings carry
        // over to the second one.
        SeededRandom random(1);
        BoardRecord record;
        FreeGameSeries series;
        series.startFreeSpins(10);
        const auto classAfterWinning = [&](Coins win) {
            // Winnings add up within the series, so the order of the two calls below matters.
            series.addGame(win);
            return generateOutcome(board, {}, record, series, 500, random).outcomeClass;
        };
        // 10,000 is exactly 20 bets of 500 and still allows a win. One more coin takes the series
        // past the limit, and the draw turns to None.
        EXPECT_EQ(classAfterWinning(10'000), Low);
        EXPECT_EQ(classAfterWinning(1), None);
    }
}

} // namespace
} // namespace vellmoor
