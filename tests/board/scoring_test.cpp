/*
 * Checks the rules of the reference board on hand-written windows, with no player or running scene
 * involved. After the pay table, each test builds a grid from three rows of faces with gridOf()
 * and hands it straight to the evaluator, the trigger check or the tease check, so no result
 * depends on an earlier call. Pays are given in line bets, a fifth of the total bet, or in coins
 * at a stated bet.
 */
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(Scoring, ALinePaysItsBestRowWithEveryWildDoubling) {
    // A row holds the faces along one line, the pay in line bets and the reels that earn it. Faces
    // 1 and 3 both double: {6, 3, 1} is 25 doubled twice, and {1, 3, 8} is 10 doubled twice.
    expectLines(dirizoDudiWheel().rules, {
                                             {{1, 1, 1}, 2500, "xxx"},
                                             {{1, 3, 1}, 1000, "xxx"},
                                             {{3, 3, 3}, 1000, "xxx"},
                                             {{4, 4, 4}, 80, "xxx"},
                                             {{1, 5, 5}, 80, "xxx"},
                                             {{6, 3, 1}, 100, "xxx"},
                                             {{7, 7, 7}, 10, "xxx"},
                                             {{5, 5, 6}, 5, "xxx"},
                                             {{8, 8, 8}, 10, "xxx"},
                                             {{1, 3, 8}, 40, "xxx"},
                                             {{3, 8, 9}, 10, "xx."},
                                             {{5, 1, 8}, 10, ".xx"},
                                             {{1, 2, 8}, 10, "x.x"},
                                             {{8, 4, 9}, 2, "x.."},
                                             {{1, 9, 9}, 0, "..."},
                                             {{1, 3, 9}, 0, "..."},
                                             {{4, 5, 6}, 0, "..."},
                                             {{2, 2, 2}, 0, "..."},
                                         });
}

TEST(Scoring, LinesAddUpExactlyAtAnyBet) {
    const BoardRules rules = dirizoDudiWheel().rules;
    // The cherry lies on lines 2 and 4, and the bottom row is a mixed three: 2 + 5 + 2 line bets.
    const Grid grid = gridOf(rules, {{{8, 4, 5}, {9, 9, 9}, {5, 6, 7}}});

    const SpinResult result = evaluateSpin(rules, grid, 50);
    EXPECT_EQ(result.totalWin, 90);
    EXPECT_THAT(result.winningLines(),
                ElementsAre(Field(&LineWin::line, 2), Field(&LineWin::line, 3), Field(&LineWin::line, 4)));
    // Nine line bets of 1'000'000'000 do not fit in 32 bits, so the amounts must stay 64-bit all
    // the way through.
    EXPECT_EQ(evaluateSpin(rules, grid, 5'000'000'000).totalWin, 9'000'000'000);
}

TEST(Scoring, CellsOutsideTheWindowCountForNothing) {
    const BoardRules rules = dirizoDudiWheel().rules;
    // Face 2 opens the wheel and face 8 pays even when it stands alone, so either would show up at
    // once if a hidden cell were counted.
    for (const Face face : {2, 8}) {
        Grid grid = gridOf(rules, windows::nothing);
        threeReels.forEachCell([&](Cell cell) { grid[cell] = cell.isVisible() ? grid[cell] : face; });

        const SpinResult result = evaluateSpin(rules, grid, 50);
        EXPECT_EQ(result.totalWin, 0);
        EXPECT_FALSE(result.isBonus());
    }
}

TEST(Scoring, WheelSymbolsTriggerOnlyAlongAPayline) {
    const BoardRules rules = dirizoDudiWheel().rules;

    // Four wheel symbols are visible, but only the diagonal rising from the bottom left is
    // complete; the top left one belongs to no full line and must stay out of the set.
    const CellSet diagonal = checkBonusTrigger(rules, gridOf(rules, {{{2, 9, 2}, {9, 2, 9}, {2, 9, 4}}}));
    EXPECT_EQ(diagonal.size(), 3);
    EXPECT_FALSE(diagonal.contains(Cell::inRow(1, 1)));
    EXPECT_TRUE(checkBonusTrigger(rules, gridOf(rules, {{{2, 9, 2}, {9, 2, 9}, {4, 9, 4}}})).empty());
    // A wild does not stand in for the third wheel symbol.
    EXPECT_TRUE(checkBonusTrigger(rules, gridOf(rules, {{{9, 9, 9}, {2, 2, 1}, {9, 9, 9}}})).empty());
}

TEST(Scoring, TheFirstLineThatOpensWithAPairDecidesTheTease) {
    const BoardRules rules = dirizoDudiWheel().rules;
    // Lines are tried in order: middle, top, bottom, then the diagonals. In the second case the
    // middle pair of 2s beats the wilds above it, and in the third the top wilds beat the 2s
    // below.
    const std::vector<std::pair<WindowRows, Tease>> cases{
        {{{{9, 9, 9}, {9, 1, 9}, {3, 9, 9}}}, Tease::Wild},
        {{{{1, 1, 9}, {2, 2, 9}, {9, 9, 9}}}, Tease::Bonus},
        {{{{1, 1, 9}, {9, 9, 9}, {2, 2, 9}}}, Tease::Wild},
        {{{{9, 9, 9}, {1, 2, 2}, {9, 9, 9}}}, Tease::None},
        {{{{9, 1, 1}, {1, 9, 9}, {9, 9, 9}}}, Tease::None},
    };
    for (const auto& [rows, tease] : cases) {
        EXPECT_EQ(checkLastReelFastSpin(rules, gridOf(rules, rows)), tease) << testing::PrintToString(rows);
    }
}

} // namespace
} // namespace vellmoor
