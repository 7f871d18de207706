#pragma once

#include "lobby/shop/selling_page.hpp"

namespace vellmoor {

/// The coin shop: all six packages. It queues an offer, if one is due, to follow it.
class SceneBuyCoins final : public SellingPage {
public:
    SceneBuyCoins(Game& owner, StorePurchaseFlow& flow);

    void didShow() override;
};

/// Answers a bet above the balance with two packages, the way to the shop and the free-coins video.
class SceneBuyOutOfCredit final : public SellingPage {
public:
    SceneBuyOutOfCredit(Game& owner, StorePurchaseFlow& flow);
};

/// The sale: the three dearest packages, with the level's bonus as a percent.
class SceneBuyAd final : public SellingPage {
public:
    SceneBuyAd(Game& owner, StorePurchaseFlow& flow);
};

} // namespace vellmoor
