#pragma once

#include "board/description/board_description.hpp"

namespace vellmoor {

// The boards of five reels and 25 lines that pay the quick-fire jackpot.

/// Three scatters start ten free games.
[[nodiscard]] BoardDescription quickFireFreeGame();
/// The free games, and a second prize for platinum symbols.
[[nodiscard]] BoardDescription quickFirePlatinum();
/// Three bonus symbols open a prize wheel.
[[nodiscard]] BoardDescription quickFireWheel();

} // namespace vellmoor
