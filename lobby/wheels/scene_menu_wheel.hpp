#pragma once

#include "board/wheel/wheel_overlay.hpp"
#include "lobby/wheels/menu_wheels.hpp"

namespace vellmoor {

/// The mega wheel or the bought wheel. Its prize is drawn, credited and saved as it opens, behind the hidden
/// balance, so nothing can lose it; the spin, the prize panel and Collect only show it.
class SceneMenuWheel final : public WheelOverlay {
public:
    SceneMenuWheel(Game& owner, const MenuWheelDescription& description);

    void willHide() override;

private:
    struct Prize {
        Coins segmentValue = 0;
        Coins levelBonus = 0;
        Coins vipBonus = 0;

        [[nodiscard]] Coins total() const { return segmentValue + levelBonus + vipBonus; }
    };

    void createScenery(const MenuWheelDescription& description);
    void wheelStopped() override;
    void revealPrize();
    Text& createPart(const Label& label, Coins amount);
    Button& createCollectButton();

    Prize prize_;
};

} // namespace vellmoor
