/*
 * Renders small pieces with the art kit and checks the pixels, the bounds of their ink or the
 * encoded PNG. pixelAt() reads one colour, and inkOf() builds on it to measure lettering in units
 * from the middle of the canvas.
 */
#include "tools/art/kit/kit.hpp"
#include "tools/art/output/encoding.hpp"

#include <gtest/gtest.h>

namespace vellmoor::art {
namespace {

/// A pixel as 0xRRGGBBAA.
unsigned pixelAt(const Raster& raster, int x, int y) {
    const Pixel pixel = raster.pixels.at(y * raster.width + x);
    return pixel.red * 0x1000000U + pixel.green * 0x10000U + pixel.blue * 0x100U + pixel.alpha;
}

/// The bounds of the pixels that are at least half opaque.
Box inkOf(const Svg& piece) {
    const Raster raster = render({Canvas::pixels(400, 200), piece});
    std::vector<Point> covered;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if ((pixelAt(raster, x, y) & 0xff) >= 0x80) {
                // Takes the pixel's centre, with the origin in the middle of the 400 by 200
                // canvas: column 200 has its centre at 0.5.
                covered.emplace_back(x - 199.5, y - 99.5);
            }
        }
    }
    // The points are pixel centres, so half a pixel more takes the box to the outer edges.
    return Box::around(covered).grown(0.5);
}

TEST(ArtCanvas, ACropShowsItsPartOfTheScreenAtTwoPixelsAUnit) {
    // The crop begins at x = 90 and the rectangle at x = 100, which is 10 units or 20 pixels in:
    // column 19 is clear and column 20 is red.
    const Raster raster =
        render({Canvas::design({{100, 50}, 20, 10}), fill(rectangle({{105, 50}, 10, 10}), 0xff0000)});

    EXPECT_EQ(raster.width, 40);
    EXPECT_EQ(raster.height, 20);
    EXPECT_EQ(pixelAt(raster, 19, 10), 0U);
    EXPECT_EQ(pixelAt(raster, 20, 10), 0xff0000ffU);
}

TEST(ArtCanvas, ASheetFillsRowByRowAndNoFrameSpillsIntoABlankOne) {
    // Larger than a frame, so without clipping the red would reach pixel (40, 19) in the blank
    // one.
    const Shape oversized = circle(50);
    const Raster raster =
        render(sheet({{10, 10}, 40, 20}, 2, {fill(oversized, 0xff0000), {}, fill(oversized, 0x0000ff)}));

    EXPECT_EQ(raster.width, 80);
    EXPECT_EQ(raster.height, 40);
    EXPECT_EQ(pixelAt(raster, 39, 19), 0xff0000ffU);
    EXPECT_EQ(pixelAt(raster, 40, 19), 0U);
    EXPECT_EQ(pixelAt(raster, 39, 20), 0x0000ffffU);
}

TEST(ArtLettering, ALongLineShrinksToItsWidthAndStaysCentred) {
    for (const Svg& line : {label("5,000,000,000 COINS", 60, 200), headline("5,000,000,000 COINS", 60, 200),
                            title("Congratulations", 60, 200)}) {
        const Box covered = inkOf(line);
        // Two pixels of play allow for soft edges and the space beside the letters.
        EXPECT_NEAR(covered.width, 200, 2);
        EXPECT_NEAR(covered.centre.x, 0, 1);
    }
    EXPECT_NEAR(inkOf(label("MENU", 60)).centre.y, 0, 1);
}

TEST(ArtLettering, ACharacterThatTheFontLacksIsAnError) {
    EXPECT_THROW((void)label("\u6f22", 12), std::runtime_error);
}

TEST(ArtDrawing, TwoColouringsOfOneSourceKeepTheirOwnGradients) {
    const Svg green = gem(60, ramps::green).at(50, 0);
    const Canvas canvas = Canvas::design({{50, 0}, 60, 60});

    // The red gem lies outside the crop, so the images can differ only if its gradient replaces
    // the green one's.
    EXPECT_EQ(encodePng(render({canvas, gem(60, ramps::red).at(-50, 0) + green})),
              encodePng(render({canvas, green})));
}

TEST(ArtOutput, MakingAFileTwiceIsAnError) {
    Output output("unused");
    output.button("spin", Canvas::pixels(8, 8), {});

    // The button already includes a spinClick.png, so this second claim on the name must fail.
    EXPECT_THROW(output.image("spinClick.png", Canvas::pixels(8, 8), {}), std::runtime_error);
}

} // namespace
} // namespace vellmoor::art
