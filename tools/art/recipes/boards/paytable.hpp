#pragma once

#include "core/server_image.hpp"
#include "tools/art/recipes/boards/theme.hpp"

#include <array>

namespace vellmoor::art {

/// A board's line pays, its special symbols and its paylines, each on a panel that the chrome leaves free.
[[nodiscard]] std::array<Svg, ServerImage::paytablePageCount> paytablePages(const BoardDescription& board,
                                                                            const BoardTheme& theme);

} // namespace vellmoor::art
