/*
 * Decides a spin in two steps that share one random source: first its outcome class, then a grid
 * built for that class. Free games take their class from the series' winnings; paid spins go
 * through the steering and may change the board's record.
 */
#include "board/outcome/outcome.hpp"

#include <utility>

namespace vellmoor {
namespace {

OutcomeClass drawClass(const std::vector<ClassChance>& chances, Random& random) {
    int total = 0;
    for (const ClassChance& chance : chances) {
        total += chance.weight;
    }
    auto chance = chances.begin();
    // Needs a list with a positive total. With weights 30, 170, 50 and 750, a draw of 215 drops to
    // 185, then to 15, and stops at the third entry.
    for (int draw = random(1, total); draw > chance->weight; ++chance) {
        draw -= chance->weight;
    }
    return chance->outcome;
}

OutcomeClass freeGameClass(const FreeGames& games, const FreeGameSeries& series, Coins bet) {
    // A total exactly at the limit still counts as generous.
    return series.freeSpinTotalWin() > games.generousUpTo * bet ? games.leanClass : games.generousClass;
}

} // namespace

OutcomeClass chooseOutcomeClass(const ClassDraw& draw, const TrackingRecord& tracking, BoardRecord& record,
                                Coins bet, Random& random) {
    if (steering::isHighPayoutSpin(tracking, bet, random)) {
        record.largeWinShowed = true;
        return drawClass(draw.highPayout, random);
    }
    if (draw.lowPayoutTest(tracking, random)) {
        // The exchange returns the old flag while setting it, so firstRescue is given once, and
        // not at all after a granted large win, until the flag is cleared.
        return std::exchange(record.largeWinShowed, true) ? draw.laterRescue : draw.firstRescue;
    }
    return drawClass(draw.ordinary, random);
}

Outcome generateOutcome(const BoardDescription& board, const TrackingRecord& tracking, BoardRecord& record,
                        const FreeGameSeries& series, Coins bet, Random& random) {
    // Free games skip the steering and leave largeWinShowed alone. A series may run only on a
    // board that has freeGames, as they are dereferenced here.
    const OutcomeClass outcome = series.isFreespin()
                                     ? freeGameClass(*board.freeGames, series, bet)
                                     : chooseOutcomeClass(board.classDraw, tracking, record, bet, random);
    ++record.totalSpinTimes;
    return {outcome, board.drawGrid(board.rules, outcome, random)};
}

} // namespace vellmoor
