#pragma once

#include "lobby/shop/selling_page.hpp"

namespace vellmoor {

/// Sells what the piggy bank has saved.
class SceneBuyAdPiggy final : public SellingPage {
public:
    SceneBuyAdPiggy(Game& owner, StorePurchaseFlow& flow);

    void didShow() override;

private:
    /// The piggy's speech bubble, which says its amount and a remark in turns.
    void addBubbleFaces(Coins coins, bool isMaxedOut);
};

/// The same offer as a banner, under which the board stays playable.
class SceneBuyAdPiggySmall final : public SellingPage {
public:
    SceneBuyAdPiggySmall(Game& owner, StorePurchaseFlow& flow);

    void didShow() override;
};

} // namespace vellmoor
