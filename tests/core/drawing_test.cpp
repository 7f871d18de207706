/*
 * Tests the drawing helpers by advancing the game in frames or milliseconds and reading positions,
 * scales and transparency at chosen moments. A shared picture at the centre of the scene, (240,
 * 160), carries the single-object effects, while swarms, coins, glows and borders get groups or
 * pictures of their own. Frame counts are converted at 30 frames a second, and distances are in
 * content points, of which the screen shows 480 by 320. Effects must end at rest, or stop where
 * they are when their tag is cancelled.
 */
#include "core/drawing/utility_special_effect.hpp"
#include "core/toolbox/ambient_effects.hpp"
#include "core/toolbox/drawing_extras.hpp"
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
    const EffectContext context{scope, kit, game().random};
    Image& image = kit.createImage(scope.view(), {.file = picture, .scale = Scale{2, 2}});
};

TEST_F(Drawing, DesignPointsStretchOverTheVisibleScreen) {
    const ImageProperty corner{
        .file = picture, .location = {320, -90}, .align = Align::Right, .useRelativeLocation = true};
    const Image& relative = kit.createImage(scope.view(), corner);
    // The 640 by 360 design board is stretched by 480/640 = 0.75 across and 320/360 = 0.889 down,
    // so (320, -90) becomes (240, -80).
    EXPECT_DOUBLE_EQ(relative.x, 240);
    EXPECT_DOUBLE_EQ(relative.y, -80);

    const Image& layer = *kit.createImageMulti(scope.view(), {picture}, corner).front();
    // Here the same offset is counted from the screen's centre: 240 + 240 and 160 - 80. The scales
    // are half of the two stretches, 0.5 * 0.75 and 0.5 * 0.889.
    EXPECT_DOUBLE_EQ(layer.x, 480);
    EXPECT_DOUBLE_EQ(layer.y, 80);
    EXPECT_DOUBLE_EQ(layer.xScale, 0.375);
    EXPECT_NEAR(layer.yScale, 0.4444, 1e-4);
    EXPECT_EQ(layer.anchor, (Point{1, 0.5}));
}

TEST_F(Drawing, TheWinBounceRepeatsInStepUntilItsTagIsStopped) {
    playZoomEffect(scope, image, {.time = 1600ms, .tag = "zoomEffect"}, {2, 2}, true);
    for (int run = 0; run < 3; ++run) {
        // The frames add up to 48, which is 1,600 ms at 30 a second. Repeating the same table
        // three times would expose a run that drifts against the next.
        for (const auto& [frames, scale] : {std::pair{3, 1.5}, {6, 2.3}, {15, 2.0}, {6, 2.3}, {18, 2.0}}) {
            step(frames);
            EXPECT_NEAR(image.xScale, scale, 1e-6) << run;
        }
    }
    step(3);
    // Cancelling freezes the picture at the 1.5 it has reached; it does not restore the original
    // scale of 2.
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
        // The corner has moved in by half the width, so the picture is edge-on at the moment it is
        // also fully transparent.
        EXPECT_EQ(image.corners[0].x, image.size().width / 2);
        wait(200ms);
        EXPECT_EQ(image.alpha, 1);
        EXPECT_EQ(image.corners, Corners{});
    }
}

TEST_F(Drawing, APathTimesItsSegmentsByTheirLength) {
    image.moveTo({10, 10});
    bool hasArrived = false;
    // The points are offsets from the start, so the path runs through (40, 10) and (40, 100) to
    // (10, 100). The first 30 points take 100 ms and the next 90 therefore 300 ms; the last
    // segment has its own time of one second.
    setPath(scope, image,
            {{{30, 0}},
             {{30, 90}},
             {.position = {0, 90}, .segmentTime = 1s, .alpha = 0, .onComplete = [&] { hasArrived = true; }}},
            {.useDelta = true, .constantTime = 100ms, .delay = 200ms});
    // After the 200 ms delay and the first segment, 200 of the 300 ms bring y to 10 + 60 = 70. The
    // next 600 ms finish that segment and half of the last, so x is 25.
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
    auto& group = scope.view().add<Group>();
    const Swarm swarm{picture, 5, 200ms, 400ms, "swarm"};
    createMovingObject(context, group, swarm, 300);
    createDroppingObject(context, group, swarm);
    for (int frame = 0; frame < 90; ++frame) {
        step();
        for (const auto& each : group.children()) {
            // The area is widened by a hundredth of a point on each side to absorb rounding at the
            // edges.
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
    // The count may be lower than before but not higher, since a surplus would mean that
    // transitions outlived the removed group.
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
    // There is no page before the first, so even a long drag to the right stays on it.
    EXPECT_EQ(pageAfterDrag("100,0"), 1);
    EXPECT_EQ(pageAfterDrag("-53,0"), 1); // 39.75 points
    // 54 * 0.75 = 40.5 points, just enough to turn the page where 39.75 was not.
    EXPECT_EQ(pageAfterDrag("-54,0"), 2);
    EXPECT_THAT(texts(), testing::Contains("2 of 3"));
    EXPECT_DOUBLE_EQ(gallery.children().at(2)->x, 240);
    gallery.jumpToImage(3);
    EXPECT_EQ(pageAfterDrag("-100,0"), 3);
    // After cleanUp the gallery must ignore touches; otherwise this drag would lead back to page
    // 2.
    gallery.cleanUp();
    EXPECT_EQ(pageAfterDrag("100,0"), 3);
}

TEST_F(Drawing, FlyingObjectsAllArriveAndTurnTransparent) {
    const Flight flight{.from = {20, 30}, .to = {220, 130}, .time = 300ms};
    const auto curved = createMovingCoins(context, scope.view(), picture, 3);
    const auto straight = createMovingCoins(context, scope.view(), picture, 3);
    const auto gathered = createMovingCoins(context, scope.view(), picture, 3);
    std::vector<PathPoint> path;
    createFlyingObjects(context, curved, flight, path);
    createStraightFlyingObjects(scope, straight, flight);
    moveCoins(context, gathered, flight.from, flight.to);
    wait(200ms);
    // The coin has covered a third of its 200 points, which is 100 ms of a 300 ms flight, so the
    // second coin started 100 ms after the first.
    EXPECT_NEAR(straight[1]->x, 20 + 200 / 3.0, 1e-6);
    EXPECT_EQ(curved[2]->alpha, 1);

    wait(3s);
    // A curved flight carries on, unseen, to twice its distance.
    for (const auto& [coins, end] :
         {std::pair{curved, Point{420, 230}}, {straight, {220, 130}}, {gathered, {220, 130}}}) {
        for (const Image* coin : coins) {
            EXPECT_EQ((Point{coin->x, coin->y}), end);
            EXPECT_EQ(coin->alpha, 0);
        }
    }
}

TEST_F(Drawing, AShakeAlternatesSidesAndEndsWhereItBegan) {
    shakeObject(context, image, 300ms);
    step(2);
    // The first swing goes to the right by 1 to 5 points, and a frame later the picture is left of
    // its centre.
    EXPECT_THAT(image.x, testing::AllOf(testing::Ge(241), testing::Le(245)));
    step();
    EXPECT_LT(image.x, 240);
    wait(200ms);
    EXPECT_EQ((Point{image.x, image.y}), (Point{240, 160}));
}

TEST_F(Drawing, AGlowIsClippedToItsTargetAndABorderRunsRoundIt) {
    // 120 by 80 content points, around (240, 160).
    const Rectangle& target = toolbox::createRect(kit, scope.view(), {160, 90}, {});
    auto& glow = scope.view().add<Group>();
    createMovingGlow(context, target, glow, {.file = picture, .time = 1s, .factor = {0.5, 1}});
    EXPECT_DOUBLE_EQ(glow.children().at(0)->size().width, 60);

    auto& border = scope.view().add<Group>();
    createMovingBorder(context, target, border, {.file = picture, .time = 1s}, 2);
    // This stops the test before it reads the first child of a border that might be empty.
    ASSERT_EQ(border.children().size(), 8);
    wait(900ms);
    EXPECT_NEAR(border.children().front()->y, 160, 1e-6) << "halfway down the left side";
    for (const auto& each : border.children()) {
        // Divided by half the width and half the height, the larger distance is exactly 1 on the
        // rectangle's outline, whichever side an image is on.
        EXPECT_NEAR(std::max(std::abs(each->x - 240) / 60, std::abs(each->y - 160) / 40), 1, 1e-6);
    }
}

} // namespace
} // namespace vellmoor
