/*
 * Acts out an ad network at once and without waiting: `load` marks a placement as ready, and
 * `show` uses up that mark and puts up a card.
 */
#include "platform/services/ad_network.hpp"

namespace vellmoor {

void PlaceholderAdNetwork::init(const AdCredentials& /*credentials*/,
                                std::function<void(const std::string&)> onInit) {
    // Runs before `init` returns, so whatever the callback uses must already be in place.
    onInit(provider_);
}

void PlaceholderAdNetwork::load(AdPlacement placement, const std::string& /*adUnitId*/) {
    loaded_.insert(placement);
}

bool PlaceholderAdNetwork::isLoaded(AdPlacement placement) const {
    return cached_.contains(placement) || loaded_.contains(placement);
}

void PlaceholderAdNetwork::show(AdPlacement placement) {
    // Readiness is not checked here, so a placement that was not loaded gets its card too.
    loaded_.erase(placement);
    const char* kind = placement == AdPlacement::RewardedVideo ? "A rewarded video" : "A full-screen ad";
    alerts_.show({.title = "Advertisement",
                  .message = fmt::format("{} would play here. This is only a placeholder.", kind),
                  .buttons = {"Close"}});
}

} // namespace vellmoor
