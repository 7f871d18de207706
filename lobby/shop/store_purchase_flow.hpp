#pragma once

#include "core/offers/utility_purchase.hpp"
#include "lobby/shop/packages.hpp"
#include "platform/engine/scheduler.hpp"
#include "platform/services/in_app_store.hpp"

namespace vellmoor {

/// The road from a buy button to the balance, shared by every selling page. It lives for the whole run, so a
/// payment is credited whenever it arrives and whatever is on screen.
///
/// A payment is credited exactly once, wherever the process dies: its whole credit reaches the disk in one
/// write together with its identifier, the store is told to finish it only after that, and a payment whose
/// identifier is in the record is only finished.
class StorePurchaseFlow {
public:
    StorePurchaseFlow(Game& game, InAppStore& store, bool isGoogleStore)
        : game_(game), store_(store), isGoogleStore_(isGoogleStore) {}

    /// Initialises the store for a page that starts to show. Nothing is on sale during its first second.
    void open(Scope& page, PackageSet set, std::string_view pageTag);
    /// Asks the store for a package as the page shows it, or tells the player why not.
    void buy(const PackageRow& row, std::string_view pageTag);

private:
    /// What a payment for a product will credit.
    struct PendingPurchase {
        PackageRow row;
        std::string pageTag;
    };

    void logSelection(const PackageRow& row) const;
    void requestPurchase(const PackageRow& row, std::string_view pageTag);

    void transactionCallback(const Transaction& transaction);
    void onPurchased(const Transaction& transaction);
    [[nodiscard]] std::optional<PendingPurchase> purchaseOf(const std::string& productId) const;
    void credit(const PendingPurchase& purchase, const std::string& productId);

    void alert(std::string message) const;
    void report(std::string message) const;

    Game& game_;
    InAppStore& store_;
    const bool isGoogleStore_;
    UtilityPurchase utilityPurchase_{game_};

    bool hasStore_ = false;
    bool areProductsListed_ = false;
    /// The latest request for each product, by its identifier. It stays, since several payments may follow.
    std::map<std::string, PendingPurchase> pending_;
};

} // namespace vellmoor
