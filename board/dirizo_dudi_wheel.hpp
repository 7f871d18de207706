#pragma once

#include "board/description/board_description.hpp"

namespace vellmoor {

/// The board that the game starts on: five lines, two doubling wilds, a cherry and the bonus wheel.
[[nodiscard]] BoardDescription dirizoDudiWheel();

} // namespace vellmoor
