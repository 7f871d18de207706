/*
 * Checks the order in which scenes and overlays hear of their creation, showing, hiding and end,
 * and who receives touches meanwhile. Each `TellingScene` prints its calls to the engine's
 * console, which adds them to the same `events` list as touches and callbacks, so one list shows
 * how they interleave. The fixture starts with scene A shown and the list emptied.
 */
#include "tests/platform/engine_test.hpp"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point spot{100, 100};
constexpr Point elsewhere{300, 200};

/// Prints each of its events.
class TellingScene final : public Scene {
public:
    TellingScene(Engine& engine, std::string name)
        : Scene(engine.scheduler), console_(engine.console), name_(std::move(name)) {
        tell("create");
    }

    void willShow() override { tell("will show"); }
    void didShow() override { tell("did show"); }
    void willHide() override { tell("will hide"); }
    void didHide() override { tell("did hide"); }
    void destroy() override { tell("destroy"); }

    void tell(std::string_view event) const { console_.print("{} {}", name_, event); }

private:
    const Console& console_;
    std::string name_;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        for (const char* name : {"A", "B", "X", "Y"}) {
            // `name` is captured by copy because the factory runs long after the loop. The pointer
            // stays good since it points to a literal.
            scenes.add(
                name, [this, name](const std::any&) { return std::make_unique<TellingScene>(engine, name); });
        }
        scenes.gotoScene("A");
        events.clear();
    }

    SceneManager& scenes = engine.scenes;
};

TEST_F(Scenes, AChangeDiscardsTheOverlayAndHidesTheOldSceneBeforeShowingTheNew) {
    scenes.showOverlay("X");
    EXPECT_THAT(takeEvents(), ElementsAre("X create", "X will show", "X did show"));
    scenes.gotoScene("B");
    // The old scene is told that it will hide before the new one is created, but is destroyed only
    // after the new one has been told that it will show.
    EXPECT_THAT(events, ElementsAre("X will hide", "X did hide", "X destroy", "A will hide", "B create",
                                    "B will show", "A did hide", "A destroy", "B did show"));
    EXPECT_EQ(scenes.overlayName(), "");
}

TEST_F(Scenes, NoTouchBeginsDuringAFade) {
    addButton(engine.root, "chrome", spot);
    scenes.gotoScene("B", {SceneEffect::Fade, 200ms});
    events.clear();
    // A step is a thirtieth of a second, so 200 ms take six. After five the fade still runs and
    // even a button outside the scenes gets nothing.
    step(5);
    tap(spot);
    EXPECT_THAT(events, IsEmpty());
    step();
    tap(spot);
    EXPECT_THAT(events, ElementsAre("A did hide", "A destroy", "B did show", "chrome began", "chrome ended"));
}

TEST_F(Scenes, AChangeDuringAFadeLeavesOneVisibleSceneThatTakesTouches) {
    scenes.gotoScene("B", {SceneEffect::Fade, 200ms});
    step();
    scenes.gotoScene("A");
    addButton(scenes.scene()->view(), "button", spot);
    events.clear();
    tap(spot);
    // Runs past the 200 ms of the abandoned fade, so a leftover ending would add events here.
    step(10);
    EXPECT_THAT(events, ElementsAre("button began", "button ended"));
}

TEST_F(Scenes, AnOverlayReplacedOnItsWayInNeverHearsThatItHasShown) {
    scenes.showOverlay("X", {.effect = SceneEffect::FromRight});
    step();
    events.clear();
    scenes.showOverlay("Y", {.effect = SceneEffect::ZoomOutIn});
    step(10);
    EXPECT_THAT(events, ElementsAre("X will hide", "X did hide", "X destroy", "Y create", "Y will show",
                                    "Y did show"));
    // A point that maps to itself shows that the zoom has ended with the view at its normal place
    // and size.
    EXPECT_EQ(scenes.overlay()->view().transform().apply(spot), spot);
}

TEST_F(Scenes, AModalOverlayCancelsAndBlocksTheScenesTouchesButNotTheChromes) {
    addButton(scenes.scene()->view(), "scene", spot);
    addButton(engine.root, "chrome", elsewhere);
    engine.touch(1, TouchPhase::Began, spot);
    engine.touch(2, TouchPhase::Began, elsewhere);
    events.clear();
    scenes.showOverlay("X");
    EXPECT_EQ(takeEvents().front(), "scene cancelled");
    // The scene's touch was already cancelled, so its end is silent. The chrome's touch began
    // before the overlay and is still delivered.
    engine.touch(1, TouchPhase::Ended, spot);
    engine.touch(2, TouchPhase::Ended, elsewhere);
    tap(spot);
    EXPECT_THAT(events, ElementsAre("chrome ended"));

    scenes.showOverlay("Y", {.isModal = false});
    events.clear();
    tap(spot);
    EXPECT_THAT(events, ElementsAre("scene began", "scene ended"));
}

TEST_F(Scenes, AModalOverlayIsAnnouncedBeforeAnyOfItsCodeRuns) {
    scenes.onModalOverlay(note("modal"));
    scenes.showOverlay("X", {.isModal = false});
    scenes.showOverlay("Y");
    // The announcement comes after X is gone and before Y is constructed. X itself, not being
    // modal, causes none.
    EXPECT_THAT(events, ElementsAre("X create", "X will show", "X did show", "X will hide", "X did hide",
                                    "X destroy", "modal", "Y create", "Y will show", "Y did show"));
}

TEST_F(Scenes, AnOverlayMayCloseItselfAndItsWorkEndsWithIt) {
    scenes.showOverlay("X");
    auto& overlay = dynamic_cast<TellingScene&>(*scenes.overlay());
    overlay.after(10ms, [&] {
        scenes.hideOverlay();
        // The overlay is used after it was hidden and destroyed in the scene sense, so the object
        // must live until its running callback returns. Work it starts from then on does not run.
        overlay.tell("carries on");
        overlay.after(1ms, note("started afterwards"));
    });
    overlay.after(20ms, note("timer"));
    overlay.onFrame(note("listener"));
    overlay.transition(engine.root, {.onComplete = note("transition")});
    events.clear();
    step(3);
    EXPECT_THAT(events, ElementsAre("X will hide", "X did hide", "X destroy", "X carries on"));
}

TEST_F(Scenes, AnUnknownNameChangesNothing) {
    // The name must be looked up before anything is hidden, or the failed call would leave events
    // behind.
    EXPECT_THROW(scenes.gotoScene("Nowhere"), std::out_of_range);
    EXPECT_THROW(scenes.showOverlay("Nowhere"), std::out_of_range);
    EXPECT_EQ(scenes.sceneName(), "A");
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace vellmoor
