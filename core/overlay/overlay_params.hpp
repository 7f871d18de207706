#pragma once

#include "core/coins.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vellmoor {

/// What a menu wheel pays, raised by the bonuses of the player's level and VIP tier.
struct MenuWheelPrize {
    int segment = 1; ///< where the wheel stops, from 1
    Coins segmentValue = 0;
    Coins levelBonus = 0;
    Coins vipBonus = 0;
    bool isCountedUp = false; ///< the balance has shown it already, so Collect need not count it up

    [[nodiscard]] Coins total() const { return segmentValue + levelBonus + vipBonus; }
};

/// What an opener tells an overlay, as the `params` of its `OverlayOptions`. Each overlay reads only its own
/// fields, and must cope with their defaults.
struct OverlayParams {
    bool skipBackListener = false;     ///< coin shower: only its timer closes it
    std::vector<int> wheelNormalIndex; ///< board wheels: the segments, from 1, on which they may stop
    Coins winMultiplier = 0;           ///< board wheels: the line bet
    std::optional<Coins> stake;        ///< from a board: the bet that paid for the spin or series
    int freeSpinNumber = 0;
    Coins freeSpinTotalWin = 0;
    Coins megaWinTotal = 0;
    Coins levelUpBonus = 0;
    VipPoints levelUpVpBonus = 0;
    std::string sceneName;    ///< paytable: the board
    bool isFromBonus = false; ///< wheel offer
    /// Menu wheels: a prize that has been credited already. Without one the wheel draws and credits its own.
    std::optional<MenuWheelPrize> menuWheelPrize;
};

} // namespace vellmoor
