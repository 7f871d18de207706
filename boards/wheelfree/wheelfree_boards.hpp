#pragma once

#include "board/description/board_description.hpp"

namespace vellmoor {

// The three-reel boards that have a feature of their own.

/// Five lines, a wild that also pays on its own, and a prize wheel.
[[nodiscard]] BoardDescription rwbWheel();
/// Nine lines, a wild that triples, a cherry and free games.
[[nodiscard]] BoardDescription tripleGemsFreeGame();
/// Nine lines, one wild that triples and one that doubles, and free games.
[[nodiscard]] BoardDescription tripleRwbFreeGame();

/// Nine lines share a bet as if they were ten.
inline constexpr int nineLineTotalLineBet = 10;
inline constexpr FreeGames nineLineFreeGames{.generousUpTo = 20};

} // namespace vellmoor
