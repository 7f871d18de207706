#pragma once

#include "platform/services/alerts.hpp"
#include "platform/services/in_app_store.hpp"
#include "platform/services/json_store.hpp"
#include "platform/services/wall_clock.hpp"

#include <map>
#include <set>

namespace vellmoor {

/// Stands in for the phone's store on a desktop: it asks in a dialog, charges nothing, and keeps each payment
/// in a file until it is finished.
class LocalStore : public InAppStore {
public:
    static constexpr const char* fileName = "store.json";

    /// What the dialog calls each product, by identifier.
    using Catalogue = std::map<std::string, std::string>;

    /// An answer that takes the place of the dialog. A payment is made at once, however late it is reported.
    struct Script {
        TransactionState state = TransactionState::Purchased;
        Millis delay{};
    };

    /// Throws std::runtime_error when the file exists but cannot be read.
    LocalStore(Engine& engine, Alerts& alerts, const JsonStore& storage, const WallClock& clock,
               Catalogue catalogue);

    /// Answers every later request like this.
    void answerWith(Script script) { script_ = script; }

    [[nodiscard]] bool isAvailable(std::string_view storeName) const override { return storeName == apple; }
    [[nodiscard]] bool isActive() const override { return true; }
    [[nodiscard]] bool canMakePurchases() const override { return true; }

    void init(std::string_view /*storeName*/, Listener listener) override { init(std::move(listener)); }
    void purchase(const ProductList& products) override;

    void init(Listener listener) override;
    void purchase(const std::string& product) override;
    void consumePurchase(const ProductList& products) override;

    bool finishTransaction(const Transaction& transaction) override;

private:
    void load(const Console& console);
    bool save() const;
    void answer(const std::string& product, Script script);
    [[nodiscard]] Transaction pay(const std::string& product);
    void deliver(const Transaction& transaction, Millis delay = {});

    Alerts& alerts_;
    const JsonStore& storage_;
    const WallClock& clock_;
    Catalogue catalogue_;
    Scope deliveries_;
    Listener listener_;
    std::optional<Script> script_;

    std::int64_t paymentCount_ = 0;
    /// The product of each unfinished payment, by the payment's identifier.
    std::map<std::string, std::string> unfinished_;
    /// Payments whose delivery is already scheduled.
    std::set<std::string> underWay_;
    /// Products that are finished and not yet consumed.
    std::set<std::string> owned_;
};

} // namespace vellmoor
