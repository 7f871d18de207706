/*
 * Renders board art and probes single pixels, at places on the design board, for full or no
 * opacity.
 */
#include "tools/art/kit/kit.hpp"
#include "tools/art/output/raster.hpp"
#include "tools/art/recipes/boards/cabinet.hpp"
#include "tools/art/recipes/boards/paylines.hpp"

#include <gtest/gtest.h>

namespace vellmoor::art {
namespace {

int alphaAt(const Svg& drawing, Point place) {
    // The crop is one unit square at a scale of 1, so the image is a single pixel.
    return render({Canvas::design({place, 1, 1}, 1), drawing}).pixels.front().alpha;
}

TEST(BoardArt, CabinetHidesTheReelsEverywhereButInItsWindow) {
    const Cabinet cabinet(threeReelProperty, threeReels);
    // The wall is filled with opaque white, so a clear pixel can only come from an opening.
    const Svg front = cabinet.wall(fill(rectangle(screenBox), white)) + cabinet.dividers() + cabinet.frame();

    for (const Point shown : {Point{-141, -3}, Point{-96, -80}, Point{44, 73}, Point{229, -3}}) {
        EXPECT_EQ(alphaAt(front, shown), 0) << shown.x << ", " << shown.y;
    }
    // Paired with the points above, these pin the edge closely: at x = -96 the window begins
    // between y = -84 and y = -80.
    for (const Point hidden : {Point{-96, -84}, Point{44, -125}, Point{183, 77}, Point{183, 175}}) {
        EXPECT_EQ(alphaAt(front, hidden), 255) << hidden.x << ", " << hidden.y;
    }
}

TEST(BoardArt, PaylinesRunThroughTheMiddleOfTheirCells) {
    const Svg bottomRow = lineImage(threeReelProperty, 3);
    const Svg rising = lineImage(threeReelProperty, 5);

    EXPECT_EQ(alphaAt(bottomRow, {43.8, 41.4}), 255);
    EXPECT_EQ(alphaAt(rising, {-95.8, 41.4}), 255);
    EXPECT_EQ(alphaAt(rising, {183.4, -48.6}), 255);
    // The line has climbed to the top row by the last reel, so its bottom cell there stays empty.
    EXPECT_EQ(alphaAt(rising, {183.4, 41.4}), 0);
}

} // namespace
} // namespace vellmoor::art
