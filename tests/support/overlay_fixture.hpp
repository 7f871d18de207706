#pragma once

#include "tests/support/game_fixture.hpp"

namespace vellmoor {

/// The game on an empty scene with a board's chrome, where it counts how often a board would be let go on.
class OverlayFixture : public GameFixture, private Stage {
public:
    /// `edit` changes the first-run record.
    explicit OverlayFixture(std::function<void(GameSettings&)> edit = {});
    ~OverlayFixture() override;

    /// How often an overlay's close step has let the board's paused timers go on.
    [[nodiscard]] int resumes() const { return resumes_; }
    /// Steps until the open overlay has gone, and gives the steps that took.
    int framesUntilClosed();
    /// Touches the wheel of this image, and gives the frames on which it then moved.
    int turnWheel(std::string_view image = "wheel.png");

private:
    [[nodiscard]] std::string boardName() const override { return GlobalVariable::firstBoard; }
    [[nodiscard]] bool isIdle() const override { return true; }
    [[nodiscard]] StageSnapshot snapshot() const override { return {}; }
    void pauseTimers() override {}
    void resumeTimers() override { ++resumes_; }
    void pauseOrResumeTimers(bool /*isCovered*/) override {}
    void settleAtClose() override {}

    int resumes_ = 0;
};

} // namespace vellmoor
