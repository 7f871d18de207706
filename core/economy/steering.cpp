/*
 * Keeps running statistics of settled results in a `TrackingRecord` and judges from them whether a
 * spin should pay high or low. `recordSpin` does the writing, in a fixed order, since some steps
 * read counts that later ones change. The tests only read the record and draw a fresh threshold at
 * each call, so an unchanged record can give different answers.
 */
#include "core/economy/steering.hpp"

#include "core/utility_basic.hpp"

namespace vellmoor::steering {
namespace {

using UtilityBasic::updateAverage;

constexpr double baseBet = GlobalVariable::baseBet;
constexpr double painFactor = 3; ///< what one lost base bet takes off the gauge
constexpr double maxWinRatio = 50;
constexpr double firstPower = 0.5; ///< the weight of a player's first big win
constexpr double finalPower = 1.3;
constexpr std::int64_t powerSteps = 5; ///< the `totalPPSpin` at which the weight stops rising
constexpr Seconds hour = 3600;
constexpr std::int64_t newPlayerSpins = 100;

// A gap above an hour counts towards `recency`, one of exactly an hour or less towards
// `frequency`. A `lastSpinTime` of 0 means there is no gap to measure yet.
void recordGap(TrackingRecord& tracking, Seconds now) {
    if (tracking.lastSpinTime > 0) {
        const Seconds gap = now - tracking.lastSpinTime;
        if (gap > hour) {
            tracking.recency = updateAverage(tracking.recency, gap, ++tracking.recencyCount);
        } else {
            tracking.frequency = updateAverage(tracking.frequency, gap, ++tracking.frequencyCount);
        }
    }
    tracking.lastSpinTime = now;
}

std::optional<double> movePainPoint(TrackingRecord& tracking, Coins bet, Coins win) {
    const double betWeight = std::log(bet / baseBet) / std::log(baseBet) + 1;
    double netRatio = static_cast<double>(win - bet) / bet;
    std::optional<double> risingPower;
    if (win >= 2 * bet) {
        if (tracking.totalPPSpin < powerSteps) {
            risingPower = firstPower + (finalPower - firstPower) * tracking.totalPPSpin / powerSteps;
        }
        // The cap comes before the weight. At `baseBet`, a win of 11 bets with `totalPPSpin` at 2
        // gives 10 * 0.82 * 3 = 24.6 points, while a lost spin takes 3.
        netRatio = std::min(maxWinRatio, netRatio) * risingPower.value_or(finalPower);
    }
    tracking.painPoint += netRatio * painFactor * betWeight;
    return risingPower;
}

/// The score is stored and printed; no decision reads it.
void rescore(TrackingRecord& tracking) {
    constexpr double topBet = 10'000'000;
    // The mean bet is below 1 only in a repaired record, where its logarithm would spoil the file.
    const double betPart =
        (std::log(std::max(1.0, tracking.betAmount) / baseBet) + 1) / (std::log(topBet / baseBet) + 1);
    const double frequencyPart = 1 - std::min(1.0, tracking.frequency / 100);
    const double recencyPart = 1 - std::min(1.0, tracking.recency / hour / 72);
    tracking.score = (betPart + frequencyPart + recencyPart) / 3 * 100;

    tracking.scoreValidity = std::min(1.0, tracking.totalSpinTimes / 500.0);
    // Only one shortfall is applied: with a `recencyCount` of 1 the validity drops to a third, and
    // `frequencyCount` is not looked at.
    if (tracking.recencyCount < 3) {
        tracking.scoreValidity *= tracking.recencyCount / 3.0;
    } else if (tracking.frequencyCount < 10) {
        tracking.scoreValidity *= tracking.frequencyCount / 10.0;
    }
}

} // namespace

// `bet` must be above 0, as it is a divisor and goes into a logarithm.
std::optional<double> recordSpin(TrackingRecord& tracking, Coins bet, Coins win, Seconds now) {
    tracking.betAmount = updateAverage(tracking.betAmount, bet, ++tracking.totalSpinTimes);
    recordGap(tracking, now);
    const std::optional<double> risingPower = movePainPoint(tracking, bet, win);
    rescore(tracking);
    tracking.totalZeroWinSpin = win > 0 ? 0 : tracking.totalZeroWinSpin + 1;
    if (tracking.totalPPSpin < powerSteps) {
        // Runs after `movePainPoint`, so a win does not raise its own weight. A win of 25 bets
        // adds 2 steps; from 4, the total can reach 7.
        tracking.totalPPSpin += std::min<std::int64_t>(3, win / (10 * bet));
    }
    return risingPower;
}

bool isHighPayoutSpin(const TrackingRecord& tracking, Coins bet, Random& random) {
    // The first threshold is drawn whatever the bet, so swapping the conditions would change the
    // sequence of random numbers.
    if (tracking.totalSpinTimes < random(8, 15) && bet >= 500) {
        return false;
    }
    return tracking.painPoint < random(85, 95);
}

bool isLowPayoutSpin(const TrackingRecord& tracking, Random& random) {
    return tracking.totalZeroWinSpin >
           (tracking.totalSpinTimes < newPlayerSpins ? random(3, 5) : random(5, 8));
}

bool isLowPayoutSpin5Line(const TrackingRecord& tracking, Random& random) {
    return tracking.totalZeroWinSpin >
           (tracking.totalSpinTimes < newPlayerSpins ? random(3, 5) : random(4, 6));
}

bool isLowPayoutSpin9Line(const TrackingRecord& tracking, Random& random) {
    return tracking.totalZeroWinSpin > random(4, 6);
}

bool isLowPayoutSpinFrequent(const TrackingRecord& tracking, Random& random) {
    return tracking.totalZeroWinSpin > random(2, 4);
}

} // namespace vellmoor::steering
