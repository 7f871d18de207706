#pragma once

#include "core/drawing/label.hpp"

/// Where the bonus overlays' parts stand, in design units. The overlays and their art are both built from
/// this. A picture without a place here is centred on the screen.
namespace vellmoor::bonusLayout {

// Level-up panel. It hangs under the top bar, clear of the reels; its layers all stand on `levelUpPanel`.
inline constexpr DesignPoint levelUpPanel{190, -100};
inline constexpr Label level{{96, -109}, 16, 32};
inline constexpr Label levelUpFirstAmount{{182, -99}, 12, 50, GlobalVariable::RouletteLightYellow};
inline constexpr Label levelUpSecondAmount{{276, -99}, 12, 56, GlobalVariable::RouletteLightYellow};
inline constexpr Label levelUpSmallCaption{{208, -99}, 6, 26};

// Big win and the free games' total
inline constexpr Label megaWinTotal{{0, 62}, 46, 256, GlobalVariable::RouletteYellow};
/// The sign that opens and closes a feature stands over the reels.
inline constexpr DesignPoint featureSign{44, 0};
inline constexpr Label freeSpinTotalWin{featureSign + DesignPoint{0, 26}, 46, 256,
                                        GlobalVariable::RouletteYellow};

/// The count of games left, in the banner that a board shows during free games.
inline constexpr DesignPoint freeSpinLeft = eighths(0.75, -2.9);

// Rating prompt
inline constexpr DesignPoint rateButton{0, 122};
inline constexpr DesignPoint reviewClose{218, -128};

// Daily bonus
inline constexpr Label dailyBase{{-196, 72}, 20, 70};
inline constexpr Label dailyDay{{-88, 72}, 20, 70};
inline constexpr Label dailyVip{{20, 72}, 20, 70};
inline constexpr Label dailyAmount{{166, 72}, 28, 120, GlobalVariable::RouletteYellow};
inline constexpr DesignPoint dailyCollect{0, 142};

} // namespace vellmoor::bonusLayout
