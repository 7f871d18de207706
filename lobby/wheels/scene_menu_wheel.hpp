#pragma once

#include "board/wheel/wheel_overlay.hpp"
#include "lobby/wheels/menu_wheels.hpp"

namespace vellmoor {

/// The mega wheel or the bought wheel. Its prize is drawn, credited and saved before it turns, as it opens
/// behind the hidden balance or by its opener, so nothing can lose it; the spin, the prize panel and Collect
/// only show it.
class SceneMenuWheel final : public WheelOverlay {
public:
    /// Draws and credits its prize as it opens, unless the opener has done so.
    SceneMenuWheel(Game& owner, const MenuWheelDescription& description, const OverlayParams& params);

    void willHide() override;

private:
    /// Behind the hidden balance; Collect counts it up.
    [[nodiscard]] MenuWheelPrize drawAndCredit(const MenuWheelDescription& description);
    void createScenery(const MenuWheelDescription& description);
    void wheelStopped() override;
    void revealPrize();
    Text& createPart(const Label& label, Coins amount);
    Button& createCollectButton();

    MenuWheelPrize prize_;
};

} // namespace vellmoor
