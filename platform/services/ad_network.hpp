#pragma once

#include "platform/services/alerts.hpp"

#include <set>

namespace vellmoor {

enum class AdPlacement { Video, Interstitial, RewardedVideo };

/// What a network's own library needs at start-up; each network uses some of the fields.
struct AdCredentials {
    std::string appId;
    std::string appSignature;
    bool autoCacheAds = false;
};

/// An ad network. Every call returns at once, and nobody learns whether an ad was watched to its end.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// `onInit` hears the provider's name when the network is ready.
    virtual void init(const AdCredentials& credentials, std::function<void(const std::string&)> onInit) = 0;
    virtual void load(AdPlacement placement, const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool isLoaded(AdPlacement placement) const = 0;
    virtual void show(AdPlacement placement) = 0;
};

/// Stands in for an ad network on a desktop: its ads are closable cards, and nothing leaves the machine.
class PlaceholderAdNetwork final : public AdNetwork {
public:
    /// The placements in `cached` are always ready; any other must be loaded anew for each showing.
    PlaceholderAdNetwork(std::string provider, std::set<AdPlacement> cached, Alerts& alerts)
        : provider_(std::move(provider)), cached_(std::move(cached)), alerts_(alerts) {}

    void init(const AdCredentials& credentials, std::function<void(const std::string&)> onInit) override;
    void load(AdPlacement placement, const std::string& adUnitId) override;
    [[nodiscard]] bool isLoaded(AdPlacement placement) const override;
    void show(AdPlacement placement) override;

private:
    std::string provider_;
    std::set<AdPlacement> cached_;
    std::set<AdPlacement> loaded_;
    Alerts& alerts_;
};

} // namespace vellmoor
