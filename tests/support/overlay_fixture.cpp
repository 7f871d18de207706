/*
 * Gives overlays a stage without a board: the fixture enters itself as the stage on the empty
 * scene and leaves before the game ends.
 */
#include "tests/support/overlay_fixture.hpp"

namespace vellmoor {

OverlayFixture::OverlayFixture(std::function<void(GameSettings&)> edit)
    : GameFixture({.scene = emptyScene, .edit = std::move(edit)}) {
    game().stage.enter(*this);
    game().chrome.showStageObject();
    game().chrome.hideBonusObject();
}

OverlayFixture::~OverlayFixture() {
    game().stage.leave();
}

int OverlayFixture::framesUntilClosed() {
    constexpr int limit = 60 * framePerSecond;
    const std::string open = overlay();
    int frames = 0;
    // An overlay still open after 60 seconds of frames gives the limit itself, not an error.
    for (; overlay() == open && frames < limit; ++frames) {
        step();
    }
    return frames;
}

int OverlayFixture::turnWheel(std::string_view image) {
    press(image);
    release();
    const DisplayObject& wheel = *find(image);
    for (int frames = 0;; ++frames) {
        const double before = wheel.rotation;
        step();
        // The first step that leaves the angle unchanged ends the count and is not part of it:
        // three turning steps and a still one give 3.
        if (wheel.rotation == before) {
            return frames;
        }
    }
}

} // namespace vellmoor
