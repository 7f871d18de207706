/*
 * Checks a board's rules and its random draws by calling them directly. Hand-worked paylines are
 * laid into grids and evaluated one by one, while the guarantees of an outcome class are tested on
 * a large sample that `sampleClass` draws, scores and tallies. The choice of class is tested apart
 * from the grids, by counting many draws under one mood. Fixed seeds make every run see the same
 * draws.
 */
#include "tests/support/board_maths.hpp"

#include "board/outcome/outcome.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace vellmoor {

Grid gridOf(const BoardRules& rules, const WindowRows& rows) {
    Grid grid(rules.dimension);
    rules.dimension.forEachCell([&](Cell cell) {
        // The window is written row by row but the grid is addressed by cell, hence the swapped
        // order of row and reel.
        grid[cell] = cell.isVisible() ? rows.at(cell.row() - 1).at(cell.reel - 1) : rules.numFrames();
    });
    return grid;
}

void expectLines(const BoardRules& rules, const std::vector<LineCase>& cases) {
    for (const LineCase& each : cases) {
        for (int number = 1; number <= rules.paylineCount(); ++number) {
            SCOPED_TRACE(testing::PrintToString(each.faces) + " on line " + std::to_string(number));
            const Payline& line = rules.payline(number);
            // A new grid for each line, so that the faces laid for the previous line cannot add to
            // this one.
            Grid grid(rules.dimension);
            for (int reel = 1; reel <= line.reels(); ++reel) {
                grid[line.cell(reel)] = each.faces.at(reel - 1);
            }
            const LineWin win = evaluatePayline(rules, grid, number);
            std::string marks;
            for (int reel = 1; reel <= line.reels(); ++reel) {
                marks += win.cells.contains(line.cell(reel)) ? 'x' : '.';
            }
            EXPECT_EQ(win.pay, each.pay);
            EXPECT_EQ(marks, each.marks);
        }
    }
}

double ClassSample::share(const std::function<bool(const Grid&)>& holds) const {
    // Divides by the full sample size, so 5,000 matching grids out of 20,000 give 0.25.
    return static_cast<double>(std::ranges::count_if(grids, holds)) / size;
}

ClassSample sampleClass(const BoardDescription& board, OutcomeClass outcome) {
    const BoardRules& rules = board.rules;
    SeededRandom random(1);
    ClassSample sample;
    for (int draw = 0; draw < ClassSample::size; ++draw) {
        // The reference holds for this round only, as the next `emplace_back` may move the grids.
        const Grid& grid = sample.grids.emplace_back(board.drawGrid(rules, outcome, random));
        int wilds = 0;
        rules.dimension.forEachCell([&](Cell cell) {
            sample.faces.insert(grid[cell]);
            wilds += rules.isWild(grid[cell]) ? 1 : 0;
        });
        const SpinResult result = evaluateSpin(rules, grid, ClassSample::bet);
        sample.wildCounts.insert(wilds);
        sample.wins.insert(result.totalWin);
        sample.triggers += result.isBonus() ? 1 : 0;
        ++sample.teases[checkLastReelFastSpin(rules, grid)];
    }
    return sample;
}

void expectGuarantees(const BoardDescription& board, const std::vector<Guarantee>& guarantees) {
    for (const Guarantee& expected : guarantees) {
        SCOPED_TRACE(toString(expected.outcome));
        ClassSample sample = sampleClass(board, expected.outcome);
        EXPECT_EQ(sample.faces, expected.faces);
        EXPECT_EQ(sample.wildCounts, expected.wildCounts);
        // The set is sorted, so its ends are the smallest and largest win. The smallest must
        // really occur in the sample, while the largest is only a ceiling.
        EXPECT_EQ(*sample.wins.begin(), expected.leastWin);
        EXPECT_LE(*sample.wins.rbegin(), expected.mostWin);
        EXPECT_EQ(sample.triggers, expected.outcome == OutcomeClass::Bonus ? ClassSample::size : 0);
        for (const auto& [tease, share] : {std::pair{Tease::Wild, expected.wildTeaseShare},
                                           std::pair{Tease::Bonus, expected.bonusTeaseShare}}) {
            // A share of 0 or 1 is a rule and must hold for every grid. One in between is a matter
            // of chance: 0.25 expects 5,000 teases and accepts 4,700 to 5,300.
            const bool isCertain = share == 0 || share == 1;
            EXPECT_NEAR(sample.teases[tease], share * ClassSample::size, isCertain ? 0 : 300);
        }
    }
}

void expectClassShares(const BoardDescription& board, Steering mood,
                       const std::map<OutcomeClass, double>& percent) {
    constexpr int spins = 100'000;
    const bool isLosing = mood == Steering::FirstLosingRun || mood == Steering::LaterLosingRun;
    // The mood is not passed to the draw but set up through the records that it reads.
    const TrackingRecord tracking{.painPoint = mood == Steering::DueLargeWin ? 0.0 : 100.0,
                                  .totalZeroWinSpin = isLosing ? 9 : 0};
    SeededRandom random(1);
    std::map<OutcomeClass, int> counts;
    for (int spin = 0; spin < spins; ++spin) {
        // A fresh record for each spin, so that nothing a choice may write to it carries over to
        // the next.
        BoardRecord record{.largeWinShowed = mood == Steering::LaterLosingRun};
        ++counts[chooseOutcomeClass(board.classDraw, tracking, record, ClassSample::bet, random)];
    }
    // Catches a class that was drawn but not listed. It has to precede the loop, where
    // `counts[outcome]` adds an entry for a listed class that never came up.
    EXPECT_EQ(counts.size(), percent.size());
    for (const auto& [outcome, expected] : percent) {
        EXPECT_NEAR(100.0 * counts[outcome] / spins, expected, 0.5) << toString(outcome);
    }
}

} // namespace vellmoor
