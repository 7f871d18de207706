#pragma once

#include "core/chrome/layout.hpp"

/// Where the lobby's parts stand, in design units. The lobby and its art are both built from this.
namespace vellmoor::menuLayout {

inline const std::string folder = "assets/menupage/";
inline const std::string bottomRowFolder = folder + "collectBonusButton/";

// The row of cards: the ad slides and the three slots. Cards keep their shape on every screen.
inline constexpr double cardPixelsPerUnit = 2.2;
inline constexpr Size cardSize{130, 210};
inline constexpr DesignPoint menuAd{-210, -14};
inline constexpr auto slots = std::to_array<DesignPoint>({{-70, -14}, {70, -14}, {210, -14}});
inline constexpr DesignPoint next{299, 0};
inline constexpr DesignPoint back{-299, 0};

// Downwards from a card's centre.
inline constexpr double unlockTextY = -8;
inline constexpr double downloadBarY = 48;
inline constexpr double dotsY = 116;

inline constexpr double unlockTextWidth = 102;
inline constexpr double downloadLabelWidth = 96;
inline constexpr double dotPitch = 14;
/// The canvas of the download bar's three pictures.
inline constexpr Size downloadBarSize{108, 24};

// The bottom row. Every picture of the bonus panel but the wheel and the button stands on `bonusPanel`.
inline constexpr DesignPoint vipStatus = chromeLayout::vipStatus;
inline constexpr DesignPoint freeCoins{216, 157};
inline constexpr DesignPoint bonusPanel{0, 150};
inline constexpr Size bonusPanelSize{216, 56};
inline constexpr DesignPoint menuWheel{0, 154};
inline constexpr DesignPoint collectButton{51, 150};
inline constexpr Size collectButtonSize{100, 42};
inline constexpr DesignPoint countdown{51, 156};
inline constexpr double countdownWidth = 84;

} // namespace vellmoor::menuLayout
