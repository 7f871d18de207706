/*
 * Gives transaction states their lower-case names.
 */
#include "platform/services/in_app_store.hpp"

namespace vellmoor {

std::string_view nameOf(TransactionState state) {
    switch (state) {
    case TransactionState::Purchased:
        return "purchased";
    case TransactionState::Consumed:
        return "consumed";
    case TransactionState::Cancelled:
        return "cancelled";
    case TransactionState::Failed:
        return "failed";
    // Leaves the switch so that a value outside the enumeration gets the same name as this one.
    case TransactionState::Unknown:
        break;
    }
    return "unknown";
}

} // namespace vellmoor
