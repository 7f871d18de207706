#pragma once

#include "core/record/player_record.hpp"

namespace vellmoor {

/// Feeds the player's results to the payout steering (see steering.hpp) and keeps them saved.
class UtilityTracking {
public:
    UtilityTracking(PlayerRecord& record, const WallClock& clock, const Console& console)
        : record_(record), clock_(clock), console_(console) {}

    /// Records a paid spin, a whole free-game series or a wheel prize, and prints the tracking line.
    void updateSpin(Coins bet, Coins win);
    void printTracking() const;

    void updateBonus(Coins amount);
    void updatePurchase(Coins amount);
    void resetPainPoint();

private:
    PlayerRecord& record_;
    const WallClock& clock_;
    const Console& console_;
};

} // namespace vellmoor
