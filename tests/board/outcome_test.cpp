/*
 * Checks how an outcome class is chosen and what grids each class then draws on the reference
 * board. The first tests call generateOutcome() through draw() with chosen tracking values, and
 * read how the board's record and the free-game series change the answer. The rest draw many grids
 * of one class and check their faces, wins, teases and triggers. Shares are compared within a
 * tolerance, while rules that hold for the whole class are checked exactly.
 */
#include "board/dirizo_dudi_wheel.hpp"
#include "board/outcome/outcome.hpp"
#include "tests/support/board_maths.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using enum OutcomeClass;
using testing::ElementsAre;

class ReferenceOutcome : public testing::Test {
protected:
    // The tracking values are new in each call, but record, series and random carry over. The
    // order of draws within a test therefore matters: an earlier draw can change the class of a
    // later one.
    OutcomeClass draw(const TrackingRecord& tracking) {
        return generateOutcome(board, tracking, record, series, 50, random).outcomeClass;
    }

    BoardDescription board = dirizoDudiWheel();
    BoardRecord record;
    FreeGameSeries series;
    SeededRandom random{1};
};

TEST_F(ReferenceOutcome, TheSteeringsMoodSetsTheSharesOfTheClasses) {
    // The weights of each mood add up to 100, so they read as percentages.
    expectClassShares(board, Steering::Content, {{Medium, 3}, {Low, 17}, {Effect, 5}, {None, 75}});
    expectClassShares(board, Steering::DueLargeWin, {{Bonus, 80}, {High, 20}});
}

TEST_F(ReferenceOutcome, OnlyTheFirstLosingRunIsBrokenByALargeWin) {
    draw({});
    EXPECT_FALSE(record.largeWinShowed);

    // Six losing spins earn the large win once. The same input then gives Small, because the
    // record remembers that the large one has been shown.
    EXPECT_EQ(draw({.totalZeroWinSpin = 6}), High);
    EXPECT_EQ(draw({.totalZeroWinSpin = 6}), Small);
    EXPECT_EQ(record.totalSpinTimes, 3);
}

TEST_F(ReferenceOutcome, AGrantedLargeWinUsesUpTheLargeRescue) {
    // This class is not checked; its trace in the record is what counts. The next line's input
    // gives High on a fresh record but Small after this draw.
    draw({.painPoint = 84});
    EXPECT_EQ(draw({.totalZeroWinSpin = 6}), Small);
}

TEST_F(ReferenceOutcome, FreeGamesIgnoreTheSteeringAndTurnLeanAboveTheirLimit) {
    // The limit counts in stakes: 20 x 50 = 1,000. A series that has won exactly 1,000 still draws
    // the generous class, and one coin more turns it to the lean one.
    board.freeGames = FreeGames{.generousClass = Low, .generousUpTo = 20, .leanClass = None};
    series.startFreeSpins(10);

    series.addGame(1000);
    EXPECT_EQ(draw({.painPoint = 0}), Low);
    series.addGame(1);
    EXPECT_EQ(draw({.painPoint = 0}), None);
    EXPECT_FALSE(record.largeWinShowed);
}

TEST_F(ReferenceOutcome, BlanksAlternateWithSymbolsOnEveryReel) {
    for (const OutcomeClass outcome : {Bonus, High, Medium, Low, Small, Effect, None}) {
        const double alternating = sampleClass(board, outcome).share([](const Grid& grid) {
            bool alternates = true;
            threeReels.forEachCell([&](Cell cell) {
                // The reel is a loop of six sprites, so the one below sprite 6 is sprite 1.
                // Without the wrap, the seam of the loop would go unchecked.
                const Cell below{cell.reel, cell.sprite % 6 + 1};
                // Face 9 is the blank. The two sides differ when exactly one of the neighbours is
                // blank, which rules out two blanks in a row as well as two symbols.
                alternates = alternates && (grid[cell] == 9) != (grid[below] == 9);
            });
            return alternates;
        });
        EXPECT_EQ(alternating, 1) << toString(outcome);
    }
}

TEST_F(ReferenceOutcome, NoneShowsNoCherryAndCompletesNoLine) {
    ClassSample none = sampleClass(board, None);
    EXPECT_THAT(none.faces, ElementsAre(4, 5, 6, 7, 9));
    EXPECT_THAT(none.wins, ElementsAre(0));

    // By the reels whose middle row is blank.
    const std::map<std::string, double> patterns{
        {"xx.", 0.25}, {"x..", 0.25}, {"..x", 0.25}, {".xx", 0.125}, {".x.", 0.125}};
    for (const auto& pattern : patterns) {
        const double share = none.share([&](const Grid& grid) {
            std::string blanks;
            for (const Face face : grid.along({2, 2, 2})) {
                blanks += face == 9 ? 'x' : '.';
            }
            return blanks == pattern.first;
        });
        EXPECT_NEAR(share, pattern.second, 0.01) << pattern.first;
    }
}

TEST_F(ReferenceOutcome, EffectAlwaysTeasesAndNeverPays) {
    ClassSample effect = sampleClass(board, Effect);
    EXPECT_THAT(effect.wins, ElementsAre(0));
    EXPECT_EQ(effect.triggers, 0);
    EXPECT_EQ(effect.teases[Tease::None], 0);
    EXPECT_NEAR(effect.teases[Tease::Wild], 10'000, 300);
}

TEST_F(ReferenceOutcome, SmallPaysOneCherryOnUpToThreeLines) {
    const ClassSample small = sampleClass(board, Small);
    // A line with its cherry pays 20, so one, two or three such lines pay 20, 40 or 60.
    EXPECT_THAT(small.wins, ElementsAre(20, 40, 60));
    EXPECT_EQ(small.share([](const Grid& grid) { return grid.along({3, 3, 3}).contains(8); }), 0);
}

TEST_F(ReferenceOutcome, LowShowsOnlyPlainSymbolsAndMayPayNothing) {
    const ClassSample low = sampleClass(board, Low);
    EXPECT_THAT(low.faces, ElementsAre(4, 5, 6, 7, 8, 9));
    // The wins are kept in ascending order, so the first one is the smallest.
    EXPECT_EQ(*low.wins.begin(), 0);
    EXPECT_TRUE(low.wins.contains(800));
}

TEST_F(ReferenceOutcome, MediumAndHighPayThroughOneAndTwoWilds) {
    const ClassSample medium = sampleClass(board, Medium);
    EXPECT_THAT(medium.faces, ElementsAre(1, 3, 5, 6, 7, 8, 9));
    // A single entry means that all sampled grids show the same number of wilds: one here, two for
    // High below.
    EXPECT_THAT(medium.wildCounts, ElementsAre(1));
    EXPECT_EQ(*medium.wins.begin(), 100);

    ClassSample high = sampleClass(board, High);
    EXPECT_THAT(high.faces, ElementsAre(1, 3, 5, 6, 7, 8, 9));
    EXPECT_THAT(high.wildCounts, ElementsAre(2));
    EXPECT_EQ(*high.wins.begin(), 400);
    EXPECT_NEAR(high.teases[Tease::Wild], 5'000, 300) << "the wilds stand on reels 1 and 2 one time in four";
}

TEST_F(ReferenceOutcome, BonusAlwaysTriggersAfterItsTease) {
    ClassSample bonus = sampleClass(board, Bonus);
    EXPECT_THAT(bonus.faces, ElementsAre(2, 4, 5, 6, 7, 8, 9));
    // Equality with the sample size means that not one grid may miss the trigger, nor the tease on
    // the next line.
    EXPECT_EQ(bonus.triggers, ClassSample::size);
    EXPECT_EQ(bonus.teases[Tease::Bonus], ClassSample::size);
}

} // namespace
} // namespace vellmoor
