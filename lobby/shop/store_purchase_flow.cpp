/*
 * Takes a package from a tap to the balance through the platform's store. A page first calls open,
 * which installs the transaction listener and, after a delay, notes whether the store is active.
 * buy checks that state, remembers the request under its product identifier and hands it to the
 * store. The answer arrives in transactionCallback, where a paid transaction is matched to its
 * request, credited and saved in one step, and finished after that. The remembered requests and
 * the set of credited identifiers in the game settings link these stages.
 */
#include "lobby/shop/store_purchase_flow.hpp"

#include "core/game.hpp"
#include "lobby/wheels/menu_wheels.hpp"
#include "platform/services/alerts.hpp"

namespace vellmoor {
namespace {

constexpr Millis consumeDelay{10};
constexpr Millis listingDelay{1000};

constexpr const char* unknownEvent = "Unknown event";

InAppStore::ProductList googleProductList(PackageSet set) {
    InAppStore::ProductList identifiers;
    for (const StoreProduct& product : productsOf(set)) {
        identifiers.emplace_back(product.googleId);
    }
    return identifiers;
}

const char* successText(PackageSet set) {
    return set == PackageSet::Wheel ? "Transaction successful!"
                                    : "Transaction successful! Your purchase has been added to your balance.";
}

} // namespace

void StorePurchaseFlow::open(Scope& page, PackageSet set, std::string_view pageTag) {
    game_.analytics.logAdPageOpen(pageTag);
    const auto listener = [this](const Transaction& transaction) { transactionCallback(transaction); };
    // Google's store is taken as present without asking; only Apple's is probed.
    hasStore_ = isGoogleStore_ || store_.isAvailable(InAppStore::apple);
    if (isGoogleStore_) {
        store_.init(listener);
        // Google Play does not sell a one-time product again until its earlier purchase has been
        // consumed, so the products of the page's set are consumed each time a page opens.
        page.after(consumeDelay, [this, set] { store_.consumePurchase(googleProductList(set)); });
    } else if (hasStore_) {
        store_.init(InAppStore::apple, listener);
    }
    // The store is asked once, 1000 ms after opening. If it is not active at that moment, the flag
    // stays false and buy refuses until a page is opened again.
    areProductsListed_ = false;
    page.after(listingDelay, [this] { areProductsListed_ = store_.isActive(); });
}

void StorePurchaseFlow::buy(const PackageRow& row, std::string_view pageTag) {
    logSelection(row);
    if (!areProductsListed_) {
        alert("This product is currently unavailable.");
    } else if (!store_.isActive()) {
        alert("In-app purchases is not supported on this device.");
    } else if (!store_.canMakePurchases()) {
        alert("Store purchases are not available, please try again later");
    } else if (hasStore_) {
        requestPurchase(row, pageTag);
    }
}

void StorePurchaseFlow::logSelection(const PackageRow& row) const {
    if (row.set == PackageSet::Wheel) {
        game_.console.print("select wheel {} vp {}", row.product.price, row.vipPoints);
    } else {
        game_.console.print("select {} {}: coin {} vp {}", row.set == PackageSet::Piggy ? "piggy" : "product",
                            row.product.price, row.coins, row.vipPoints);
    }
}

void StorePurchaseFlow::requestPurchase(const PackageRow& row, std::string_view pageTag) {
    const std::string productId(isGoogleStore_ ? row.product.googleId : row.product.appleId);
    // Stored before the store is called, so the callback finds the entry however soon it comes. A
    // second request for the same product replaces the first, and its figures and page tag are the
    // ones credited.
    pending_[productId] = {row, std::string(pageTag)};
    game_.console.print("Purchasing {}", productId);
    game_.analytics.logCheckout(productId, pageTag);
    if (isGoogleStore_) {
        store_.purchase(productId);
    } else {
        store_.purchase(InAppStore::ProductList{productId});
    }
}

void StorePurchaseFlow::transactionCallback(const Transaction& transaction) {
    const Console& console = game_.console;
    console.print("transactionCallback: Received event {}", InAppStore::eventName);
    console.print("state: {}", nameOf(transaction.state));
    console.print("errorType: {}", transaction.errorType);
    console.print("errorString: {}", transaction.errorString);
    switch (transaction.state) {
    case TransactionState::Purchased:
        // Returns past the finishTransaction that the other states share: onPurchased finishes the
        // transaction itself, and a credited one only once the save has succeeded.
        onPurchased(transaction);
        return;
    case TransactionState::Consumed:
        console.print("Transaction consumed!");
        console.print("product identifier\t{}", transaction.productIdentifier);
        alert("This purchase has already been used.");
        break;
    case TransactionState::Cancelled:
        report("Transaction cancelled by user.");
        break;
    case TransactionState::Failed:
        report(
            fmt::format("Transaction failed, type: {} {}", transaction.errorType, transaction.errorString));
        break;
    case TransactionState::Unknown:
        report(unknownEvent);
        break;
    }
    store_.finishTransaction(transaction);
}

void StorePurchaseFlow::onPurchased(const Transaction& transaction) {
    const std::optional<PendingPurchase> purchase = purchaseOf(transaction.productIdentifier);
    if (!purchase) {
        report(unknownEvent);
        store_.finishTransaction(transaction);
        return;
    }
    std::set<std::string>& credited = game_.gameSettings.creditedTransactions;
    const bool isSaved = game_.record.saveAsOne([&] {
        // insert tells whether the identifier is new. A payment delivered twice finds it in the
        // set, so neither the credit nor the message is repeated, yet it still goes on to be
        // finished. The identifier and the credit must stay in the same saveAsOne: a write with
        // only one of them could lose the credit or give it twice.
        if (credited.insert(transaction.identifier).second) {
            credit(*purchase, transaction.productIdentifier);
            report(successText(purchase->row.set));
        }
    });
    // Otherwise the payment comes again: to a record that has it by then, or to one that has lost the credit.
    if (isSaved && store_.finishTransaction(transaction)) {
        // The identifier is dropped only after the store has accepted the finish; dropped earlier,
        // a repeated delivery would be credited again. If the process dies before this save, the
        // identifier merely stays in the record.
        credited.erase(transaction.identifier);
        game_.record.save();
    }
}

std::optional<StorePurchaseFlow::PendingPurchase>
StorePurchaseFlow::purchaseOf(const std::string& productId) const {
    if (const auto requested = pending_.find(productId); requested != pending_.end()) {
        return requested->second;
    }
    // Paid in an earlier run, on a page that is no longer known.
    if (const std::optional<PackageRow> row = findPackageRow(game_.bonus, productId)) {
        // The row is worked out from the bonus state of this run, so its figures may differ from
        // those shown when the player paid. The page tag stays empty.
        return PendingPurchase{*row};
    }
    return std::nullopt;
}

void StorePurchaseFlow::credit(const PendingPurchase& purchase, const std::string& productId) {
    const PackageRow& row = purchase.row;
    switch (row.set) {
    case PackageSet::Coin:
        utilityPurchase_.buyCoins(row.coins, row.vipPoints, productId, purchase.pageTag);
        break;
    case PackageSet::Piggy:
        utilityPurchase_.buyPiggy(row.coins, row.vipPoints, productId, purchase.pageTag);
        break;
    case PackageSet::Wheel:
        // buyWheel is given the draw as a callback, on the same wheel whose background and badge
        // the selling page shows.
        utilityPurchase_.buyWheel(row.vipPoints, productId, purchase.pageTag, [this] {
            return drawMenuWheelPrize(menuPayWheel(), game_.bonus, game_.random, game_.console);
        });
        break;
    }
}

void StorePurchaseFlow::alert(std::string message) const {
    game_.alerts.show({"Notice", std::move(message)});
}

void StorePurchaseFlow::report(std::string message) const {
    game_.console.print("{}", message);
    alert(std::move(message));
}

} // namespace vellmoor
