#pragma once

#include "board/wheel/wheel_description.hpp"
#include "board/wheel/wheel_spin_state.hpp"
#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

/// The one wheel: it waits for a touch, turns once and stops on a segment that was chosen beforehand.
/// A subclass chooses the segment and pays for it.
class WheelOverlay : public GameOverlay {
public:
    static constexpr int wheelChannel = 3;

    /// Builds the background. `description` must outlive the overlay.
    WheelOverlay(Game& owner, const WheelDescription& description);

    void willShow() override;
    /// Starts to wait for the touch.
    void didShow() override;
    void destroy() override;
    [[nodiscard]] bool showsPrize() const override { return true; }

protected:
    /// Builds the wheel on top of what is there; it will stop on `segment`. Call it once, at create.
    void createWheel(int segment);
    /// The first frame on which the wheel stands still.
    virtual void wheelStopped() = 0;
    /// Lights the segment under the marker, with the end sound.
    void showWinEffect();
    /// Leaves the wheel's channel idle and at full volume.
    void releaseChannel() const;

private:
    /// Shows a picture `width` design units wide, whatever its pixels: a disc whose download is missing is
    /// still easy to touch.
    Image& createPicture(const std::string& file, double width, Scale unit);
    void onWheelTouch(const TouchEvent& event);
    void doSpin();
    void enterPhase(std::optional<double> WheelLayer::*alpha);
    void startPulses(WheelPulse pulse);
    void glowSpin(Image& glow);
    void glowWheel(Image& glow);
    void stopSound() const;

    const WheelDescription& description_;
    Image* wheel_ = nullptr;
    std::vector<Image*> layers_; ///< in the description's order
    WheelSpinState spin_{1};
    Handle spinListener_;
};

} // namespace vellmoor
