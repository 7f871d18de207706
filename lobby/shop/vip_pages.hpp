#pragma once

#include "lobby/shop/selling_page.hpp"

namespace vellmoor {

/// Offers the coin package that reaches the next VIP tier, with what that tier brings.
class SceneBuyAdVip final : public SellingPage {
public:
    SceneBuyAdVip(Game& owner, StorePurchaseFlow& flow);
};

/// The ladder of tiers and the player's progress. When no package reaches the next tier, both of its buttons
/// lead to the coin shop.
class SceneBuyAdVipInfo final : public SellingPage {
public:
    SceneBuyAdVipInfo(Game& owner, StorePurchaseFlow& flow);

private:
    /// Adds a picture that belongs to one tier, if that is the player's.
    void addTierImage(std::string_view name, DesignPoint location, int tier);
    void addProgressBar(int tier);
    void backToOffer();
};

/// The VIP offer as a banner.
class SceneBuyAdVipSmall final : public SellingPage {
public:
    SceneBuyAdVipSmall(Game& owner, StorePurchaseFlow& flow);
};

/// The name of a tier's badge on the information page: "bronze".
[[nodiscard]] std::string vipBadgeName(int tier);
/// What a multiplier adds: "+50%" for 1.5.
[[nodiscard]] std::string gainText(double multiplier);

} // namespace vellmoor
