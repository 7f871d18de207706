#pragma once

#include "tools/art/kit/canvas.hpp"

namespace vellmoor::art {

/// The portraits of the tournament's opponents: five rows of five frames, each 100 px square.
[[nodiscard]] Picture avatarSheet();

} // namespace vellmoor::art
