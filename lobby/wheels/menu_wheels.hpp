#pragma once

#include "board/wheel/wheel_description.hpp"
#include "core/overlay/overlay_params.hpp"

namespace vellmoor {

class Console;
class UtilityBonus;

/// A wheel that pays coins, raised by one bonus for the player's level and one for the VIP tier.
struct MenuWheelDescription {
    using Multiplier = double (UtilityBonus::*)() const;

    std::string folder; ///< of its own art, with the closing slash
    WheelDescription wheel;
    Multiplier levelMultiplier = nullptr;
    Multiplier vipMultiplier = nullptr;

    /// The picture that marks a VIP tier, from 1, in the table of multipliers.
    [[nodiscard]] std::string badgeImage(int tier) const;
};

/// The segments on which a menu wheel may stop.
inline constexpr auto wheelLandingSegments =
    std::to_array<int>({2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20});

/// Where the wheel will stop, and what that pays the player now; prints it as it is drawn, which for a bought
/// wheel is with its payment, while the wheel itself may have to wait its turn.
[[nodiscard]] MenuWheelPrize drawMenuWheelPrize(const MenuWheelDescription& description,
                                                const UtilityBonus& bonus, Random& random,
                                                const Console& console);

// The descriptions last for the whole run.
/// `SceneMiniWheelMenuMega`, the lobby's every fifth bonus.
[[nodiscard]] const MenuWheelDescription& menuMegaWheel();
/// `SceneMiniWheelMenuPay`, the wheel that the player buys.
[[nodiscard]] const MenuWheelDescription& menuPayWheel();

} // namespace vellmoor
