#pragma once

#include "board/scene/spin_cycle.hpp"
#include "core/game_scene.hpp"

namespace vellmoor {

/// The scene of every board. What sets one board apart from another is its description alone.
class SceneBoard final : public GameScene, public Stage {
public:
    /// `board` must outlive the scene.
    SceneBoard(Game& owner, const BoardDescription& board);

    /// What releasing the Spin button does.
    void startSpin() { cycle_.startSpin(); }

    // Scene
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void destroy() override;

    // Stage
    [[nodiscard]] std::string boardName() const override { return board_.boardName; }
    [[nodiscard]] bool isIdle() const override { return cycle_.isIdle(); }
    [[nodiscard]] StageSnapshot snapshot() const override;
    void pauseTimers() override { cycle_.pauseTimers(); }
    void resumeTimers() override { cycle_.resumeTimers(); }
    void pauseOrResumeTimers(bool isCovered) override;
    void settleAtClose() override { cycle_.settleAtClose(); }

private:
    const BoardDescription& board_;
    SpinCycle cycle_;
    Spinner& spinner_;
};

} // namespace vellmoor
