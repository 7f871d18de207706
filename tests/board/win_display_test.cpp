/*
 * Checks what the player sees after a settlement: the line images, the bouncing cells and the
 * lights, along with the time a win stays on show and the strokes drawn for a payline. The board
 * tests play a rigged window to its settlement and then sample the display at chosen steps. Cell
 * patterns read row by row from the top, with x for a bouncing cell. The last two tests call the
 * calculations directly and need no board.
 */
#include "board/view/win_line_display.hpp"
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class WinDisplay : public testing::Test, public BoardFixture {
protected:
    WinDisplay() : BoardFixture(dirizoDudiWheel()) {}

    void play(const WindowRows& rows) {
        // The spin before must be over, or the tap on Spin would find no button.
        ASSERT_TRUE(waitUntilIdle());
        rig(rows);
        spin();
    }
};

TEST_F(WinDisplay, OneLineStaysAndBouncesUntilTheNextSpin) {
    // The 8 lies on the top line only; in a corner it would also pay on a diagonal.
    play({{{4, 8, 5}, {9, 9, 9}, {4, 5, 6}}});
    wait(6s);
    EXPECT_THAT(shownLineImages(), ElementsAre(2));
    EXPECT_EQ(bouncingCells(), ".x./.../...");

    rig(windows::nothing);
    tap("Spin");
    EXPECT_THAT(shownLineImages(), IsEmpty());
    EXPECT_EQ(bouncingCells(), ".../.../...");
    wait(2s);
    EXPECT_THAT(litLights(), IsEmpty());
}

TEST_F(WinDisplay, SeveralLinesShowTogetherAndThenInTurn) {
    play({{{4, 8, 5}, {9, 9, 9}, {5, 6, 7}}});
    const std::vector<std::pair<std::vector<int>, std::string>> steps{
        {{2, 3}, ".x./.../xxx"}, {{2}, ".x./.../..."}, {{3}, ".../.../xxx"}, {{2}, ".x./.../..."}};
    for (const auto& [lines, cells] : steps) {
        EXPECT_EQ(shownLineImages(), lines);
        EXPECT_EQ(bouncingCells(), cells);
        // 35 steps, about 1167 ms, carry each look into the next picture: both lines, then 2, 3
        // and 2 again.
        step(35);
    }

    play(windows::nothing);
    wait(2s);
    EXPECT_THAT(shownLineImages(), IsEmpty());
}

TEST_F(WinDisplay, TheLightsTellTheSizeOfTheWin) {
    play(windows::nothing);
    EXPECT_THAT(litLights(), IsEmpty());
    play(windows::twoBets);
    EXPECT_THAT(litLights(), UnorderedElementsAre("leftSmall", "rightSmall", "frameSmall"));
    play(windows::fiveBets);
    EXPECT_THAT(litLights(),
                UnorderedElementsAre("leftSmall", "rightSmall", "leftBig", "rightBig", "frameBig"));
    // The window pays nothing, but the feature gets the side lights of a big win with a frame of
    // its own.
    play(windows::wheel);
    EXPECT_THAT(litLights(),
                UnorderedElementsAre("leftSmall", "rightSmall", "leftBig", "rightBig", "frameSpecial"));
    EXPECT_EQ(bouncingCells(), ".../xxx/...");
}

TEST_F(WinDisplay, SidesDimInTheFirstHalfOfEveryRoundAndTheFrameInTheSecond) {
    play(windows::twoBets);
    // Ten full rounds of 1500 ms, so a drift that grows from round to round would show in the
    // values below.
    wait(15s);
    step(9); // 300 ms into the eleventh round
    // Fits a straight fade from 1 to 0.4 in 375 ms: 300 / 375 of 0.6 is 0.48.
    EXPECT_NEAR(lightAlpha("leftSmall"), 0.52, 1e-6);
    EXPECT_NEAR(lightAlpha("frameSmall"), 1, 1e-6);
    step(21); // 1000 ms
    EXPECT_NEAR(lightAlpha("leftSmall"), 1, 1e-6);
    EXPECT_NEAR(lightAlpha("frameSmall"), 0.6, 1e-6);
}

TEST(DisplayTime, GrowsWithTheLinesWithinItsBounds) {
    // Between two and five lines each line adds 1500 ms. Six would make 10500 ms and are held at
    // 10 seconds.
    const std::map<int, Millis> expected{{0, 500ms}, {1, 1500ms}, {2, 4500ms}, {5, 9000ms}, {6, 10s}};
    for (const auto& [lines, time] : expected) {
        SpinResult result;
        for (int line = 1; line <= lines; ++line) {
            result.addLine({.line = line});
        }
        EXPECT_EQ(WinLineDisplay::displayTime(result), time);
        result.prizeCells.add(Cell{1, 2});
        // The 3 seconds for prize cells come on top of the bound, so six lines reach 13 seconds.
        EXPECT_EQ(WinLineDisplay::displayTime(result), time + 3s);
    }
}

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

TEST(Strokes, RunThroughTheCellsOfTheirLine) {
    // The stroke passes each reel at the row of the line, rows being 45 units apart, and runs
    // 53.59 units past the outer reels at the height of the nearest cell.
    EXPECT_THAT(paylineStroke(threeReelProperty, {2, 1, 2}, -1),
                ElementsAre(IsAt(-149.39, -9.225), IsAt(-95.8, -9.225), IsAt(43.8, -54.225),
                            IsAt(183.4, -9.225), IsAt(236.99, -9.225)));

    const Payline vee{1, 2, 3, 2, 1};
    const std::vector<DesignPoint> three = boxedRunStroke(fiveReelProperty, vee, 3);
    ASSERT_EQ(three.size(), 27);
    EXPECT_THAT(three[0], IsAt(-173.44, -27.45));
    EXPECT_THAT(three[19], IsAt(79.36, 79.2));
    EXPECT_THAT(three[24], IsAt(133.76, 15.75));
    EXPECT_THAT(three[26], IsAt(261.24, -27.45));
    // Boxing all five cells takes 40 points; with a run of three, the other two reels are crossed
    // without boxes.
    EXPECT_EQ(boxedRunStroke(fiveReelProperty, vee, 5).size(), 40);
}

} // namespace
} // namespace vellmoor
