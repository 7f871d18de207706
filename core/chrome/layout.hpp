#pragma once

#include "core/drawing/label.hpp"

/// Where the chrome's parts stand, in design units. The chrome and its art are both built from this.
namespace vellmoor::chromeLayout {

// Top bar
inline constexpr DesignPoint topBackground{0, -160};
inline constexpr DesignPoint topFront{0, -160};
inline constexpr DesignPoint creditBackground{-184, -160};
inline constexpr Label totalAmount{{-175, -160}, 13, 104};
inline constexpr DesignPoint vip{-290, -160};
inline constexpr DesignPoint buyTopLarge{-68, -160};
inline constexpr DesignPoint menu{18, -160};
inline constexpr DesignPoint piggy{232, -160};
inline constexpr DesignPoint option{292, -160};
inline constexpr DesignPoint sale{-97, -160}; ///< over the coins on the Buy button
inline constexpr Label saleText{sale, 8, 25};
inline constexpr DesignPoint maxout{232, -143};

// The level bar's fill slides, by its left edge, from xMinLocation (empty) to xMaxLocation (full).
inline constexpr double xMinLocation = -16;
inline constexpr double xMaxLocation = 86.4;
inline constexpr DesignPoint levelPlate{76, -160};
inline constexpr Label levelText{levelPlate, 13, 24};
inline constexpr Label levelRatio{{141, -160}, 9, 60};
inline constexpr Label levelRatioShadow{{141.7, -159.3}, 9, 60, GlobalVariable::RouletteBlack};

// Bottom bar
inline constexpr DesignPoint bottomBackground =
    eighths(0, 3.23); ///< drawn by each board, under its Spin button
inline constexpr DesignPoint betPlate{-60, 126};
inline constexpr Label totalBet{{-104, 126},   17,          140, GlobalVariable::RouletteGold,
                                Font::Digital, Align::Right};
inline constexpr Label lastWin{{156, 126},    17,          195, GlobalVariable::RouletteGold,
                               Font::Digital, Align::Right};
inline constexpr DesignPoint info{-292, 160};
inline constexpr DesignPoint minusBet{-228, 160};
inline constexpr DesignPoint plusBet{-152, 160};
inline constexpr DesignPoint buyBottom{-30, 160};
inline constexpr DesignPoint maxBet{108, 160};
inline constexpr DesignPoint spin{244, 142.425};
inline constexpr DesignPoint freeCoins{299, 89}; ///< clear of the widest cabinet

// VIP bar. Each tier's badge carries the bar's plate and empty track, since the shop shows the bar alone.
inline constexpr Rect vipBar{-316, 136, 200, 42};
inline constexpr DesignPoint vipStatus = vipBar.center();
inline constexpr DesignPoint vipFill{-268, 165}; ///< its left edge
inline constexpr Size vipFillSize{96, 10};
inline constexpr Label vipStatusText{{-220, 165}, 6, 60};
inline constexpr Label vipNextLevelText{{-145, 164}, 7, 44, GlobalVariable::RouletteGold};
inline constexpr Label vipPointsToNextFirstText{{-108, 150}, 8,          120, GlobalVariable::RouletteGrey,
                                                Font::Bold,  Align::Left};
inline constexpr Label vipPointsToNextSecondText{{-108, 164}, 8,          120, GlobalVariable::RouletteGold,
                                                 Font::Bold,  Align::Left};

// Tournament panel. Its layers all stand on `panel`; the row's places are those of the top row.
inline constexpr DesignPoint panel{-276, 0};
inline constexpr Size panelSize{84, 206};
inline constexpr double rowPitch = 37;
inline constexpr DesignPoint row{-276, -24};
inline constexpr DesignPoint rowIcon{-282.5, -24};
inline constexpr Label rowRank{{-305, -24}, 13, 14};
inline constexpr Label rowWinToRank{{-293, -24}, 8, 38};
inline constexpr Label rowUser{{-254, -31}, 8, 27};
inline constexpr Label rowWin{{-254, -17.5}, 8, 26};
inline constexpr Label betRange{{-276, -78.5}, 7, 68, GlobalVariable::RouletteLightYellow};
inline constexpr Label pricePool{{-276, -53.5}, 13, 66, GlobalVariable::RouletteGold, Font::Digital};
inline constexpr Label countdown{{-276, 89}, 11, 62, GlobalVariable::RouletteLightOrange, Font::Digital};
inline constexpr Label waitCountdown = countdown;
inline constexpr Label winstatus{{-276, -30}, 20, 34};
inline constexpr Label prizestatus{{-276, 52}, 15, 62, GlobalVariable::RouletteGold, Font::Digital};

} // namespace vellmoor::chromeLayout
