#pragma once

#include "board/description/board_art.hpp"
#include "tools/art/output/output.hpp"

namespace vellmoor::art {

/// Where a board's image is kept, from the root of the project.
[[nodiscard]] std::string pathOf(const std::string& file);

/// Saves a drawing that is in place on the screen, cropped so that the game's layer puts it back there.
void saveLayer(Output& output, const Layer& layer, const Svg& drawing);

} // namespace vellmoor::art
