#pragma once

#include "core/overlay/game_overlay.hpp"
#include "lobby/shop/layout.hpp"
#include "lobby/shop/store_purchase_flow.hpp"

namespace vellmoor {

/// What sets one selling page apart from the others, besides its layout.
struct PageDescription {
    std::string_view pageTag;
    PackageSet set;
    /// A page that leaves the chrome untouched is a banner, which closes itself.
    ChromeTreatment treatment;
    double veil; ///< how far the scene beneath is darkened; at 0 there is no cover either
    std::string_view folder;
};

namespace sellingPages {

using enum PackageSet;
using enum ChromeTreatment;

// clang-format off
inline constexpr PageDescription coinShop   {"Buy",         Coin,  VipBarOnly,    0.8, "assets/buyPage/buy/"};
inline constexpr PageDescription outOfCredit{"OutOfCredit", Coin,  HideBoardBars, 0.8, "assets/buyPage/outOfCredit/"};
inline constexpr PageDescription sale       {"Sales",       Coin,  HideBars,      0.9, "assets/buyPage/saleAd/"};
inline constexpr PageDescription piggy      {"Piggy",       Piggy, HideBars,      0.8, "assets/buyPage/piggyBank/"};
inline constexpr PageDescription piggySmall {"PiggySmall",  Piggy, Untouched,     0,   "assets/buyPage/piggyBankSmall/"};
inline constexpr PageDescription vip        {"Vip",         Coin,  HideBars,      0.9, "assets/buyPage/vipAd/"};
inline constexpr PageDescription vipInfo    {"VipInfo",     Coin,  HideBars,      0.9, "assets/buyPage/vipInfo/"};
inline constexpr PageDescription vipSmall   {"VipSmall",    Coin,  Untouched,     0,   "assets/buyPage/vipAdSmall/"};
inline constexpr PageDescription wheel      {"Wheel",       Wheel, HideBars,      0,   "assets/wheelMenuPay/"};
// clang-format on

} // namespace sellingPages

/// An overlay that sells packages through the purchase flow. A subclass only lays the page out, from the
/// bottom up; its figures are those of the moment it is created.
class SellingPage : public GameOverlay {
public:
    void willShow() override;
    void didShow() override;
    void destroy() override;

protected:
    SellingPage(Game& owner, StorePurchaseFlow& flow, const PageDescription& page);

    [[nodiscard]] PackageRow row(int index) const { return packageRow(game.bonus, page_.set, index); }
    void buy(const PackageRow& package) { flow_.buy(package, page_.pageTag); }
    /// Closes the page and lets the queued offer follow.
    void onBackPress();

    // Pictures and buttons are named without their extension, within the page's folder.
    [[nodiscard]] std::string file(std::string_view name) const;
    Image& addImage(std::string_view name, ImageProperty property = {});
    Image& addImage(Group& group, std::string_view name, ImageProperty property = {});
    Button& addButton(std::string id, std::string_view name, DesignPoint location, Callback action);
    /// Its id is the package's index.
    Button& addBuyButton(const PackageRow& package, std::string_view name, DesignPoint location);
    /// One that keeps its shape on every screen.
    void addRoundButton(std::string id, ButtonFiles files, DesignPoint location, Callback action);
    void addBackButton(ButtonFiles files, DesignPoint location);

    // Texts
    Text& addText(const Label& label, std::string string, DesignPoint offset = {});
    void addShadowedText(const Label& label, const std::string& string);
    /// A coin package's buy button and its three texts.
    void addOffer(const shopLayout::Offer& offer, const shopLayout::PackageLayout& layout,
                  std::string_view buttonName);

    [[nodiscard]] static std::string vipPointsText(const PackageRow& package);
    [[nodiscard]] static std::string worthText(const PackageRow& package);

private:
    StorePurchaseFlow& flow_;
    const PageDescription& page_;
};

} // namespace vellmoor
