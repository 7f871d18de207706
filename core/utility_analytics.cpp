/*
 * Builds event names as flat text and hands them to the analytics service. The public methods fix
 * the event word, and the two private log() overloads join it with a subject and, in the longer
 * form, a source, sending nothing when one of these is empty. Events without a subject go straight
 * to the service.
 */
#include "core/utility_analytics.hpp"

namespace vellmoor {

void UtilityAnalytics::log(std::string_view event, std::string_view subject) const {
    if (!subject.empty()) {
        service_.logEvent(fmt::format("{}_{}", event, subject));
    }
}

void UtilityAnalytics::log(std::string_view event, std::string_view subject, std::string_view source) const {
    if (!subject.empty() && !source.empty()) {
        // A product p1 bought on a page named shop becomes purchase_p1_Fromshop.
        service_.logEvent(fmt::format("{}_{}_From{}", event, subject, source));
    }
}

void UtilityAnalytics::logBootUp() const {
    service_.logEvent("bootUp");
}

void UtilityAnalytics::logOpenStage(std::string_view stage) const {
    log("openStage", stage);
}

void UtilityAnalytics::logLevelUp(int level) const {
    // A number never gives an empty text, so each level is sent: 12 becomes levelComplete_12.
    log("levelComplete", std::to_string(level));
}

void UtilityAnalytics::logReview() const {
    service_.logEvent("rating");
}

void UtilityAnalytics::logBonus(std::string_view kind) const {
    log("bonus", kind);
}

void UtilityAnalytics::logFreeCoins(std::string_view source) const {
    service_.logEvent(fmt::format("viewFreeCoinsAd_From{}", source));
}

void UtilityAnalytics::logAdPageClick(std::string_view page, std::string_view source) const {
    log("clickAdPage", page, source);
}

void UtilityAnalytics::logAdPageOpen(std::string_view page) const {
    log("openAdPage", page);
}

void UtilityAnalytics::logAdPageClose(std::string_view page) const {
    log("closeAdPage", page);
}

void UtilityAnalytics::logCheckout(std::string_view productId, std::string_view page) const {
    log("checkoutStart", productId, page);
}

void UtilityAnalytics::logPurchase(std::string_view productId, std::string_view page) const {
    // Product first, then page, as in logCheckout(). Both are string views, so a swap would
    // compile and only show in the event names.
    log("purchase", productId, page);
}

} // namespace vellmoor
