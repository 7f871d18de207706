#pragma once

#include "board/description/board_description.hpp"
#include "board/rules/free_game_series.hpp"

namespace vellmoor {

/// The result of a spin, decided before its reels move.
struct Outcome {
    OutcomeClass outcomeClass = OutcomeClass::None;
    Grid endingFrameIndex;
};

/// The class of a paid spin. Sets `largeWinShowed` when it grants a large win.
[[nodiscard]] OutcomeClass chooseOutcomeClass(const ClassDraw& draw, const TrackingRecord& tracking,
                                              BoardRecord& record, Coins bet, Random& random);

/// Draws the next spin, a free game while `series` runs, and counts it in the board's record.
[[nodiscard]] Outcome generateOutcome(const BoardDescription& board, const TrackingRecord& tracking,
                                      BoardRecord& record, const FreeGameSeries& series, Coins bet,
                                      Random& random);

} // namespace vellmoor
