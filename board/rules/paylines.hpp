/*
 * Holds the payline tables as compile-time constants; a line's number is its position in its table
 * plus one, so reordering a table renumbers its lines.
 */
#pragma once

#include "board/rules/grid.hpp"

#include <array>

namespace vellmoor {

// {1, 2, 3} falls from the top row on reel 1 to the bottom on reel 3.
inline constexpr std::array<Payline, 5> fiveLines{{{2, 2, 2}, {1, 1, 1}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1}}};

// clang-format off
inline constexpr std::array<Payline, 9> nineLines{{
    {2, 2, 2}, {1, 1, 1}, {3, 3, 3}, {1, 2, 3}, {3, 2, 1},
    {2, 1, 2}, {2, 3, 2}, {3, 2, 3}, {1, 2, 1},
}};

// The size of this table also sets how many line wins a SpinResult can hold.
inline constexpr std::array<Payline, 25> twentyFiveLines{{
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 1, 2},
    {2, 3, 2, 3, 2}, {1, 2, 2, 2, 3}, {3, 2, 2, 2, 1}, {2, 2, 3, 2, 1}, {2, 2, 1, 2, 3},
    {1, 2, 1, 2, 1}, {3, 2, 3, 2, 3}, {1, 1, 3, 1, 1}, {3, 3, 1, 3, 3}, {2, 1, 3, 1, 2},
    {2, 3, 1, 3, 2}, {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {1, 3, 3, 3, 1}, {3, 1, 1, 1, 3},
}};
// clang-format on

inline constexpr int maxPaylines = static_cast<int>(twentyFiveLines.size());

} // namespace vellmoor
