#pragma once

#include "board/dirizo_dudi_wheel.hpp"
#include "tests/support/board_fixture.hpp"

/// Windows of the reference board, with what they pay at a bet of 50.
namespace vellmoor::windows {

inline const WindowRows nothing{{{4, 9, 9}, {9, 5, 6}, {5, 9, 9}}};
inline const WindowRows wildTease{{{9, 9, 4}, {1, 3, 9}, {9, 9, 5}}};   ///< 0
inline const WindowRows wheel{{{9, 9, 9}, {2, 2, 2}, {9, 9, 9}}};       ///< 0, and the feature
inline const WindowRows twoBets{{{9, 9, 9}, {7, 7, 7}, {9, 9, 9}}};     ///< 100
inline const WindowRows fiveBets{{{9, 9, 9}, {6, 6, 6}, {9, 9, 9}}};    ///< 250
inline const WindowRows tenBets{{{6, 6, 6}, {9, 9, 9}, {6, 6, 6}}};     ///< 500, on lines 2 and 3
inline const WindowRows sixteenBets{{{9, 9, 9}, {4, 4, 4}, {9, 9, 9}}}; ///< 800
/// 800 on line 3, and the feature.
inline const WindowRows wheelAndSixteenBets{{{2, 2, 2}, {9, 9, 9}, {4, 4, 4}}};

} // namespace vellmoor::windows

namespace vellmoor {

/// The reference board with three free games in place of its wheel.
inline BoardDescription freeGameBoard() {
    BoardDescription board = dirizoDudiWheel();
    board.wheel.reset();
    board.freeGames = FreeGames{.freeSpinNumber = 3};
    return board;
}

} // namespace vellmoor
