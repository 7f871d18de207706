#pragma once

#include "core/drawing/label.hpp"

/// Where the parts of the selling pages stand, in design units. The pages and their art are both built from
/// this. A picture that has no place here is a full-screen layer.
namespace vellmoor::shopLayout {

inline constexpr RgbaColor white = GlobalVariable::RouletteWhite;
inline constexpr RgbaColor gold{1, 0.86, 0.25};

/// The close button of a page that fills the screen.
inline constexpr DesignPoint close{294, -154};

/// The three texts of a coin package and its buy button, counted from the package's own place.
struct PackageLayout {
    Label coins;
    Label vipPoints;
    Label worth;
    DesignPoint button;
};

/// A coin package and where it stands.
struct Offer {
    int index;
    DesignPoint place;
};

/// It ends above the chrome's VIP bar.
namespace coinShop {
inline constexpr auto offers = std::to_array<Offer>(
    {{1, {0, -103}}, {2, {0, -62}}, {3, {0, -21}}, {4, {0, 20}}, {5, {0, 61}}, {6, {0, 102}}});
inline constexpr PackageLayout package{
    .coins = {{-186, -1}, 18, 104, gold, Font::Bold, Align::Left},
    .vipPoints = {{-46, 0}, 8, 84, white, Font::Bold, Align::Left},
    .worth = {{132, -10}, 7, 44},
    .button = {216, 0},
};
} // namespace coinShop

namespace outOfCredit {
inline constexpr auto offers = std::to_array<Offer>({{3, {0, -16}}, {5, {0, 48}}});
inline constexpr PackageLayout package{
    .coins = {{-148, -1}, 18, 98, white, Font::Bold, Align::Left},
    .vipPoints = {{-12, 0}, 6, 62, white, Font::Bold, Align::Left},
    .worth = {{98, -13}, 7, 44},
};
inline constexpr DesignPoint close{246, -106};
inline constexpr DesignPoint more{-96, 114};
inline constexpr DesignPoint freeCoins{96, 114};
} // namespace outOfCredit

namespace sale {
inline constexpr auto offers = std::to_array<Offer>({{1, {188, 40}}, {2, {0, 40}}, {3, {-188, 40}}});
/// The stem of each offer's button files.
inline constexpr std::array buttons{"largeBuyButton", "mediumBuyButton", "smallBuyButton"};
inline constexpr PackageLayout package{
    .coins = {{0, 20}, 18, 124, gold},
    .vipPoints = {{7, 46}, 7, 96},
    .worth = {{18, 108}, 9, 52},
    .button = {0, 77},
};
inline constexpr Label percent{{-238, -134}, 13, 50};
inline constexpr double percentAngle = 340;
} // namespace sale

namespace piggy {
inline constexpr DesignPoint button{0, 136};
inline constexpr Label price{button + DesignPoint{56, 0}, 18, 60};
inline constexpr Label coins{{162, -34}, 24, 160, gold};
inline constexpr Label vipPoints{{154, 58}, 9, 104};
inline constexpr Label worth{{176, 130}, 10, 50};
inline constexpr double worthAngle = 340;
} // namespace piggy

/// The banners lie between the top bar and a board's reels, right of the tournament panel.
namespace banner {
inline constexpr DesignPoint centre{40, -110};
inline constexpr Size size{372, 50};
inline constexpr DesignPoint close = centre + DesignPoint{186, -6};
inline constexpr DesignPoint button = centre + DesignPoint{110, 0};
inline constexpr Label piggyPrice{button + DesignPoint{25, 0}, 11, 38};
inline constexpr Label piggyCoins{centre + DesignPoint{-26, 10}, 12, 92, gold};
inline constexpr double vipPixelsPerUnit = 2.6;
inline constexpr double vipButtonPixelsPerUnit = 2.8;
} // namespace banner

namespace vipOffer {
/// The next tier's gains: on purchases, on the mega wheel's prizes and on its top prize.
inline constexpr auto gains = std::to_array<DesignPoint>({{-176, -28}, {0, -28}, {176, -28}});
inline constexpr Label percent{{0, 10}, 23, 120, gold};
inline constexpr Label coins{{8, 71}, 30, 180, gold};
inline constexpr DesignPoint button{0, 128};
inline constexpr Label price{{0, 164}, 12, 150};
inline constexpr DesignPoint moreInfo{246, 150};
} // namespace vipOffer

namespace vipInfo {
/// The middle of a tier's rung on the ladder.
[[nodiscard]] constexpr DesignPoint rung(int tier) {
    return {108, 142 - 34.0 * (tier - 1)};
}
inline constexpr DesignPoint badge{-196, -34};
inline constexpr Rect bar{-284, 52, 176, 18};
inline constexpr Label percent{{bar.x + 6, bar.center().y}, 9, 36, white, Font::Bold, Align::Left};
inline constexpr Label points{
    {bar.x + bar.width - 6, bar.center().y}, 9, 122, white, Font::Bold, Align::Right};
inline constexpr DesignPoint button{-196, 134};
} // namespace vipInfo

namespace wheelOffer {
/// Left of the table of VIP multipliers.
inline constexpr DesignPoint close{160, -154};
inline constexpr DesignPoint arrow{-88, 58};
inline constexpr Label worth{{-242, 100}, 13, 76};
inline constexpr double worthAngle = 350;
} // namespace wheelOffer

} // namespace vellmoor::shopLayout
