/*
 * Gives the theme sources one header for their drawing tools and declares the functions that the
 * table in themes.cpp points to. Each builds a whole theme from a board's description and returns
 * it by value.
 */
#pragma once

// All that a theme draws with, and the themes themselves. `themes.cpp` gives each to its board.

#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/boards/cabinet.hpp"
#include "tools/art/recipes/boards/symbols.hpp"
#include "tools/art/recipes/boards/theme.hpp"

namespace vellmoor::art {

// These functions share one signature because the table stores them as plain function pointers; a
// change to it must also reach `ThemeEntry::draw`.
[[nodiscard]] BoardTheme throneRoomTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme rubyLoungeTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme neonCityTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme desertTombsTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme enchantedForestTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme dragonPeakTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme auroraTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme nightCarnivalTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme harbourTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme gemMineTheme(const BoardDescription& board);
[[nodiscard]] BoardTheme fireworksTheme(const BoardDescription& board);

} // namespace vellmoor::art
