#pragma once

#include "platform/services/analytics.hpp"

#include <string_view>

namespace vellmoor {

/// Names the game's notable moments for the analytics service. An event about something without a name
/// is not sent.
class UtilityAnalytics {
public:
    explicit UtilityAnalytics(Analytics& service) : service_(service) {}

    void logBootUp() const;
    void logOpenStage(std::string_view stage) const;
    void logLevelUp(int level) const;
    void logReview() const;
    void logBonus(std::string_view kind) const;
    void logFreeCoins(std::string_view source) const;

    // Shop and offer pages
    void logAdPageClick(std::string_view page, std::string_view source) const;
    void logAdPageOpen(std::string_view page) const;
    void logAdPageClose(std::string_view page) const;
    void logCheckout(std::string_view productId, std::string_view page) const;
    void logPurchase(std::string_view productId, std::string_view page) const;

private:
    void log(std::string_view event, std::string_view subject) const;
    void log(std::string_view event, std::string_view subject, std::string_view source) const;

    Analytics& service_;
};

} // namespace vellmoor
