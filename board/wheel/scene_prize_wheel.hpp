#pragma once

#include "board/wheel/wheel_overlay.hpp"

namespace vellmoor {

/// A board's wheel. It pays its segment's value in line bets exactly once, however it ends, and normally
/// hands over to the total-win overlay, whose closing lets the board go on.
class ScenePrizeWheel final : public WheelOverlay {
public:
    /// Without a `wheelNormalIndex` it may stop anywhere.
    ScenePrizeWheel(Game& owner, const WheelDescription& description, const OverlayParams& params);
    /// Banks an unpaid prize when the game is closed under the wheel.
    ~ScenePrizeWheel() override;

    void didShow() override;
    void willHide() override;

private:
    void wheelStopped() override;
    void finishWheel();
    void addWin();

    Coins stake_;
    Coins segmentValue_ = 0;
    Coins prize_ = 0;
    bool isPaid_ = false;
};

// The descriptions last for the whole run.
/// `SceneMiniWheel`
[[nodiscard]] const WheelDescription& miniWheel();
/// `SceneMiniRwbWheel`
[[nodiscard]] const WheelDescription& miniRwbWheel();
/// `SceneMiniQuickFireWheel`
[[nodiscard]] const WheelDescription& miniQuickFireWheel();

} // namespace vellmoor
