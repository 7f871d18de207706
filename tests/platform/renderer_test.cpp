/*
 * Draws small object trees into a bitmap and checks single pixels or exact pixel counts. The
 * fixture is itself the pixel source: `paint` stores a bitmap by name, and the renderer asks for
 * it back through `imageSize` and `decode`. Most expectations follow from geometry, with the
 * canvas centre at (100, 50) and a 40 by 40 test image covering x 80 to 119 and y 30 to 69.
 * `pixelRequests` counts how often pixels had to be produced, which makes caching visible.
 */
#include "platform/engine/image.hpp"
#include "platform/engine/shapes.hpp"
#include "platform/render/renderer.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <map>

namespace vellmoor {
namespace {

// Alpha is in the top byte, then red, green and blue. The untouched canvas counts as this opaque
// black after a draw.
constexpr Pixel black = 0xff000000;
constexpr Pixel white = 0xffffffff;
constexpr Pixel red = 0xffff0000;
constexpr Pixel green = 0xff00ff00;
constexpr Pixel blue = 0xff0000ff;

MATCHER_P(IsAbout, expected, "is within 3 of " + testing::PrintToString(expected) + " in every channel") {
    const auto isClose = [&](int shift) {
        // The channels become signed before the subtraction, because an unsigned difference below
        // zero would wrap to a huge number.
        return std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(expected >> shift & 0xff)) <=
               3;
    };
    return isClose(0) && isClose(8) && isClose(16) && isClose(24);
}

/// Draws on a canvas of 200 by 100 pixels, one for each point, with images that the test paints.
class RendererTest : public testing::Test, public PixelSource {
protected:
    using Painter = std::function<Pixel(int x, int y)>;

    ImageFile paint(const std::string& name, int width, int height, const Painter& painter) {
        Bitmap& bitmap = images[name] = Bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.row(y)[x] = painter(x, y);
            }
        }
        // Painters give plain colours. The stored bitmap has its colours multiplied by alpha, so a
        // fully transparent pixel adds nothing when neighbours are averaged.
        bitmap.premultiply();
        return {name};
    }

    /// 40 by 40 pixels: red and green above, blue and white below.
    ImageFile quarters() {
        return paint("quarters", 40, 40,
                     [](int x, int y) { return y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white); });
    }

    // Returns the object itself, so a test can go on changing it between draws.
    template <typename T, typename... Args>
    T& addAtCentre(Args&&... args) {
        auto& object = root->add<T>(std::forward<Args>(args)...);
        object.moveTo({100, 50});
        return object;
    }

    void draw() { renderer.draw(*root, {0, 0, 200, 100}, canvas); }
    [[nodiscard]] Pixel at(int x, int y) const { return canvas.row(y)[x]; }
    // Relies on the rows lying one after another without gaps; row 100 is the end of the last row.
    [[nodiscard]] int count(Pixel pixel) const { return std::count(canvas.row(0), canvas.row(100), pixel); }

    std::optional<Size> imageSize(const ImageFile& file) override {
        const auto found = images.find(file.name);
        if (found == images.end()) {
            return std::nullopt;
        }
        return Size{1.0 * found->second.width(), 1.0 * found->second.height()};
    }
    Size textSize(std::string_view text, Font /*font*/, double fontSize) override {
        return {static_cast<double>(text.size()) * fontSize, fontSize};
    }
    [[nodiscard]] std::optional<Bitmap> decode(const ImageFile& file) const override {
        ++pixelRequests;
        // "broken" has a size but no pixels, which separates a failure in decoding from a missing
        // file.
        return file.name == "broken" ? std::nullopt : std::optional(images.at(file.name));
    }
    void reject(const ImageFile& file) override { images.erase(file.name); }
    Bitmap drawText(std::string_view text, Font /*font*/, int fontSize, Pixel color) override {
        ++pixelRequests;
        Bitmap block(static_cast<int>(text.size()) * fontSize, fontSize);
        std::fill(block.row(0), block.row(fontSize), color);
        return block;
    }

    std::map<std::string, Bitmap> images;
    mutable std::atomic<int> pixelRequests = 0;
    std::shared_ptr<Group> root = std::make_shared<Group>();
    Renderer renderer{*this};
    Bitmap canvas{200, 100};
};

TEST_F(RendererTest, PlacesAndScalesAnImageExactlyAndClipsItAtTheScreensEdge) {
    auto& image = addAtCentre<Image>(*this, quarters());
    // With its anchor at the top left and half its height, the image covers x 100 to 139 and y 50
    // to 69. The second image is centred on the top right corner of the canvas, so just its blue
    // quarter of 20 by 20 is visible.
    image.anchor = {0, 0};
    image.yScale = 0.5;
    root->add<Image>(*this, quarters()).moveTo({200, 0});
    draw();
    EXPECT_EQ(at(100, 50), red);
    EXPECT_EQ(at(139, 69), white);
    EXPECT_EQ(at(199, 0), blue);
    EXPECT_EQ(count(black), 200 * 100 - 40 * 20 - 20 * 20);
}

TEST_F(RendererTest, RotatesClockwiseAndFlips) {
    auto& image = addAtCentre<Image>(*this, quarters());
    image.rotation = 90;
    draw();
    EXPECT_EQ(at(110, 40), red);
    EXPECT_EQ(at(110, 60), green);
    image.rotation = 45;
    draw();
    EXPECT_EQ(at(100, 26), red);
    // This point is inside the unrotated square but outside the turned one: it is 18 + 18 = 36
    // from the centre along both axes, while the corners reach about 28.
    EXPECT_EQ(at(82, 32), black);
    image.rotation = 0;
    image.xScale = -1;
    draw();
    EXPECT_EQ(at(90, 40), green);
}

TEST_F(RendererTest, MultipliesAlphaDownTheTreeAndSkipsWhatIsHidden) {
    addAtCentre<Rectangle>(Size{200, 100}, RgbaColor{0, 0, 1});
    auto& group = addAtCentre<Group>();
    group.alpha = 0.5;
    group.add<Image>(*this, quarters()).alpha = 0.5;
    group.add<Circle>(50, RgbaColor{0, 1, 0}).isVisible = false;
    draw();
    // The two alphas give 0.5 * 0.5 = 0.25, so red is 255 / 4, about 0x40, and the blue behind
    // keeps three quarters, about 0xbf. A visible circle would have added green.
    EXPECT_THAT(at(90, 40), IsAbout(0xff4000bfU));
}

TEST_F(RendererTest, WhatLiesBehindAHollowFrameShowsThroughItsWholeWindow) {
    addAtCentre<Rectangle>(Size{200, 100}, RgbaColor{0, 1, 0});
    addAtCentre<Image>(*this, paint("frame", 200, 100, [](int x, int y) {
        // The window is 93 by 50 pixels. Moving the frame right by 3 also uncovers three columns
        // at the left edge, and the exact counts leave no room for blended pixels along the
        // borders.
        return x >= 37 && x < 130 && y >= 11 && y < 61 ? 0 : red;
    })).x += 3;
    draw();
    EXPECT_EQ(count(green), 93 * 50 + 3 * 100);
    EXPECT_EQ(count(red), 197 * 100 - 93 * 50);
}

TEST_F(RendererTest, FilteringLeavesNoDarkFringe) {
    addAtCentre<Rectangle>(Size{200, 100}, RgbaColor{1, 1, 1});
    auto& image = addAtCentre<Image>(
        *this, paint("dots", 40, 40, [](int x, int y) { return (x / 3 + y / 3) % 2 == 0 ? white : 0; }));
    // The scales enlarge and shrink, with and without rotation, and 0.3 is drawn twice in a row.
    // White dots on a white ground must stay white, so a darker pixel means that the black of a
    // transparent pixel leaked in.
    for (const auto& [scale, rotation] : {std::pair{1.7, 0.0}, {0.3, 0}, {0.3, 0}, {1.3, 20}, {0.2, 20}}) {
        image.xScale = image.yScale = scale;
        image.rotation = rotation;
        draw();
        EXPECT_THAT(*std::min_element(canvas.row(0), canvas.row(100)), IsAbout(white)) << scale;
    }
}

TEST_F(RendererTest, ShrinkingAveragesFineDetail) {
    auto& image = addAtCentre<Image>(
        *this, paint("stripes", 160, 160, [](int x, int) { return x % 4 == 0 ? white : black; }));
    // Each canvas pixel spans 8 source columns, two of them white, so the average is 255 / 4,
    // about 0x40. Picking a single source pixel would give pure black or white.
    image.xScale = image.yScale = 0.125;
    for (const double rotation : {0, 30}) {
        image.rotation = rotation;
        draw();
        EXPECT_THAT(at(100, 50), IsAbout(0xff404040U)) << rotation;
    }
}

TEST_F(RendererTest, AFrameOfASheetShowsNothingOfItsNeighbours) {
    const FrameClock clock;
    // Frames count from 1, row by row, so frame 3 is the blue quarter below the red one. Red or
    // green anywhere on the canvas would come from a neighbouring frame.
    auto& sprite = addAtCentre<Sprite>(*this, clock, ImageSheet{quarters(), {20, 20}},
                                       std::vector<SpriteSequence>{{.frames = {3}}});
    sprite.xScale = sprite.yScale = 3;
    for (const double rotation : {0, 10}) {
        sprite.rotation = rotation;
        draw();
        EXPECT_EQ(at(100, 50), blue);
        EXPECT_TRUE(
            std::none_of(canvas.row(0), canvas.row(100), [](Pixel pixel) { return pixel & 0xffff00; }));
    }
}

TEST_F(RendererTest, AContainerClipsItsChildrenAndNothingElse) {
    auto& container = addAtCentre<Group>();
    // The clip is in the container's own units, so doubling `xScale` makes it 60 by 10 on the
    // canvas, with (70, 45) as its first pixel. The green sibling lies outside the container and
    // stays whole.
    container.clip = Size{30, 10};
    container.xScale = 2;
    container.add<Rectangle>(Size{500, 500}, RgbaColor{1, 0, 0});
    root->add<Rectangle>(Size{10, 10}, RgbaColor{0, 1, 0}).moveTo({5, 5});
    draw();
    EXPECT_EQ(at(70, 45), red);
    EXPECT_EQ(count(red), 60 * 10);
    EXPECT_EQ(count(green), 10 * 10);
}

TEST_F(RendererTest, AMaskShowsItsObjectByBrightnessAndNothingOutsideIt) {
    const ImageFile mask =
        paint("mask", 30, 20, [](int x, int) { return x < 10 ? white : (x < 20 ? 0xff808080 : black); });
    // The offset centres the mask at x = 115. White covers x 100 to 109 and shows full red, grey
    // covers 110 to 119 and shows half, and black hides the rest, as does everything beyond the
    // mask.
    addAtCentre<Rectangle>(Size{200, 100}, RgbaColor{1, 0, 0}).mask = Mask{mask, {15, 0}};
    draw();
    EXPECT_EQ(count(red), 10 * 20);
    EXPECT_EQ(at(105, 50), red);
    EXPECT_THAT(at(115, 50), IsAbout(0xff800000U));
    EXPECT_EQ(count(black), 200 * 100 - 20 * 20);
}

TEST_F(RendererTest, CornerOffsetsPutAnImageInPerspective) {
    // The first pair moves the upper left corner and the last the upper right, so the top edge is
    // 80 wide and the bottom stays 40.
    addAtCentre<Image>(*this, quarters()).corners = {{{-20, 0}, {0, 0}, {0, 0}, {20, 0}}};
    draw();
    EXPECT_EQ(at(64, 32), red);
    EXPECT_EQ(at(135, 32), green);
    EXPECT_EQ(at(70, 68), black);
    // The wide half is nearer, so it takes two thirds of the height.
    EXPECT_EQ(at(90, 55), red);
    // Two thirds of 40 below y = 30 is about 56.7, so the colours change between 55 and 58. Even
    // spacing would change them at 50.
    EXPECT_EQ(at(90, 58), blue);
}

TEST_F(RendererTest, ShapesHaveRoundCornersAndSmoothEdges) {
    addAtCentre<Rectangle>(Size{61, 40}, RgbaColor{1, 0, 0}).cornerRadius = 10;
    addAtCentre<Circle>(10, RgbaColor{0, 1, 0});
    draw();
    EXPECT_EQ(at(71, 31), black);
    EXPECT_EQ(at(80, 30), red);
    // The rectangle starts at x = 100 - 30.5 = 69.5, so column 69 is half covered.
    EXPECT_THAT(at(69, 50), IsAbout(0xff800000U));
    EXPECT_EQ(at(108, 50), green);
    EXPECT_EQ(at(108, 58), red);
}

TEST_F(RendererTest, ATranslucentLineIsEvenAcrossItsJoints) {
    auto& line = root->add<Line>();
    line.points = {{10, 50}, {100, 50}, {140, 10}};
    line.strokeWidth = 7;
    line.color = {1, 1, 1, 0.5};
    draw();
    for (const auto& [x, y] : {std::pair{50, 52}, {99, 49}, {100, 50}, {120, 29}}) {
        // Half of white over black is 0x80. If the segments were blended one by one, their overlap
        // at (100, 50) would reach about 0xbf.
        EXPECT_THAT(at(x, y), IsAbout(0xff808080U)) << x;
    }
    // The stroke reaches 3.5 below y = 50, so row 53 is half covered and has half of 0x80.
    EXPECT_THAT(at(50, 53), IsAbout(0xff404040U));
    EXPECT_EQ(at(50, 54), black);
}

TEST_F(RendererTest, AMissingOrBrokenImageIsDrawnAsAStandIn) {
    root->add<Image>(*this, ImageFile{"absent"}).moveTo({0, 50});
    root->add<Image>(*this, paint("broken", 20, 20, [](int, int) { return 0; })).moveTo({150, 50});
    draw();
    EXPECT_NE(at(10, 50), black);
    EXPECT_NE(at(150, 50), black);
}

TEST_F(RendererTest, ImagesAndTextsAreMadeAgainOnlyWhenTheyChange) {
    auto& image = addAtCentre<Image>(*this, quarters());
    auto& text = root->add<Text>(*this);
    text.string = "ab";
    text.moveTo({20, 20});
    for (int frame = 0; frame < 3; ++frame, image.rotation += 5, text.x += 1) {
        draw();
    }
    // One request is for the image and one for the text; rotating and moving ask for nothing more.
    EXPECT_EQ(pixelRequests, 2);
    text.color = {0, 1, 1};
    draw();
    EXPECT_EQ(count(0xff00ffff), 24 * 12);
}

TEST_F(RendererTest, TheCacheForgetsWhatWasUsedLongestAgo) {
    PictureCache cache(*this);
    const auto show = [&](const char* name) {
        static_cast<void>(cache.image(paint(name, 100, 100, [](int, int) { return red; })));
        const bool wasMade = cache.makeWanted();
        // The limit is applied after the picture was made and used, so the newest one counts as
        // most recent.
        cache.endFrame(120'000); // Two images, with room to spare.
        return wasMade;
    };
    EXPECT_TRUE(show("a") && show("b"));
    // Using "a" again makes "b" the oldest, so "c" pushes out "b" while "a" stays.
    EXPECT_FALSE(show("a"));
    EXPECT_TRUE(show("c"));
    EXPECT_FALSE(show("a"));
    EXPECT_TRUE(show("b"));
}

} // namespace
} // namespace vellmoor
