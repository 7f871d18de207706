#pragma once

#include "lobby/shop/selling_page.hpp"

namespace vellmoor {

/// Sells one spin of the bought wheel, to a touch anywhere on the page.
class SceneBuyAdWheel final : public SellingPage {
public:
    SceneBuyAdWheel(Game& owner, StorePurchaseFlow& flow, const OverlayParams& params);

private:
    void addScenery(const PackageRow& package);
    void addPitch(const PackageRow& package);
    void bob(Image& arrow);
};

} // namespace vellmoor
