#pragma once

#include "core/coins.hpp"
#include "platform/engine/frame_clock.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/services/wall_clock.hpp"

#include <array>
#include <string_view>

namespace vellmoor {

/// A board as the lobby and the chrome know it.
struct StageRecord {
    std::string_view name; ///< the board's scene name
    Coins minBet;
    int levelToUnlock;
    bool isServerStage; ///< its art is downloaded
    int vipToUnlock = 1;
};

struct VipTier {
    VipPoints vp; ///< the points at which the tier begins
    double menuBonusMultiplier;
    double coinsMultiplier;
    int vpMultiplier;
    std::string_view name;
    std::string_view artName; ///< as the files of its pictures spell it
};

/// One row of a table in rising level order; its value holds from that level on.
template <typename T>
struct LevelStep {
    int level;
    T value;
};

/// The value of the last row that `level` has reached; 1 below the first.
template <typename T, std::size_t N>
[[nodiscard]] constexpr T valueAtLevel(const std::array<LevelStep<T>, N>& table, int level) {
    T value = 1;
    for (const LevelStep<T>& step : table) {
        if (step.level <= level) {
            value = step.value;
        }
    }
    return value;
}

/// Something that the in-app store sells.
struct StoreProduct {
    std::string_view name;
    double price; ///< dollars, for display only
    std::string_view appleId;
    std::string_view googleId;
};

struct CoinPackage {
    StoreProduct product;
    Coins coinsBuyAmount;
    VipPoints vpBuyAmount;
};

/// The game's compiled-in constants and tables, with those that nothing reads yet. What follows from the
/// screen is in `Design`, the frame rate in the engine's clock and the links in the build settings.
namespace GlobalVariable {

// The design board, in which all layout is given.
inline constexpr double boardBackgroundWidth = 640;
inline constexpr double boardBackgroundHeight = 360;
inline constexpr const char* overlayCoverFile = "assets/graphics/overlayCover.png";

// Bets and stages
inline constexpr auto LineMultiplierGrid =
    std::to_array<Coins>({50, 100, 500, 1'000, 5'000, 10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000,
                          10'000'000, 50'000'000, 100'000'000, 500'000'000, 1'000'000'000, 5'000'000'000});
inline constexpr Coins baseBet = LineMultiplierGrid.front();

/// The board that start-up leads to.
inline constexpr const char* firstBoard = "SceneBoardDirizoDudiWheel";

/// Every board, in the order of the lobby.
inline constexpr auto stageOrder = std::to_array<StageRecord>({
    {firstBoard, 50, 1, false},
    {"SceneBoardQuickFireFreeGame", 50, 1, false},
    {"SceneBoardVavEravEzi", 50, 1, false},
    {"SceneBoardDirizoDudi", 50, 2, false},
    {"SceneBoardTripleRWBFreeGame", 100, 2, true},
    {"SceneBoardQuickFireWheel", 100, 3, true},
    {"SceneBoardTripleGemsFreeGame", 500, 4, true},
    {"SceneBoardZevuZoziv", 500, 5, true},
    {"SceneBoardRWBWheel", 500, 6, true},
    {"SceneBoardQuickFirePlatinum", 500, 8, true},
    {"SceneBoardDudAzavu", 500, 10, true},
});

/// Throws std::out_of_range for a name that is no board's.
[[nodiscard]] const StageRecord& stage(std::string_view name);

// VIP tiers
inline constexpr auto vipTiers = std::to_array<VipTier>({
    {0, 1, 1, 1, "BRONZE", "Bronze"},
    {250, 1.3, 1.5, 2, "SILVER", "Silver"},
    {1'950, 1.6, 1.75, 3, "GOLD", "Gold"},
    {13'950, 2, 2, 4, "PLATINUM", "Platinum"},
    {98'950, 3, 2.5, 5, "SAPPHIRE", "Sapphire"},
    {698'950, 4, 3, 6, "RUBY", "Ruby"},
    {5'198'950, 5, 3.5, 7, "DIAMOND", "Diamond"},
});
inline constexpr int topVipTier = vipTiers.size();

/// Tiers count from 1.
[[nodiscard]] constexpr const VipTier& vip(int tier) {
    return vipTiers.at(tier - 1);
}

// Levels
inline constexpr double scoreToLevelRatio = 100;
inline constexpr double levelUpBase = 2;
inline constexpr Coins levelUpBonusBase = 100;
inline constexpr Coins levelUpBonusIncrease = 50;
inline constexpr VipPoints levelUpVpBase = 3;

/// The spins at the base bet that complete each level, from level 1.
inline constexpr auto levelUpSpinTimes = std::to_array<double>(
    {50,   95,    152,   228,   335,   486,   695,   973,   1343,  1826,  2447,  3230,  4199,  5374,  6772,
     8397, 10244, 12293, 14506, 16827, 19183, 21485, 23633, 25760, 27821, 29769, 31555, 33132, 34789, 36528});
inline constexpr int levelUpDataLength = levelUpSpinTimes.size();

// clang-format off
inline constexpr auto levelToMaxBet = std::to_array<LevelStep<Coins>>({
    {1, 500}, {6, 1'000}, {10, 5'000}, {20, 10'000}, {27, 50'000}, {60, 100'000}, {75, 500'000},
    {105, 1'000'000}, {120, 5'000'000}, {152, 10'000'000}, {168, 50'000'000}, {200, 100'000'000},
    {215, 500'000'000}, {245, 1'000'000'000}, {280, 5'000'000'000}});
inline constexpr auto levelToBuyMultiplier = std::to_array<LevelStep<double>>({
    {3, 1.2}, {5, 1.5}, {10, 2}, {20, 2.5}, {40, 3}, {70, 3.5}, {110, 4}, {160, 4.5}, {220, 5}});
inline constexpr auto levelToPiggyPercent = std::to_array<LevelStep<double>>({
    {1, 0.5}, {5, 0.4}, {8, 0.35}, {10, 0.2}, {14, 0.06}, {20, 0.02}, {32, 0.01}, {48, 0.004},
    {65, 0.002}, {80, 0.001}});
// clang-format on

// Packages, the dearest first
inline constexpr auto coinPackages = std::to_array<CoinPackage>({
    {{"Mega Package", 99.99, "com.quindle.coins99.99", "android.quindle.coins99.99"}, 500'000, 2'800},
    {{"Jumbo Package", 49.99, "com.quindle.coins49.99", "android.quindle.coins49.99"}, 180'000, 1'200},
    {{"Deluxe Package", 19.99, "com.quindle.coins19.99", "android.quindle.coins19.99"}, 65'000, 400},
    {{"Large Package", 9.99, "com.quindle.coins9.99", "android.quindle.coins9.99"}, 20'000, 175},
    {{"Medium Package", 4.99, "com.quindle.coins4.99", "android.quindle.coins4.99"}, 7'500, 75},
    {{"Mini Package", 1.99, "com.quindle.coins1.99", "android.quindle.coins1.99"}, 2'500, 25},
});
inline constexpr int coinPackageCount = coinPackages.size();

/// Rows count from 1.
[[nodiscard]] constexpr const CoinPackage& coinPackage(int row) {
    return coinPackages.at(row - 1);
}

inline constexpr StoreProduct piggyPackage{"Piggy Package", 4.99, "com.quindle.piggy4.99",
                                           "android.quindle.piggy4.99"};
inline constexpr int piggyBuyIndex = 5;   ///< the coin row whose VIP points the piggy package brings
inline constexpr int piggyCoinsIndex = 3; ///< the coin row whose coins fill the piggy bank

/// The second is the one offered after a bonus.
inline constexpr auto wheelPackages = std::to_array<StoreProduct>({
    {"Wheel Package", 4.99, "com.quindle.wheel4.99", "android.quindle.wheel4.99"},
    {"Bonus Wheel Package", 1.99, "com.quindle.wheel1.99", "android.quindle.wheel1.99"},
});

// Wins, in multiples of the bet, and how long their overlays stay
inline constexpr int winMultiplierToShowMegaWin = 10;
/// Where the big-win overlay's second title would begin. Nothing reads it: that title is the same picture.
inline constexpr int winMultiplierToShowMegaWinMega = 20;
inline constexpr int winMultiplierToReview = 15;
inline constexpr Millis megaWinPopOutTime{3000};
inline constexpr Millis levelClearPopOutTime{6000};
inline constexpr Millis popOutTime{2000};
inline constexpr Millis freespinPopOutTime{4000};
inline constexpr Millis bonusPopOutTime{5000};
inline constexpr int maxJackpotTime = 5;

// Ads and offers
inline constexpr Seconds initialAdDelay = 900;
inline constexpr Seconds bigAdShowInterval = 300;
inline constexpr Seconds smallAdShowInterval = 5;
inline constexpr int menuInitialAdTotal = 2;
inline constexpr Seconds initialThirdPartyAdDelay = 3'600;
inline constexpr Seconds bootupThirdPartyAdDelay = 300;
inline constexpr Seconds thirdPartyAdShowInterval = 1'800;
inline constexpr Seconds postPurchaseThirdPartyAdShowInterval = 259'200;
inline constexpr Seconds freeCoinsAdShowInterval = 10;
inline constexpr Coins freeCoinsAdBonus = 100;

// Daily and hourly bonuses
inline constexpr Coins dailyBonusBase = 200;
inline constexpr int dailyBonusMaxIndex = 5;
inline constexpr Seconds dailyBonusInterval = 86'400;
inline constexpr int menuBonusMegaNumber = 4;
inline constexpr Coins menuBonusBase = 200;
inline constexpr double menuBonusIncreasePercent = 0.25;
inline constexpr int menuBonusLevelIncrease = 5;
inline constexpr Seconds menuBonusInterval = 7'200;
inline constexpr Seconds menuBonusFastInterval = 3'600;
inline constexpr Seconds menuBonusFastIntervalValidPeriod = 604'800;

// Tournament
inline constexpr int tournamentPrizeRank = 20;
inline constexpr double tournamentMultiplier = 0.02;

// Audio channels of the chrome and the overlays; 1 to 3 are the boards'.
inline constexpr int backgroundChannel = 4;
inline constexpr int soundChannel = 5;
inline constexpr int popupChannel = 6;
inline constexpr int bonusChannel = 7;

// Colours
inline constexpr RgbaColor RouletteGold{1, 0.8, 0};
inline constexpr RgbaColor RouletteRed{217 / 255.0, 17 / 255.0, 27 / 255.0};
inline constexpr RgbaColor RouletteBlack{0, 0, 0};
inline constexpr RgbaColor RouletteShadow{0, 80 / 255.0, 0};
inline constexpr RgbaColor RouletteGreen{0, 1, 0};
inline constexpr RgbaColor RouletteWhite{1, 1, 1};
inline constexpr RgbaColor RouletteYellow{1, 1, 0};
inline constexpr RgbaColor RouletteGrey{217 / 255.0, 217 / 255.0, 217 / 255.0};
inline constexpr RgbaColor RouletteLightYellow{1, 1, 0.6};
inline constexpr RgbaColor RouletteLightOrange{1, 0.6, 0.2};
inline constexpr RgbaColor RouletteOrange{245 / 255.0, 90 / 255.0, 10 / 255.0};
inline constexpr RgbaColor RoulettePurple{80 / 255.0, 0, 80 / 255.0};
inline constexpr RgbaColor RouletteTransparent{0, 0, 0, 0.01};
inline constexpr RgbaColor RouletteBlue{0, 0, 1};
inline constexpr RgbaColor RouletteNavy{0, 0, 128 / 255.0};
inline constexpr RgbaColor RouletteLightBlue{81 / 255.0, 167 / 255.0, 1};
inline constexpr RgbaColor RouletteLightLightBlue{205 / 255.0, 230 / 255.0, 1};

inline constexpr auto lineColors = std::to_array<RgbaColor>({{1, 0, 0},
                                                             {1, 1, 0},
                                                             {0, 1, 0},
                                                             {0, 1, 1},
                                                             {1, 0, 1},
                                                             {1, 0.4, 0},
                                                             {0.6, 0.2, 1},
                                                             {0, 0.4, 1},
                                                             {1, 0.6, 0.8}});
inline constexpr RgbaColor lineShadowColor{0, 0, 0};

} // namespace GlobalVariable

/// The run-time state that is never saved.
struct TempParameter {
    int level = 0;    ///< follows the record on every frame once the chrome is up
    int vipLevel = 0; ///< likewise
    Coins lastWin = 0;
    Coins minBet = GlobalVariable::baseBet; ///< set by the last board shown that has a floor of its own
    int menuFirststageIconId = 1;
};

} // namespace vellmoor
