#pragma once

#include "board/description/board_description.hpp"

#include <span>
#include <string_view>

namespace vellmoor {

/// Every board of the game. They last for the whole run.
[[nodiscard]] std::span<const BoardDescription> allBoards();

/// The board with this scene name, or null.
[[nodiscard]] const BoardDescription* findBoard(std::string_view boardName);

} // namespace vellmoor
