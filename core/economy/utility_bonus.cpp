/*
 * Derives levels, VIP tiers, package amounts and bonuses from the player's record, the current
 * `temp_` values and the tables in `GlobalVariable`. The operations build on each other: `totalVp`
 * decides the tier, tier and level give the purchase multipliers, and these shape the package,
 * wheel and piggy bank amounts. Most only calculate, but `shouldShowReview`, `addPiggyBonus` and
 * `calculateDailyBonusIndex` can also change the record, and save it at once when they do.
 */
#include "core/economy/utility_bonus.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

using namespace GlobalVariable;

constexpr Coins coinBase = 1000; ///< coins for each dollar of printed worth
constexpr Coins topPaidWheelPrize = 100'000;
constexpr double topMegaWheelPrize = 10'000;
constexpr int firstReviewLevel = 3;
constexpr int spinsBetweenReviews = 20;

/// A bar is never drawn quite empty.
double barFill(double share) {
    return share * 0.99 + 0.01;
}

// Drops the part of a dollar before adding 99 cents, so 2,500 coins are worth 2.99.
double worthOf(Coins coins) {
    const Coins dollars = coins / coinBase;
    return static_cast<double>(dollars) + 0.99;
}

int tierAfter(int tier) {
    return std::min(tier + 1, topVipTier);
}

} // namespace

// A score of exactly twice `scoreToLevelRatio` is still level 2, with a full bar; anything more is
// level 3. The lower limit turns a score of 0 into level 1.
int UtilityBonus::calculateLevel() const {
    return std::max(1, static_cast<int>(std::ceil(record_->totalScore / scoreToLevelRatio)));
}

// `level` must be at least 1, or `at` throws. Past the table each level needs 5 percent more spins
// than the one before: three levels on, the last entry is multiplied by about 1.158.
double UtilityBonus::getLevelUpSpinTimes(int level) {
    if (level <= levelUpDataLength) {
        return levelUpSpinTimes.at(level - 1);
    }
    return levelUpSpinTimes.back() * std::pow(1.05, level - levelUpDataLength);
}

double UtilityBonus::calculateLevelup(Coins bet, int level) {
    return bet * levelUpBase / getLevelUpSpinTimes(level);
}

double UtilityBonus::setFillRatio(double score, int level) {
    return barFill(std::max(score - (level - 1) * scoreToLevelRatio, 0.0) / scoreToLevelRatio);
}

// Level 2 is the first that can be gained and earns the plain base; level 5 earns the base and
// three increases.
Coins UtilityBonus::calculateLevelUpBonusForLevel(int level) {
    return levelUpBonusBase + levelUpBonusIncrease * (level - 2);
}

VipPoints UtilityBonus::calculateLevelUpVpBonus() const {
    return levelUpVpBase * getVipVpMultiplier();
}

// Stops at the first tier whose threshold is not met, so the table's `vp` values must rise with
// the tier. Points equal to a threshold reach that tier.
int UtilityBonus::getVipLevelIndexForVp(double points) {
    int reached = 1;
    while (reached < topVipTier && vip(reached + 1).vp <= points) {
        ++reached;
    }
    return reached;
}

double UtilityBonus::getVipBonusMultiplier() const {
    console_.print("{} vip bonus multiplier {}", tier().name, tier().menuBonusMultiplier);
    return tier().menuBonusMultiplier;
}

int UtilityBonus::getVipVpMultiplier() const {
    console_.print("{} vip vp multiplier {}", tier().name, tier().vpMultiplier);
    return tier().vpMultiplier;
}

double UtilityBonus::getVipCoinsMultiplier() const {
    console_.print("{} vip coins multiplier {}", tier().name, tier().coinsMultiplier);
    return tier().coinsMultiplier;
}

std::string_view UtilityBonus::getVipName() const {
    console_.print("vip name {}", tier().name);
    return tier().name;
}

int UtilityBonus::getNextVipIndex() const {
    return tierAfter(getVipLevelIndex());
}

std::string_view UtilityBonus::getNextVipString(int tier) {
    return vip(tierAfter(tier)).name;
}

VipPoints UtilityBonus::calculateVipTotalToNextLevel(int tier) {
    return vip(tierAfter(tier)).vp - vip(tier).vp;
}

VipPoints UtilityBonus::calculateCurrentVpFromLevel(int tier) const {
    return record_->totalVp - vip(tier).vp;
}

double UtilityBonus::calculateVipRatio(int tier) const {
    // The top tier is its own next one, so the division below would have a divisor of 0.
    if (tier == topVipTier) {
        return 1;
    }
    return barFill(static_cast<double>(calculateCurrentVpFromLevel(tier)) /
                   calculateVipTotalToNextLevel(tier));
}

VipPoints UtilityBonus::calculateVipPtToNext(int tier) const {
    return tier == topVipTier ? 0 : vip(tier + 1).vp - record_->totalVp;
}

Coins UtilityBonus::calculateMaxBetByLevel(int level) {
    return valueAtLevel(levelToMaxBet, level);
}

std::string UtilityBonus::getUnlockString(const StageRecord& stage) {
    return stage.vipToUnlock > 1 ? fmt::format("Unlocks on {}", vip(stage.vipToUnlock).name)
                                 : fmt::format("Unlocks on Level {}", stage.levelToUnlock);
}

// A true answer uses up the prompt, so ask once for each win. After a prompt noted at spin 100,
// spin 120 is too early and 121 is the first that can qualify.
bool UtilityBonus::shouldShowReview(Coins win, Coins bet) {
    console_.print("totalWin {}", win);
    const std::int64_t spins = record_->tracking.totalSpinTimes;
    const bool isDue = record_->showReview && temp_.level >= firstReviewLevel &&
                       spins - record_->lastReviewSpinNumber > spinsBetweenReviews &&
                       win >= winMultiplierToReview * bet;
    if (isDue) {
        record_->lastReviewSpinNumber = spins;
        record_.save();
    }
    return isDue;
}

Coins UtilityBonus::getTournamentPrizeAmount(int rank, Coins amount) {
    return rank <= tournamentPrizeRank ? roundHalfUp(tournamentMultiplier * amount) : 0;
}

double UtilityBonus::getLevelBuyMultiplierForLevel(int level) {
    return valueAtLevel(levelToBuyMultiplier, level);
}

// Both multipliers contain the amount itself, hence the 1 taken off: 1.5 and 1.2 turn 1,000 coins
// into 1,700.
Coins UtilityBonus::withBuyBonuses(Coins amount) const {
    // Whole by the tables; the rounding only removes the error of binary fractions.
    return roundHalfUp(amount * (getVpBuyMultiplier() + getLevelBuyMultiplier() - 1));
}

Coins UtilityBonus::calculateBuyCoinAmount(int row) const {
    return withBuyBonuses(coinPackage(row).coinsBuyAmount);
}

VipPoints UtilityBonus::calculateBuyVpAmount(int row) const {
    return coinPackage(row).vpBuyAmount * tier().vpMultiplier;
}

double UtilityBonus::calculateBuySaleAmount(int row) const {
    return worthOf(calculateBuyCoinAmount(row));
}

int UtilityBonus::calculateSalePercent() const {
    // The figure is the whole multiplier, not the extra alone: 1.2 gives 120. The tier's share is
    // left out.
    return static_cast<int>(roundHalfUp(getLevelBuyMultiplier() * 100));
}

int UtilityBonus::calculateGetVipUpgradeBuyIndex() const {
    const VipPoints need = calculateVipPtToNext(getVipLevelIndex());
    int row = coinPackageCount;
    // Searches from the last row upwards, which needs rows with higher numbers to offer fewer
    // points. If the last three rows give 120, 50 and 10 and the need is 100, the third from last
    // is chosen.
    while (row > 1 && calculateBuyVpAmount(row) < need) {
        --row;
    }
    return row;
}

bool UtilityBonus::checkVipUpgradeBuyIndex() const {
    const VipPoints need = calculateVipPtToNext(getVipLevelIndex());
    const VipPoints offered = calculateBuyVpAmount(calculateGetVipUpgradeBuyIndex());
    console_.print("{} {}", offered, need);
    // The need is 0 at the top tier, so only the tier test gives false there. The offer is
    // compared again because row 1 also comes back when no row is enough.
    return getVipLevelIndex() < topVipTier && need <= offered;
}

double UtilityBonus::calculatePiggySaleAmount() const {
    return worthOf(record_->totalPiggyCoins);
}

double UtilityBonus::getPiggySavePercentForLevel(int level) {
    return valueAtLevel(levelToPiggyPercent, level);
}

bool UtilityBonus::addPiggyBonus(Coins bet) {
    if (isPiggyMaxout()) {
        return false;
    }
    const Coins cap = getPiggyMaxAmount();
    const Coins increase = roundHalfUp(getPiggySavePercent() * bet);
    console_.print("PiggyMaxAmount={}, increase={}", cap, increase);
    // Only the part that fits is added: with a cap of 1,000 and 990 saved, an increase of 25 ends
    // at 1,000 and still counts as a success.
    record_->totalPiggyCoins = std::min(cap, record_->totalPiggyCoins + increase);
    record_.save();
    return true;
}

double UtilityBonus::calculateWheelSaleAmount() const {
    return worthOf(withBuyBonuses(topPaidWheelPrize));
}

double UtilityBonus::getLevelBonusMultiplierForLevel(int level) {
    // Levels between two multiples of `menuBonusLevelIncrease` add nothing, as the division drops
    // the remainder.
    const int steps = level / menuBonusLevelIncrease;
    return 1 + steps * menuBonusIncreasePercent;
}

double UtilityBonus::calculateMegaBonusMultiplier() const {
    return getLevelBonusMultiplier() * getVipBonusMultiplier();
}

Coins UtilityBonus::calculateSpecialBonus() const {
    return roundHalfUp(menuBonusBase * calculateSpecialBonusMultiplier());
}

double UtilityBonus::calculateMaxMegaBonus() const {
    return calculateMegaBonusMultiplier() * topMegaWheelPrize;
}

Seconds UtilityBonus::calculateTimeLeftToBonus() const {
    const Seconds now = clock_.now();
    // The interval is chosen anew at each call, so the time left can jump when the fast period
    // ends, though the start time has not moved.
    const Seconds wait = now < record_->menuBonusFastEndTime ? menuBonusFastInterval : menuBonusInterval;
    return wait - (now - record_->menuBonusStartTime);
}

int UtilityBonus::calculateDailyBonusIndex() {
    // The start time stays as it was, so further calls reset and save again until it is moved
    // elsewhere.
    if (clock_.now() - record_->dailyBonusStartTime >= 2 * dailyBonusInterval) {
        record_->dailyBonusIndex = 1;
        record_.save();
    }
    return record_->dailyBonusIndex;
}

bool UtilityBonus::isDailyBonusAvailable() const {
    const Seconds since = clock_.now() - record_->dailyBonusStartTime;
    console_.print("time since bonus {} interval {}", since, dailyBonusInterval);
    return since >= dailyBonusInterval;
}

} // namespace vellmoor
