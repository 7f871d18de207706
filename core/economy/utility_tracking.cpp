/*
 * Passes results to the steering with the current time, adds bonus and purchase amounts to their
 * totals, and saves the record after every change.
 */
#include "core/economy/utility_tracking.hpp"

#include "core/economy/steering.hpp"

namespace vellmoor {

void UtilityTracking::updateSpin(Coins bet, Coins win) {
    if (const auto ppPower = steering::recordSpin(record_->tracking, bet, win, clock_.now())) {
        console_.print("ppPower={:.14g}", *ppPower);
    }
    // Comes after `recordSpin`, so the line shows the figures with this result included.
    printTracking();
    record_.save();
}

void UtilityTracking::printTracking() const {
    const TrackingRecord& tracking = record_->tracking;
    // Cuts off decimals instead of rounding: a `recency` of 5,400 seconds prints as 1 hour.
    const auto whole = [](double value) { return static_cast<std::int64_t>(value); };
    console_.print("TSpin {}, PP={:.1f}, Score={}({:02}), B={}, F={}, R={}, 0W={}", tracking.totalSpinTimes,
                   tracking.painPoint, whole(tracking.score), whole(tracking.scoreValidity * 100),
                   whole(tracking.betAmount), whole(tracking.frequency), whole(tracking.recency / 3600),
                   tracking.totalZeroWinSpin);
}

void UtilityTracking::updateBonus(Coins amount) {
    record_->tracking.totalBonusAmount += amount;
    record_.save();
}

void UtilityTracking::updatePurchase(Coins amount) {
    record_->tracking.totalPurchaseAmount += amount;
    record_.save();
}

void UtilityTracking::resetPainPoint() {
    // Takes the starting value from a fresh record and leaves the other statistics alone.
    record_->tracking.painPoint = TrackingRecord{}.painPoint;
    record_.save();
}

} // namespace vellmoor
