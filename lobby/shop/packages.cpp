/*
 * Gives one view of the products in GlobalVariable across the three package sets. productsOf lists
 * a set's products in order, packageRow adds the amounts that UtilityBonus calculates for one of
 * them, and findPackageRow goes the other way, from a store identifier to the set and index.
 * Indexes count from 1, so a product's index is its position in the list plus one.
 */
#include "lobby/shop/packages.hpp"

#include "core/economy/utility_bonus.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

// findPackageRow and storeCatalogue walk this list, so a new set has to be added here for its
// products to be found.
constexpr std::array allSets{PackageSet::Coin, PackageSet::Piggy, PackageSet::Wheel};

} // namespace

std::vector<StoreProduct> productsOf(PackageSet set) {
    using namespace GlobalVariable;
    if (set == PackageSet::Piggy) {
        return {piggyPackage};
    }
    if (set == PackageSet::Wheel) {
        return {wheelPackages.begin(), wheelPackages.end()};
    }
    // transform writes over existing elements, so the vector is made at full size first. Any set
    // not handled above ends up here.
    std::vector<StoreProduct> products(coinPackages.size());
    std::ranges::transform(coinPackages, products.begin(), &CoinPackage::product);
    return products;
}

PackageRow packageRow(const UtilityBonus& bonus, PackageSet set, int index) {
    // Index 1 reads element 0. `at` throws for an index outside the set, including 0, since -1
    // becomes a huge unsigned value.
    PackageRow row{set, index, productsOf(set).at(index - 1)};
    switch (set) {
    case PackageSet::Coin:
        row.coins = bonus.calculateBuyCoinAmount(index);
        row.vipPoints = bonus.calculateBuyVpAmount(index);
        row.worth = bonus.calculateBuySaleAmount(index);
        break;
    case PackageSet::Piggy:
        row.coins = bonus.calculatePiggyCoinAmount();
        row.vipPoints = bonus.calculatePiggyVpAmount();
        row.worth = bonus.calculatePiggySaleAmount();
        break;
    // `coins` is left at its default of 0 for this set.
    case PackageSet::Wheel:
        row.vipPoints = bonus.calculateWheelVpAmount(index == bonusWheelIndex);
        row.worth = bonus.calculateWheelSaleAmount();
        break;
    }
    return row;
}

std::optional<PackageRow> findPackageRow(const UtilityBonus& bonus, std::string_view productId) {
    for (const PackageSet set : allSets) {
        for (int index = 1; const StoreProduct& product : productsOf(set)) {
            if (productId == product.appleId || productId == product.googleId) {
                return packageRow(bonus, set, index);
            }
            ++index;
        }
    }
    return std::nullopt;
}

std::string priceText(double dollars) {
    return fmt::format("${:.2f}", dollars);
}

std::map<std::string, std::string> storeCatalogue() {
    std::map<std::string, std::string> catalogue;
    for (const PackageSet set : allSets) {
        for (const StoreProduct& product : productsOf(set)) {
            for (const std::string_view id : {product.appleId, product.googleId}) {
                // emplace keeps an entry that is already there, so a product with the same
                // identifier in both stores is listed once.
                catalogue.emplace(id, fmt::format("{} for {}", product.name, priceText(product.price)));
            }
        }
    }
    return catalogue;
}

} // namespace vellmoor
