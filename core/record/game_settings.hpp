#pragma once

#include "core/global_variable.hpp"

#include <map>
#include <set>
#include <string>

namespace vellmoor {

/// The statistics that steer payouts. A mean is -1 until its first value.
struct TrackingRecord {
    std::int64_t totalSpinTimes = 0; ///< paid spins, free-game series and wheel prizes
    Coins totalBonusAmount = 0;
    Coins totalPurchaseAmount = 0;
    double betAmount = -1; ///< mean bet
    double frequency = -1; ///< mean of the gaps between spins of up to an hour, in seconds
    std::int64_t frequencyCount = 0;
    double recency = -1; ///< mean of the longer gaps
    std::int64_t recencyCount = 0;
    double score = -1;
    double scoreValidity = 0;
    double painPoint = 100; ///< the steering gauge: losses lower it, wins raise it
    Seconds lastSpinTime = -1;
    std::int64_t totalZeroWinSpin = 0; ///< the current run of spins without a win
    std::int64_t totalPPSpin = 0;      ///< weighted count of the first big wins

    friend bool operator==(const TrackingRecord&, const TrackingRecord&) = default;
};

/// The earliest moment at which each offer or ad may show again.
struct AdTrackingRecord {
    Seconds adShowTime = 0;
    Seconds saleNextShowTime = 0;
    Seconds wheelNextShowTime = 0;
    Seconds vipNextShowTime = 0;
    Seconds vipSmallNextShowTime = 0;
    Seconds piggyNextShowTime = 0;
    Seconds piggySmallNextShowTime = 0;
    Seconds thirdPartyNextShowTime = 0;
    Seconds freeCoinsNextShowTime = 0;

    friend bool operator==(const AdTrackingRecord&, const AdTrackingRecord&) = default;
};

struct BoardRecord {
    std::int64_t totalSpinTimes = 0; ///< outcomes drawn, free games included
    bool unlock = false;             ///< open whatever the level and VIP tier
    bool hasOpened = false;
    bool largeWinShowed = false; ///< once set, a losing streak is answered with a small win only

    friend bool operator==(const BoardRecord&, const BoardRecord&) = default;
};

/// The player's whole saved state.
struct GameSettings {
    Coins totalAmount = 2000; ///< the balance
    double totalScore = 1;    ///< 100 for each level
    VipPoints totalVp = 1;
    Coins totalBet = GlobalVariable::baseBet; ///< always a rung of the bet ladder
    bool soundOn = true;
    Seconds menuBonusStartTime = 0;
    Seconds menuBonusFastEndTime = 0;
    Seconds dailyBonusStartTime = 0;
    int dailyBonusIndex = 1;
    bool showReview = true; ///< the rating prompt may still be offered
    std::int64_t lastReviewSpinNumber = 0;
    int totalBonusCount = GlobalVariable::menuBonusMegaNumber; ///< hourly bonuses since the last mega wheel
    Coins totalPiggyCoins = 100;
    TrackingRecord tracking;
    AdTrackingRecord adTracking;
    /// By scene name; indexing creates a board's record at its first use.
    std::map<std::string, BoardRecord> boards;
    /// Payments that are in this record and that the store may still deliver again. Stored only while any is.
    std::set<std::string> creditedTransactions;

    // Part of the stored format, though nothing reads them.
    Seconds startTime = 0;
    Seconds firstStartTime = 0;
    bool showBuyAd = true;
    bool newGameBonus = true;
    int reviewFrequency = 5;
    int buyAdFrequency = 10;
    Coins totalJackpot = 0;

    /// The record of a first launch at `now`.
    [[nodiscard]] static GameSettings firstRun(Seconds now);

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

} // namespace vellmoor
