#pragma once

#include "core/drawing/label.hpp"

/// Where the menu wheels' parts stand, in design units. The overlay and its art are both built from this.
namespace vellmoor::menuWheelLayout {

inline constexpr DesignPoint decorations = eighths(-3.12, 0);
/// The table of VIP multipliers, and the badges that pick out the player's row.
inline constexpr DesignPoint table = eighths(3.12, 0);

/// The prize panel's layers and the Collect button.
inline constexpr DesignPoint panel = eighths(0, 2.9);
inline constexpr Label segmentValue{eighths(-2.8, 2.6), 13, 84, GlobalVariable::RouletteRed, Font::Digital};
inline constexpr Label levelBonus{eighths(-1.2, 2.6), 13, 84, GlobalVariable::RouletteRed, Font::Digital};
inline constexpr Label vipBonus{eighths(0.4, 2.6), 13, 84, GlobalVariable::RouletteRed, Font::Digital};
inline constexpr Label total{eighths(2.65, 2.75), 23, 140, GlobalVariable::RouletteYellow, Font::Digital};

} // namespace vellmoor::menuWheelLayout
