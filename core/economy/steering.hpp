#pragma once

#include "core/record/game_settings.hpp"
#include "platform/services/random.hpp"

#include <optional>

/// Payout steering as plain arithmetic on a `TrackingRecord`. Every settled result moves the pain point, and
/// before each paid spin a board asks whether the player is due a large win, or else a small one.
namespace vellmoor::steering {

/// Records one settled result. Gives the weight `ppPower` when the win was weighted with one that still
/// rises.
std::optional<double> recordSpin(TrackingRecord& tracking, Coins bet, Coins win, Seconds now);

/// Certain below a pain point of 85, never from 95; never in a new player's first spins at 500 or more.
[[nodiscard]] bool isHighPayoutSpin(const TrackingRecord& tracking, Coins bet, Random& random);

/// Asks whether the run of spins without a win has grown long enough to break. Each board picks its own.
using LowPayoutTest = bool (*)(const TrackingRecord& tracking, Random& random);

[[nodiscard]] bool isLowPayoutSpin(const TrackingRecord& tracking, Random& random);
[[nodiscard]] bool isLowPayoutSpin5Line(const TrackingRecord& tracking, Random& random);
[[nodiscard]] bool isLowPayoutSpin9Line(const TrackingRecord& tracking, Random& random);
[[nodiscard]] bool isLowPayoutSpinFrequent(const TrackingRecord& tracking, Random& random);

} // namespace vellmoor::steering
