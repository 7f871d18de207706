#pragma once

#include "core/record/player_record.hpp"

namespace vellmoor {

/// The arithmetic of progression: levels, VIP tiers, bet limits, packages, the piggy bank and the bonuses.
/// The static operations need no player; the others answer for the record and `tempParameter` as they stand.
/// Levels, tiers and package rows count from 1.
class UtilityBonus {
public:
    UtilityBonus(PlayerRecord& record, const TempParameter& temp, const WallClock& clock,
                 const Console& console)
        : record_(record), temp_(temp), clock_(clock), console_(console) {}

    // Levels
    [[nodiscard]] int calculateLevel() const;
    [[nodiscard]] static double getLevelUpSpinTimes(int level);
    /// The level score that one paid spin earns.
    [[nodiscard]] static double calculateLevelup(Coins bet, int level);
    /// The level bar's fill, from 0.01 to 1.
    [[nodiscard]] static double setFillRatio(double score, int level);
    [[nodiscard]] static Coins calculateLevelUpBonusForLevel(int level);
    [[nodiscard]] Coins calculateLevelUpBonus() const { return calculateLevelUpBonusForLevel(temp_.level); }
    [[nodiscard]] VipPoints calculateLevelUpVpBonus() const;

    // VIP tiers; the top tier is its own next one. The four getters below print what they give.
    [[nodiscard]] static int getVipLevelIndexForVp(double points);
    [[nodiscard]] int getVipLevelIndex() const { return getVipLevelIndexForVp(record_->totalVp); }
    [[nodiscard]] double getVipBonusMultiplier() const;
    [[nodiscard]] int getVipVpMultiplier() const;
    [[nodiscard]] double getVipCoinsMultiplier() const;
    [[nodiscard]] std::string_view getVipName() const;
    [[nodiscard]] int getNextVipIndex() const;
    [[nodiscard]] static std::string_view getNextVipString(int tier);
    [[nodiscard]] static VipPoints calculateVipTotalToNextLevel(int tier);
    [[nodiscard]] VipPoints calculateCurrentVpFromLevel(int tier) const;
    /// The VIP bar's fill, from 0.01 to 1.
    [[nodiscard]] double calculateVipRatio(int tier) const;
    [[nodiscard]] VipPoints calculateVipPtToNext(int tier) const;

    // Bet limits
    [[nodiscard]] static Coins calculateMaxBetByLevel(int level);
    [[nodiscard]] Coins calculateMaxBet() const { return calculateMaxBetByLevel(temp_.level); }
    [[nodiscard]] Coins calculateMinBet() const { return temp_.minBet; }

    // Stage locks
    [[nodiscard]] bool isLeveUnlocked(const StageRecord& stage) const {
        return temp_.level >= stage.levelToUnlock;
    }
    [[nodiscard]] bool isVipUnlocked(const StageRecord& stage) const {
        return temp_.vipLevel >= stage.vipToUnlock;
    }
    [[nodiscard]] bool isUnlocked(const StageRecord& stage) const {
        return isLeveUnlocked(stage) && isVipUnlocked(stage);
    }
    [[nodiscard]] static std::string getUnlockString(const StageRecord& stage);

    // Rating prompt and tournament
    /// True when this win should queue the rating prompt; the spin is then noted in the record.
    bool shouldShowReview(Coins win, Coins bet);
    [[nodiscard]] static Coins getTournamentPrizeAmount(int rank, Coins amount);

    // Coin packages. A sale amount is the worth in dollars that the pages print.
    [[nodiscard]] double getVpBuyMultiplier() const { return tier().coinsMultiplier; }
    [[nodiscard]] static double getLevelBuyMultiplierForLevel(int level);
    [[nodiscard]] double getLevelBuyMultiplier() const { return getLevelBuyMultiplierForLevel(temp_.level); }
    [[nodiscard]] Coins calculateBuyCoinAmount(int row) const;
    [[nodiscard]] VipPoints calculateBuyVpAmount(int row) const;
    [[nodiscard]] double calculateBuySaleAmount(int row) const;
    [[nodiscard]] int calculateSalePercent() const;
    /// The cheapest row that reaches the next tier; 1 when none does.
    [[nodiscard]] int calculateGetVipUpgradeBuyIndex() const;
    /// Whether there is a next tier and that row reaches it.
    [[nodiscard]] bool checkVipUpgradeBuyIndex() const;

    // Piggy bank
    [[nodiscard]] static int calculatePiggyBuyIndex() { return 1; }
    [[nodiscard]] Coins getPiggyMaxAmount() const {
        return calculateBuyCoinAmount(GlobalVariable::piggyCoinsIndex);
    }
    [[nodiscard]] bool isPiggyMaxout() const { return record_->totalPiggyCoins >= getPiggyMaxAmount(); }
    [[nodiscard]] Coins calculatePiggyCoinAmount() const { return record_->totalPiggyCoins; }
    [[nodiscard]] VipPoints calculatePiggyVpAmount() const {
        return calculateBuyVpAmount(GlobalVariable::piggyBuyIndex);
    }
    [[nodiscard]] double calculatePiggySaleAmount() const;
    [[nodiscard]] static double getPiggySavePercentForLevel(int level);
    [[nodiscard]] double getPiggySavePercent() const { return getPiggySavePercentForLevel(temp_.level); }
    /// Puts the level's share of a stake into the bank and saves. False when the bank was full;
    /// otherwise the caller plays `showPiggyEffect`.
    [[nodiscard]] bool addPiggyBonus(Coins bet);

    // Wheel offer
    [[nodiscard]] double calculateWheelSaleAmount() const;
    [[nodiscard]] VipPoints calculateWheelVpAmount(bool isFromBonus) const {
        return calculateBuyVpAmount(isFromBonus ? 6 : 5);
    }

    // Hourly and mega bonus
    [[nodiscard]] static double getLevelBonusMultiplierForLevel(int level);
    [[nodiscard]] double getLevelBonusMultiplier() const {
        return getLevelBonusMultiplierForLevel(temp_.level);
    }
    [[nodiscard]] double calculateSpecialBonusMultiplier() const { return getLevelBonusMultiplier(); }
    [[nodiscard]] double calculateMegaBonusMultiplier() const;
    [[nodiscard]] Coins calculateSpecialBonus() const;
    [[nodiscard]] double calculateMaxMegaBonus() const;
    /// 0 or less when the bonus is due.
    [[nodiscard]] Seconds calculateTimeLeftToBonus() const;

    // Daily bonus
    /// The day of the streak, which starts over, and is saved, after two idle days.
    int calculateDailyBonusIndex();
    [[nodiscard]] static Coins calculateDailyBonusBase() { return GlobalVariable::dailyBonusBase; }
    [[nodiscard]] bool isDailyBonusAvailable() const;

private:
    [[nodiscard]] const VipTier& tier() const { return GlobalVariable::vip(getVipLevelIndex()); }
    /// The VIP and level bonuses add; they do not multiply.
    [[nodiscard]] Coins withBuyBonuses(Coins amount) const;

    PlayerRecord& record_;
    const TempParameter& temp_;
    const WallClock& clock_;
    const Console& console_;
};

} // namespace vellmoor
