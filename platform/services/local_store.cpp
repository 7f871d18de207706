/*
 * Plays a store whose payments survive a restart. A purchase is answered by a script or by a
 * dialog, and a payment is written to the file before it is reported. It stays in the unfinished
 * list, to be delivered again at each init(), until finishTransaction() removes it; only then can
 * the product be consumed. Answers go through deliver(), which hands them to the scheduler instead
 * of calling the listener directly.
 */
#include "platform/services/local_store.hpp"

#include <nlohmann/json.hpp>

namespace vellmoor {
namespace {

// Must match the place of "Buy" in the dialog's button list, counted from 1.
constexpr int buyButton = 1;

Transaction failure(const std::string& product, std::string type, std::string text) {
    return {.state = TransactionState::Failed,
            .productIdentifier = product,
            .errorType = std::move(type),
            .errorString = std::move(text)};
}

} // namespace

LocalStore::LocalStore(Engine& engine, Alerts& alerts, const JsonStore& storage, const WallClock& clock,
                       Catalogue catalogue)
    : alerts_(alerts), storage_(storage), clock_(clock), catalogue_(std::move(catalogue)),
      deliveries_(engine.scheduler) {
    load(engine.console);
}

void LocalStore::load(const Console& console) {
    const std::optional<nlohmann::json> stored = storage_.load(fileName);
    if (!stored) {
        return;
    }
    try {
        // A discarded document throws here as well, so text that is not JSON and JSON of the wrong
        // shape end in the same handler.
        stored->at("unfinished").get_to(unfinished_);
        paymentCount_ = stored->at("paymentCount").get<std::uint32_t>();
    } catch (const nlohmann::json::exception&) {
        // The copy must be made before save(), which overwrites the damaged file.
        console.print("{} is damaged; kept a copy as {}", fileName, storage_.keepCopy(fileName));
        save();
    }
}

bool LocalStore::save() const {
    return storage_.save(fileName, {{"paymentCount", paymentCount_}, {"unfinished", unfinished_}});
}

void LocalStore::init(Listener listener) {
    listener_ = std::move(listener);
    for (const auto& [identifier, product] : unfinished_) {
        // A delivery already scheduled will reach the new listener, since the listener is looked
        // up when the delivery runs. Scheduling another would report the payment twice.
        if (!underWay_.contains(identifier)) {
            deliver({TransactionState::Purchased, product, identifier});
        }
    }
}

void LocalStore::purchase(const ProductList& products) {
    for (const std::string& product : products) {
        purchase(product);
    }
}

void LocalStore::purchase(const std::string& product) {
    const auto entry = catalogue_.find(product);
    if (entry == catalogue_.end()) {
        deliver(failure(product, "invalidProduct", "The store does not sell this product."));
    } else if (script_) {
        answer(product, *script_);
    } else {
        alerts_.show({.title = "Practice Store",
                      .message = fmt::format("Buy the {}?\nThis is not a real store: no money is charged.",
                                             entry->second),
                      .buttons = {"Buy", "Cancel"},
                      .onComplete = [this, product](int button) {
                          answer(product, {button == buyButton ? TransactionState::Purchased
                                                               : TransactionState::Cancelled});
                      }});
    }
}

void LocalStore::answer(const std::string& product, Script script) {
    if (script.state == TransactionState::Purchased) {
        // The payment is recorded now and only the report waits, so if the app closes during the
        // delay, the next run's init() delivers it.
        deliver(pay(product), script.delay);
    } else if (script.state == TransactionState::Failed) {
        deliver(failure(product, "declined", "The payment was declined."), script.delay);
    } else {
        deliver({script.state, product}, script.delay);
    }
}

Transaction LocalStore::pay(const std::string& product) {
    // The time keeps identifiers apart even when the file, and with it the count, has been lost.
    const std::string identifier = fmt::format("{}-{}", clock_.now(), ++paymentCount_);
    // Recorded first and taken back if the save fails, so no purchase is reported that the file
    // does not hold. The count is not turned back, so its number is not used again.
    unfinished_[identifier] = product;
    if (!save()) {
        unfinished_.erase(identifier);
        return failure(product, "storage", "The payment could not be recorded.");
    }
    return {TransactionState::Purchased, product, identifier};
}

void LocalStore::deliver(const Transaction& transaction, Millis delay) {
    underWay_.insert(transaction.identifier);
    deliveries_.after(delay, [this, transaction] {
        // Cleared before the listener runs, so that an init() called from inside it schedules the
        // payment again if it is still unfinished. With no listener the answer is dropped, but a
        // payment remains for the next init().
        underWay_.erase(transaction.identifier);
        // A copy, since the listener may initialise the store again.
        if (const Listener listener = listener_) {
            listener(transaction);
        }
    });
}

void LocalStore::consumePurchase(const ProductList& products) {
    for (const std::string& product : products) {
        // A product named twice is answered once, and one that is not owned gets no answer.
        if (owned_.erase(product) > 0) {
            deliver({TransactionState::Consumed, product});
        }
    }
}

bool LocalStore::finishTransaction(const Transaction& transaction) {
    // Extracting keeps the entry in hand, so a failed save can put it back unchanged and the
    // caller can try again. An unknown identifier counts as finished, which makes repeated calls
    // harmless.
    auto payment = unfinished_.extract(transaction.identifier);
    if (payment.empty()) {
        return true;
    }
    if (!save()) {
        unfinished_.insert(std::move(payment));
        return false;
    }
    owned_.insert(payment.mapped());
    return true;
}

} // namespace vellmoor
