/*
 * Checks how the engine routes touches to display objects: who is asked first, what counts as a
 * hit, and which object keeps a finger until it lifts. Listeners write their name and the touch
 * phase to a shared event log, and most tests compare that log with the expected order. Plates are
 * bare listeners, while buttons add pressed artwork and an enabled state. Whatever is added to a
 * group later lies on top.
 */
#include "tests/platform/engine_test.hpp"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

constexpr Point spot{100, 100};
constexpr Point elsewhere{300, 200};

class Touches : public EngineTest {
protected:
    Rectangle& addPlate(Group& group, const std::string& name, TouchMode mode = TouchMode::Consume) {
        auto& plate = group.add<Rectangle>(Size{100, 40}, RgbaColor{});
        // All plates sit on the same spot, so only stacking and visibility decide which of them
        // hears a touch.
        plate.moveTo(spot);
        plate.onTouch(noteTouches(name), mode);
        return plate;
    }
};

TEST_F(Touches, GoTopmostFirstUntilConsumedAndSkipWhatIsNotShown) {
    addPlate(engine.root, "bottom");
    addPlate(engine.root, "consumer");
    addPlate(engine.root, "passer", TouchMode::PassOn);
    // This one and those below lie above "passer" and would be heard first if they counted. The
    // clip of 10 by 10 leaves the spot outside.
    addPlate(engine.root, "clear").alpha = 0;
    auto& hidden = engine.root.add<Group>();
    hidden.isVisible = false;
    addPlate(hidden, "hidden");
    auto& container = engine.root.add<Group>();
    container.clip = Size{10, 10};
    addPlate(container, "clipped");

    engine.touch(1, Began, spot);
    engine.touch(1, Moved, {101, 100});
    engine.touch(1, Ended, {101, 100});
    EXPECT_THAT(events, ElementsAre("passer began", "consumer began", "passer moved", "consumer moved",
                                    "passer ended", "consumer ended"));
}

TEST_F(Touches, ReachAnObjectThatWasInsertedAgainFirst) {
    Rectangle& lower = addPlate(engine.root, "lower");
    addPlate(engine.root, "upper");
    // Inserting an object that is already a child moves it to the top.
    engine.root.insert(lower);
    tap(spot);
    EXPECT_THAT(events, ElementsAre("lower began", "lower ended"));
}

TEST_F(Touches, FollowAnchorScaleAndClockwiseRotation) {
    Rectangle& plate = addPlate(engine.root, "plate");
    plate.anchor = {0, 0.5};
    plate.xScale = 0.5;
    // The width of 100 shrinks to 50, and the turn makes it point down from (100, 100). The plate
    // then covers y from 100 to 150 and x from 80 to 120, and the four points probe those edges.
    plate.rotation = 90;
    EXPECT_TRUE(plate.contains({100, 149}));
    EXPECT_FALSE(plate.contains({100, 151}));
    EXPECT_FALSE(plate.contains({100, 90}));
    EXPECT_FALSE(plate.contains({125, 110}));
}

TEST_F(Touches, PassThroughADisabledButton) {
    addPlate(engine.root, "below");
    addButton(engine.root, "button", spot).isEnabled = false;
    tap(spot);
    EXPECT_THAT(events, ElementsAre("below began", "below ended"));
}

TEST_F(Touches, AButtonKeepsItsTouchWhileDisabledAndEnabledAgain) {
    Button& button = addButton(engine.root, "button", spot);
    engine.touch(1, Began, spot);
    button.isEnabled = false;
    // The cover lies over the button, yet hears nothing: the finger belongs to the button that
    // took its `Began`.
    addPlate(engine.root, "cover");
    engine.touch(1, Moved, elsewhere);
    EXPECT_EQ(button.file().name, "up.png");
    engine.touch(1, Moved, spot);
    EXPECT_EQ(button.file().name, "down.png");
    // Enabled again before the release, so the press ends normally. Had it stayed disabled, the
    // button would hear `cancelled`.
    button.isEnabled = true;
    engine.touch(1, Ended, spot);
    EXPECT_THAT(events, ElementsAre("button began", "button moved", "button moved", "button ended"));
    EXPECT_EQ(button.file().name, "up.png");
}

TEST_F(Touches, AButtonHearsCancelledWhenReleasedOutsideOrDisabled) {
    Button& button = addButton(engine.root, "button", spot);
    engine.touch(1, Began, spot);
    engine.touch(1, Ended, elsewhere);
    engine.touch(1, Began, spot);
    button.isEnabled = false;
    engine.touch(1, Ended, spot);
    EXPECT_THAT(events, ElementsAre("button began", "button cancelled", "button began", "button cancelled"));
}

TEST_F(Touches, SlidingOntoAButtonDoesNotPressIt) {
    addButton(engine.root, "button", spot);
    engine.touch(1, Began, elsewhere);
    engine.touch(1, Moved, spot);
    engine.touch(1, Ended, spot);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, EachFingerHoldsItsOwnButtonAndAButtonOneFinger) {
    addButton(engine.root, "left", spot);
    addButton(engine.root, "right", elsewhere);
    engine.touch(1, Began, spot);
    engine.touch(2, Began, elsewhere);
    // The button is already held by finger 1, so this finger is ignored, and lifting it does not
    // end the first press.
    engine.touch(3, Began, spot);
    engine.touch(3, Ended, spot);
    engine.touch(2, Ended, elsewhere);
    engine.touch(1, Ended, spot);
    EXPECT_THAT(events, ElementsAre("left began", "right began", "right ended", "left ended"));
}

TEST_F(Touches, AFingerWhoseObjectRemovedItselfActsOnNothingElse) {
    addPlate(engine.root, "below");
    // Replaces the noting listener, so a silent log means that the rest of the touch did not fall
    // through to "below" once the page was gone.
    addPlate(engine.root, "page").onTouch([](const TouchEvent& event) { event.target.removeSelf(); });
    tap(spot);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace vellmoor
