#pragma once

#include "core/global_variable.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor {

class UtilityBonus;

/// The kinds of thing on sale. Each has its own crediting call, and its packages count from 1.
enum class PackageSet { Coin, Piggy, Wheel };

/// The wheel package that is offered after a bonus.
inline constexpr int bonusWheelIndex = 2;

/// A package, with what it brings a player at one moment.
struct PackageRow {
    PackageSet set = PackageSet::Coin;
    int index = 1;
    StoreProduct product;
    Coins coins = 0;
    VipPoints vipPoints = 0;
    double worth = 0; ///< the dollars that the pages strike through
};

[[nodiscard]] std::vector<StoreProduct> productsOf(PackageSet set);
/// For the player's level, tier and piggy bank as they stand.
[[nodiscard]] PackageRow packageRow(const UtilityBonus& bonus, PackageSet set, int index);
/// The same for a product identifier of either store; nothing when the game does not sell it.
[[nodiscard]] std::optional<PackageRow> findPackageRow(const UtilityBonus& bonus, std::string_view productId);

/// "$4.99"
[[nodiscard]] std::string priceText(double dollars);
/// The name and price of every product, by its identifier in either store.
[[nodiscard]] std::map<std::string, std::string> storeCatalogue();

} // namespace vellmoor
