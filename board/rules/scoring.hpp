#pragma once

#include "board/rules/board_rules.hpp"
#include "core/coins.hpp"

#include <array>
#include <span>

namespace vellmoor {

/// What one payline pays.
struct LineWin {
    int line = 0;  ///< the payline's number, from 1
    int pay = 0;   ///< in line bets, wild factors included; 0 when the line does not pay
    int run = 0;   ///< how many reels, from the first, the win spans
    CellSet cells; ///< the cells that the win display animates
};

/// Everything that a grid pays and sets off.
class SpinResult {
public:
    Coins totalWin = 0;
    CellSet prizeCells; ///< the symbols of every scatter prize paid
    CellSet bonusCells; ///< the symbols that start the feature

    void addLine(const LineWin& win) { lines_[lineCount_++] = win; }

    /// The paying lines, in payline order.
    [[nodiscard]] std::span<const LineWin> winningLines() const { return {lines_.data(), lineCount_}; }
    [[nodiscard]] bool isQuickFire() const { return !prizeCells.empty(); }
    [[nodiscard]] bool isBonus() const { return !bonusCells.empty(); }

private:
    std::array<LineWin, maxPaylines> lines_;
    std::size_t lineCount_ = 0;
};

/// Why the last reel keeps the player waiting.
enum class Tease { None, Wild, Bonus };

/// Scores a whole grid played at `bet`.
[[nodiscard]] SpinResult evaluateSpin(const BoardRules& rules, const Grid& grid, Coins bet);

/// The best single row that the payline with this number, from 1, matches.
[[nodiscard]] LineWin evaluatePayline(const BoardRules& rules, const Grid& grid, int line);

/// The total bets that `count` symbols of a scatter prize pay.
[[nodiscard]] int scatterMultiplier(const ScatterPrize& prize, int count);

/// The cells that start the board's feature; none when it does not start.
[[nodiscard]] CellSet checkBonusTrigger(const BoardRules& rules, const Grid& grid);

/// What the first payline that opens with two wilds or two bonus symbols promises.
[[nodiscard]] Tease checkLastReelFastSpin(const BoardRules& rules, const Grid& grid);

} // namespace vellmoor
