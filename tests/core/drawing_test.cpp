#include "core/drawing/utility_special_effect.hpp"
#include "core/toolbox/ambient_effects.hpp"
#include "core/toolbox/utility_slide_view.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using namespace UtilitySpecialEffect;

constexpr const char* picture = "assets/interface/piggy.png";

/// A 3:2 screen, which shows the whole content area and so stretches the design board.
class Drawing : public testing::Test, public GameFixture {
protected:
    Drawing() : GameFixture({.scene = emptyScene, .size = {960, 640}}) {}

    const UtilityImage& kit = game().image;
    Scene& scope = *game().scenes.scene();
    Image& image = kit.createImage(scope.view(), {.file = picture, .scale = Scale{2, 2}});
};

TEST_F(Drawing, DesignPointsStretchOverTheVisibleScreen) {
    const ImageProperty corner{
        .file = picture, .location = {320, -90}, .align = Align::Right, .useRelativeLocation = true};
    const Image& relative = kit.createImage(scope.view(), corner);
    EXPECT_DOUBLE_EQ(relative.x, 240);
    EXPECT_DOUBLE_EQ(relative.y, -80);

    const Image& layer = *kit.createImageMulti(scope.view(), {picture}, corner).front();
    EXPECT_DOUBLE_EQ(layer.x, 480);
    EXPECT_DOUBLE_EQ(layer.y, 80);
    EXPECT_DOUBLE_EQ(layer.xScale, 0.375);
    EXPECT_NEAR(layer.yScale, 0.4444, 1e-4);
    EXPECT_EQ(layer.anchor, (Point{1, 0.5}));
}

TEST_F(Drawing, TheWinBounceRepeatsInStepUntilItsTagIsStopped) {
    playZoomEffect(scope, image, {.time = 1600ms, .tag = "zoomEffect"}, {2, 2}, true);
    for (int run = 0; run < 3; ++run) {
        for (const auto& [frames, scale] : {std::pair{3, 1.5}, {6, 2.3}, {15, 2.0}, {6, 2.3}, {18, 2.0}}) {
            step(frames);
            EXPECT_NEAR(image.xScale, scale, 1e-6) << run;
        }
    }
    step(3);
    scope.cancelTag("zoomEffect");
    wait(5s);
    EXPECT_NEAR(image.xScale, 1.5, 1e-6);
}

TEST_F(Drawing, DimAndSpinGoOutTwiceAndEndAtRest) {
    playDimEffect(scope, image, {.time = 800ms});
    playSpinEffect(scope, image, {.time = 800ms});
    for (int turn = 0; turn < 2; ++turn) {
        wait(200ms);
        EXPECT_EQ(image.alpha, 0);
        EXPECT_EQ(image.corners[0].x, image.size().width / 2);
        wait(200ms);
        EXPECT_EQ(image.alpha, 1);
        EXPECT_EQ(image.corners, Corners{});
    }
}

TEST_F(Drawing, APathTimesItsSegmentsByTheirLength) {
    image.moveTo({10, 10});
    bool hasArrived = false;
    setPath(scope, image,
            {{{30, 0}},
             {{30, 90}},
             {.position = {0, 90}, .segmentTime = 1s, .alpha = 0, .onComplete = [&] { hasArrived = true; }}},
            {.useDelta = true, .constantTime = 100ms, .delay = 200ms});
    for (const auto& [time, x, y] :
         {std::tuple{200ms, 10, 10}, {100ms, 40, 10}, {200ms, 40, 70}, {600ms, 25, 100}, {500ms, 10, 100}}) {
        EXPECT_FALSE(hasArrived);
        wait(time);
        EXPECT_NEAR(image.x, x, 1e-6);
        EXPECT_NEAR(image.y, y, 1e-6);
    }
    EXPECT_TRUE(hasArrived);
}

TEST_F(Drawing, AmbientEffectsStayOnTheBoardPauseByTagAndEndWithTheirObjects) {
    const std::size_t before = game().engine.scheduler.pending().transitions;
    const EffectContext context{scope, kit, game().random};
    auto& group = scope.view().add<Group>();
    const Swarm swarm{picture, 5, 200ms, 400ms, "swarm"};
    createMovingObject(context, group, swarm, 300);
    createDroppingObject(context, group, swarm);
    for (int frame = 0; frame < 90; ++frame) {
        step();
        for (const auto& each : group.children()) {
            ASSERT_TRUE((Rect{-0.01, -0.01, 480.02, 320.02}.contains({each->x, each->y})));
        }
    }
    const DisplayObject& last = *group.children().back();
    const double y = last.y;
    pauseAndHide(scope, group, "swarm");
    wait(1s);
    EXPECT_EQ(last.y, y);
    resumeAndShow(scope, group, "swarm");
    step();
    EXPECT_NE(last.y, y);

    group.removeSelf();
    wait(2s); // The chrome's own pulse is then where it was.
    EXPECT_LE(game().engine.scheduler.pending().transitions, before);
}

TEST_F(Drawing, TheGalleryPagesOnALongDragAndSlidesBackFromAShortOne) {
    auto& gallery = scope.view().add<UtilitySlideView>(game().engine, std::vector<std::string>(3, picture));
    const auto pageAfterDrag = [&](const char* to) {
        press("0,0");
        slide(to);
        release();
        wait(400ms);
        return gallery.imageNumber();
    };
    EXPECT_EQ(pageAfterDrag("100,0"), 1);
    EXPECT_EQ(pageAfterDrag("-53,0"), 1); // 39.75 points
    EXPECT_EQ(pageAfterDrag("-54,0"), 2);
    EXPECT_THAT(texts(), testing::Contains("2 of 3"));
    EXPECT_DOUBLE_EQ(gallery.children().at(2)->x, 240);
    gallery.jumpToImage(3);
    EXPECT_EQ(pageAfterDrag("-100,0"), 3);
    gallery.cleanUp();
    EXPECT_EQ(pageAfterDrag("100,0"), 3);
}

} // namespace
} // namespace vellmoor
