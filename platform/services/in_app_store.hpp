#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

enum class TransactionState { Purchased, Consumed, Cancelled, Failed, Unknown };

/// "purchased", "consumed" and so on.
[[nodiscard]] std::string_view nameOf(TransactionState state);

/// The store's answer about one product.
struct Transaction {
    TransactionState state = TransactionState::Unknown;
    std::string productIdentifier;
    /// Names one payment, and is the same whenever that payment is delivered.
    std::string identifier;
    std::string errorType;
    std::string errorString;
};

/// A phone's in-app store, in the call forms of both the Apple store and Google Play. Every call returns at
/// once, and the answers reach the listener of the latest initialisation on a later step. A payment is
/// delivered again at every initialisation, in this run or a later one, until it has been finished.
class InAppStore {
public:
    using Listener = std::function<void(const Transaction&)>;
    using ProductList = std::vector<std::string>;

    static constexpr std::string_view apple = "apple";
    static constexpr std::string_view eventName = "storeTransaction";

    virtual ~InAppStore() = default;

    [[nodiscard]] virtual bool isAvailable(std::string_view storeName) const = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
    [[nodiscard]] virtual bool canMakePurchases() const = 0;

    // The Apple store
    virtual void init(std::string_view storeName, Listener listener) = 0;
    virtual void purchase(const ProductList& products) = 0;

    // Google Play
    virtual void init(Listener listener) = 0;
    virtual void purchase(const std::string& product) = 0;
    /// Uses up the finished purchases of these products. It must leave an unfinished one alone.
    virtual void consumePurchase(const ProductList& products) = 0;

    /// True when the transaction will never be delivered again.
    virtual bool finishTransaction(const Transaction& transaction) = 0;
};

} // namespace vellmoor
