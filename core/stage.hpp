#pragma once

#include <string>
#include <vector>

namespace vellmoor {

/// What a board shows of itself to the developer tools.
struct StageSnapshot {
    std::vector<std::vector<int>> grid; ///< `endingFrameIndex` as [reel][sprite]; empty before the first spin
    bool isAutospin = false;
    bool isFreespin = false;
};

/// The board on screen, as the chrome and the overlays know it.
class Stage {
public:
    virtual ~Stage() = default;

    [[nodiscard]] virtual std::string boardName() const = 0;
    /// Spin is enabled, and no spin, auto spin, series or feature is running or pending.
    [[nodiscard]] virtual bool isIdle() const = 0;
    [[nodiscard]] virtual StageSnapshot snapshot() const = 0;
    /// Holds back what the last spin scheduled (the opening of its feature, `showReviewPageTimerId`,
    /// `autospinTimerId`, `freespinTimerId`, `enableButtonTimerId`), for as long as a modal overlay or an
    /// alert covers the board.
    virtual void pauseTimers() = 0;
    /// Lets those timers go on with the time they had left; while a feature is still to open, only its
    /// opening. Called by a celebration's close step.
    virtual void resumeTimers() = 0;
    /// Called by the game on every frame: pauses the timers while a modal overlay or an alert covers the
    /// board, and resumes them as soon as nothing does.
    virtual void pauseOrResumeTimers(bool isCovered) = 0;
    /// The game is closing normally. Pays what is in flight as the screen would have paid it, without
    /// showing it: the spin whose reels turn, a feature still to open and the rest of a running series.
    virtual void settleAtClose() = 0;
};

/// Holds the board on screen, from its `willShow` to its `willHide`.
class CurrentStage {
public:
    void enter(Stage& stage) { stage_ = &stage; }
    void leave() { stage_ = nullptr; }

    /// Null off a board.
    [[nodiscard]] Stage* get() const { return stage_; }

    /// Does nothing off a board.
    void pauseTimers() const {
        if (stage_ != nullptr) {
            stage_->pauseTimers();
        }
    }

    /// Does nothing off a board.
    void resumeTimers() const {
        if (stage_ != nullptr) {
            stage_->resumeTimers();
        }
    }

    /// Does nothing off a board.
    void pauseOrResumeTimers(bool isCovered) const {
        if (stage_ != nullptr) {
            stage_->pauseOrResumeTimers(isCovered);
        }
    }

    /// Does nothing off a board.
    void settleAtClose() const {
        if (stage_ != nullptr) {
            stage_->settleAtClose();
        }
    }

private:
    Stage* stage_ = nullptr;
};

} // namespace vellmoor
