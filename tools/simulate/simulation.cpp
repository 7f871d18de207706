/*
 * Plays paid spins one at a time and adds up what they lead to. playSpin gets a grid from
 * playGrid, runs the free games or the wheel on a trigger, and credits the sum to the paid grid's
 * class. The tracking, record and series objects carry over from spin to spin and feed each draw.
 */
#include "tools/simulate/simulation.hpp"

#include "board/rules/scoring.hpp"

namespace vellmoor {

Simulation::Simulation(const BoardDescription& board, Coins bet, Random& random, GridListener onGrid)
    : board_(board), bet_(bet), random_(random), onGrid_(std::move(onGrid)) {}

void Simulation::playSpin() {
    const PlayedGrid paid = playGrid();
    Coins featureWin = 0;
    if (paid.isTrigger && board_.freeGames) {
        featureWin = playFreeGames(paid.win);
    } else {
        // The grid's own win is recorded before the wheel records its prize, while free games
        // record one sum for both.
        steer(paid.win);
        featureWin = paid.isTrigger ? playWheel() : 0;
    }

    const auto win = static_cast<double>(paid.win + featureWin);
    ++totals_.spins;
    totals_.hits += win > 0 ? 1 : 0;
    totals_.features += paid.isTrigger ? 1 : 0;
    totals_.win += win;
    totals_.featureWin += static_cast<double>(featureWin);
    SimulationTotals::Class& outcomeClass =
        totals_.classes[static_cast<std::size_t>(paid.outcome.outcomeClass)];
    ++outcomeClass.spins;
    outcomeClass.win += win;
}

PlayedGrid Simulation::playGrid() {
    PlayedGrid played{.outcome = generateOutcome(board_, tracking_, record_, series_, bet_, random_),
                      .isFree = series_.isFreespin()};
    const SpinResult result = evaluateSpin(board_.rules, played.outcome.endingFrameIndex, bet_);
    played.win = result.totalWin;
    played.isTrigger = result.isBonus();
    if (played.isTrigger && board_.freeGames) {
        // Must happen before the return, as the loop in playFreeGames runs on the series. isFree
        // was read earlier, so a paid trigger stays marked as paid.
        series_.startFreeSpins(board_.freeGames->freeSpinNumber);
    }
    if (onGrid_) {
        onGrid_(played);
    }
    return played;
}

Coins Simulation::playFreeGames(Coins triggerWin) {
    series_.addGame(triggerWin);
    while (series_.isFreespin()) {
        series_.addGame(playGrid().win);
    }
    // The total includes the trigger: a trigger of 50 and free games of 30 and 120 steer with 200
    // and return 150.
    steer(series_.freeSpinTotalWin());
    return series_.freeSpinTotalWin() - triggerWin;
}

Coins Simulation::playWheel() {
    const Coins prize = board_.wheel->drawPrize(bet_ / board_.rules.totalLineBet, random_);
    steer(prize);
    return prize;
}

void Simulation::steer(Coins win) {
    // The time of a spin feeds only statistics that no draw reads.
    steering::recordSpin(tracking_, bet_, win, 0);
}

} // namespace vellmoor
