/*
 * Estimates, level by level, how many coins a player loses and how many packages are bought to
 * cover it. model() carries one row through the levels, takes each level's loss after bonuses from
 * netLoss(), and stores a copy of the row each time.
 */
#include "core/toolbox/utility_spin.hpp"

#include "core/economy/utility_bonus.hpp"

namespace vellmoor::UtilitySpin {
namespace {

constexpr int lastLevel = 250;
constexpr auto levelToUsualBet =
    std::to_array<LevelStep<double>>({{1, 50}, {6, 100}, {10, 500}, {30, 1000}, {100, 5000}});

double netLoss(int level, const VipTier& tier) {
    const double staked = GlobalVariable::baseBet * UtilityBonus::getLevelUpSpinTimes(level);
    const double spins = staked / valueAtLevel(levelToUsualBet, level);
    const double levelFactor = UtilityBonus::getLevelBonusMultiplierForLevel(level);

    const double loss = (level == 1 ? 0.08 : 0.15) * staked;
    const double levelUpCoins = level == 1 ? 0 : UtilityBonus::calculateLevelUpBonusForLevel(level);
    const double piggyShare = 0.02 * staked;
    const double hourlyIncome = 400 * tier.menuBonusMultiplier * spins / 100;
    // Four hourly bonuses to each mega wheel, and a collection every 50 spins.
    const double megaWheel = 725 * (levelFactor + tier.menuBonusMultiplier - 1);
    // Five collections hold four hourly bonuses and one mega wheel, hence the division by 5: 500
    // spins make 10 collections, 8 hourly and 2 mega.
    const double menuIncome = (4 * GlobalVariable::menuBonusBase * levelFactor + megaWheel) / 5 * spins / 50;
    return loss - levelUpCoins - piggyShare - hourlyIncome - menuIncome;
}

} // namespace

std::vector<ModelRow> model() {
    std::vector<ModelRow> rows;
    ModelRow row;
    while (++row.level <= lastLevel) {
        const VipTier& tier = GlobalVariable::vip(UtilityBonus::getVipLevelIndexForVp(row.vipPoints));
        const double packageCoins =
            3000 * (UtilityBonus::getLevelBuyMultiplierForLevel(row.level) + tier.coinsMultiplier - 1);
        row.net = netLoss(row.level, tier);
        // Packages are bought only in a level entered with a negative balance, and in fractions: a
        // net loss of 1500 at 3000 coins a package counts as 0.5, which adds 10 points before the
        // tier's multiplier.
        const double bought = row.balance < 0 ? std::max(0.0, row.net) / packageCoins : 0;
        row.balance -= row.net;
        row.packages += bought;
        row.vipPoints +=
            (20 * bought + (row.level == 1 ? 0 : GlobalVariable::levelUpVpBase)) * tier.vpMultiplier;
        rows.push_back(row);
    }
    return rows;
}

void run() {
    static_cast<void>(model());
}

} // namespace vellmoor::UtilitySpin
