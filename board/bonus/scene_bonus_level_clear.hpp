#pragma once

#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

/// The level-up panel: the new level with its reward, then its hourly bonus, then its top mega bonus.
/// Play goes on beneath it; nothing is paused for it, so it resumes nothing.
class SceneBonusLevelClear final : public GameOverlay {
public:
    SceneBonusLevelClear(Game& owner, const OverlayParams& params);

    void willShow() override;

private:
    /// Steps count from 1.
    void showStep(std::size_t step, double secondAmount);

    int level_;
    UtilityImage::Images captions_;
    Text* firstAmount_ = nullptr;
    Text* secondAmount_ = nullptr;
    Text* smallCaption_ = nullptr;
};

} // namespace vellmoor
