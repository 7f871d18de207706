/*
 * Steps reel motions frame by frame, without a game or a screen, and checks when the reels stop
 * and which faces they show. The first test compares arrivals, rests and speed-ups with fixed
 * timelines for normal and fast spins on three and five reels. The second plays a chain of spins,
 * each starting from the grid on which the last one ended, and checks that blanks keep symbols
 * apart. A motion changes only through advance(), with fixed seeds for the random faces.
 */
#include "board/view/reel_motion.hpp"

#include "board/dirizo_dudi_wheel.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

struct Timeline {
    const char* name;
    GridSize size;
    SpinSettings settings;
    bool isFast;
    std::vector<int> arrivals;  ///< the frame in which each reel but the last shows its outcome
    std::vector<int> lastMoves; ///< the frame in which each reel drops back to rest
    // The frames in which the last reel speeds up; empty for a spin that is not fast.
    std::vector<int> speedUps;
};

/// Gives every cell a face that no spinning reel can show.
Grid markedOutcome(GridSize size) {
    Grid grid(size);
    size.forEachCell([&](Cell cell) { grid[cell] = 100 + cell.offset(); });
    return grid;
}

TEST(ReelMotion, ReelsComeToRestOnTheirOutcomeInOrder) {
    // In a normal three-reel spin the reels rest 25 frames apart, each two frames after its
    // outcome arrives. A fast spin differs from frame 51, when reel 2 rests and the last reel
    // speeds up: it then runs on for 67 frames to frame 118, or for 89 to frame 140 with the other
    // settings.
    const std::vector<Timeline> timelines{
        {"three reels", threeReels, threeReelSpin(), false, {24, 49}, {26, 51, 76}, {}},
        {"twice as fast", threeReels, threeReelSpin(), true, {24, 49}, {26, 51, 118}, {51}},
        {"half as fast again", threeReels, threeReelSpin({2.5, 1.5}), true, {24, 49}, {26, 51, 140}, {51}},
        {"five reels", fiveReels, fiveReelSpin, false, {24, 37, 50, 63}, {26, 39, 52, 65, 78}, {}},
    };
    for (const Timeline& expected : timelines) {
        SCOPED_TRACE(expected.name);
        const BoardRules rules{.dimension = expected.size, .normalTotal = 8};
        const Grid outcome = markedOutcome(expected.size);
        ReelMotion motion(rules, expected.settings, Grid(expected.size), outcome, expected.isFast);
        SeededRandom random(1);

        // Sized in advance because reels are written by index below, while the other two lists
        // grow as events occur.
        Timeline seen{.lastMoves = std::vector<int>(expected.size.reels)};
        // Well past the longest timeline of 140 frames, so a reel that moved again after its rest
        // would be caught.
        for (int frame = 1; frame <= 200; ++frame) {
            // A copy from before the step; comparing positions with it shows which reels moved in
            // this frame.
            const ReelMotion before = motion;
            const ReelMotion::Events events = motion.advance(random);
            if (events.arrivedReel) {
                seen.arrivals.push_back(frame);
                for (int row = 1; row <= windowRows; ++row) {
                    const Cell cell = Cell::inRow(*events.arrivedReel, row);
                    EXPECT_EQ(motion.shown()[cell], outcome[cell]);
                }
            }
            if (events.lastReelSpedUp) {
                seen.speedUps.push_back(frame);
            }
            for (int reel = 1; reel <= expected.size.reels; ++reel) {
                if (motion.rowsDown({reel, 2}) != before.rowsDown({reel, 2})) {
                    // Overwritten in each frame that moves the reel, so the frame of its last move
                    // is what remains.
                    seen.lastMoves[reel - 1] = frame;
                }
            }
        }

        EXPECT_EQ(seen.arrivals, expected.arrivals);
        EXPECT_EQ(seen.lastMoves, expected.lastMoves);
        EXPECT_EQ(seen.speedUps, expected.speedUps);
        EXPECT_EQ(motion.totalFrames(), expected.lastMoves.back());
        EXPECT_EQ(motion.shown(), outcome);
        // At rest the sprites are back in order from the top: sprite 1 is 0 rows down and sprite 6
        // is 5.
        expected.size.forEachCell(
            [&](Cell cell) { EXPECT_DOUBLE_EQ(motion.rowsDown(cell), cell.sprite - 1); });
    }
}

TEST(ReelMotion, NoSymbolEntersRightAboveAnother) {
    const BoardDescription board = dirizoDudiWheel();
    SeededRandom random(1);
    Grid shown = board.drawGrid(board.rules, OutcomeClass::None, random);
    for (int spin = 0; spin < 20; ++spin) {
        const Grid outcome = board.drawGrid(board.rules, OutcomeClass::None, random);
        ReelMotion motion(board.rules, board.spin, shown, outcome, false);
        for (int frame = 0; frame < motion.totalFrames(); ++frame) {
            motion.advance(random);
            threeReels.forEachCell([&](Cell cell) {
                // Sprites move round in a loop of six, so the one after sprite 6 is sprite 1.
                const Cell below{cell.reel, cell.sprite % 6 + 1};
                // Less than one row down means that the sprite is at the top, where new faces come
                // in. There, it or the one below it must be blank.
                if (motion.rowsDown(cell) < 1) {
                    EXPECT_TRUE(motion.shown()[cell] == 9 || motion.shown()[below] == 9);
                }
            });
        }
        // The next spin begins with the faces that this one left, so the join between two spins is
        // checked too.
        shown = outcome;
    }
}

} // namespace
} // namespace vellmoor
