#pragma once

#include "board/description/board_description.hpp"

namespace vellmoor {

// The boards of three reels and five lines that have no feature.

/// One wild that doubles, two families of symbols and no lights.
[[nodiscard]] BoardDescription dirizoDudi();
/// One wild that multiplies by five.
[[nodiscard]] BoardDescription zevuZoziv();
/// One wild that multiplies by ten.
[[nodiscard]] BoardDescription dudAzavu();
/// Four multipliers, from two to five, that also pay on their own.
[[nodiscard]] BoardDescription vavEravEzi();

} // namespace vellmoor
