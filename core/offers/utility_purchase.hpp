#pragma once

#include "core/overlay/overlay_params.hpp"

#include <functional>
#include <string_view>

namespace vellmoor {

class Game;

/// What a completed in-app purchase does to the game: the credit, its lasting favours (no rating prompt, the
/// faster hourly bonus, no network ads) and the celebration. That replaces the overlay on screen, unless
/// this shows the player a prize: it then waits for it to close, and the purchase is credited meanwhile.
class UtilityPurchase {
public:
    explicit UtilityPurchase(Game& game) : game_(game) {}

    void buyCoins(Coins coins, VipPoints vipPoints, std::string_view productId, std::string_view pageTag);
    /// Takes the coins out of the piggy bank; what it has saved since they were offered stays in it.
    void buyPiggy(Coins coins, VipPoints vipPoints, std::string_view productId, std::string_view pageTag);
    /// The coins of this purchase are the prize of the wheel. `drawPrize` draws it once the points are in,
    /// so that the tier they reach counts, and it is credited with them; the wheel that opens then or later
    /// only shows it.
    void buyWheel(VipPoints vipPoints, std::string_view productId, std::string_view pageTag,
                  const std::function<MenuWheelPrize()>& drawPrize);

private:
    void creditPurchase(Coins coins, VipPoints vipPoints);

    Game& game_;
};

} // namespace vellmoor
