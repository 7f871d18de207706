/*
 * Works out what a finished grid pays and sets off, changing neither the grid nor the rules.
 * evaluateSpin scores each payline, adds the scatter prizes and then collects the bonus cells.
 * evaluatePayline reads the faces along one line and scores them by runs when payoffTable has
 * rows, or else by paytable; either way one line pays for its best row alone. Line pays count line
 * bets and scatter pays count total bets, which is why they are turned into coins differently.
 */
#include "board/rules/scoring.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

/// The pay of a counting row. Wilds count and multiply, but one of the row's own faces must be there too.
int scorePaytableEntry(const BoardRules& rules, const Faces& faces, const PaytableEntry& row, int minimum) {
    // With a row paying 10 and a wild of factor 2, wild, wild and a row face give 2 * 2 * 10 = 40.
    // Three wilds reach the count but leave pay at 0. The wild test comes first, so a wild that
    // the row lists itself does not set the pay.
    int multiplier = 1;
    int count = 0;
    int pay = 0;
    for (const Face face : faces) {
        if (const int factor = rules.wildFactor(face); factor > 0) {
            multiplier *= factor;
            ++count;
        } else if (row.index.contains(face)) {
            pay = row.pay;
            ++count;
        }
    }
    return count >= minimum ? multiplier * pay : 0;
}

bool holdsPair(const Faces& faces, const Faces& pair) {
    // A set cannot tell one copy of a face from two, so a pair of equal faces is counted instead.
    return pair[0] == pair[1] ? std::ranges::count(faces, pair[0]) >= 2 : faces.containsAllOf(pair);
}

int rowPay(const BoardRules& rules, const Faces& faces, const PaytableEntry& row) {
    // No check type pays without one of the row's faces, and most rows end here.
    if (!faces.containsAnyOf(row.index)) {
        return 0;
    }
    switch (row.checktype) {
    case CheckType::Exact:
        // The comparison covers the order of the faces, so {1, 2, 3} does not match 3, 2, 1.
        return faces == row.index ? row.pay : 0;
    case CheckType::AllWild:
        return row.index.containsAllOf(faces) ? row.pay : 0;
    case CheckType::All:
        return scorePaytableEntry(rules, faces, row, 3);
    case CheckType::Two:
        return scorePaytableEntry(rules, faces, row, 2);
    case CheckType::One:
        return scorePaytableEntry(rules, faces, row, 1);
    case CheckType::OneExact:
        // The test above has already found the face.
        return row.pay;
    case CheckType::TwoExact:
        return holdsPair(faces, row.index) ? row.pay : 0;
    }
    return 0;
}

LineWin scoreByPaytable(const BoardRules& rules, const Payline& line, const Faces& faces) {
    LineWin win{.run = line.reels()};
    bool paysForWilds = false;
    for (const PaytableEntry& row : rules.paytable) {
        // Rows of equal pay do not replace each other: the earlier one stays, and its check type
        // decides which cells are animated.
        if (const int pay = rowPay(rules, faces, row); pay > win.pay) {
            win.pay = pay;
            paysForWilds = row.checktype == CheckType::OneExact || row.checktype == CheckType::TwoExact;
        }
    }
    if (win.pay == 0) {
        return {};
    }
    // Cherries and lone wilds pay whatever stands beside them, so their neighbours are not animated.
    const bool wholeLineWins = !paysForWilds && !faces.contains(rules.cherryIndex);
    // The faces were read from reel 1 on, so counting along with them gives each face its cell.
    for (int reel = 1; const Face face : faces) {
        if (wholeLineWins || face == rules.cherryIndex || rules.isWild(face)) {
            win.cells.add(line.cell(reel));
        }
        ++reel;
    }
    return win;
}

/// A wild continues a run but cannot open one.
int runLength(const BoardRules& rules, const Faces& faces, const PayoffEntry& row) {
    int run = 0;
    // For a row of face 3 with 9 as a wild, 3, 9, 3, 5, 3 runs for three reels, while 9, 3, 3, 3,
    // 3 runs for none.
    while (run < faces.size() && (row.index.contains(faces[run]) || (run > 0 && rules.isWild(faces[run])))) {
        ++run;
    }
    return run;
}

int runPay(const PayoffEntry& row, int run) {
    switch (run) {
    case 5:
        return row.five;
    case 4:
        return row.four;
    case 3:
        return row.three;
    default:
        return 0;
    }
}

LineWin scoreByRuns(const BoardRules& rules, const Payline& line, const Faces& faces) {
    LineWin win;
    for (const PayoffEntry& row : rules.payoffTable) {
        const int run = runLength(rules, faces, row);
        if (const int pay = runPay(row, run); pay > win.pay) {
            win.pay = pay;
            win.run = run;
        }
    }
    for (int reel = 1; reel <= win.run; ++reel) {
        win.cells.add(line.cell(reel));
    }
    return win;
}

} // namespace

SpinResult evaluateSpin(const BoardRules& rules, const Grid& grid, Coins bet) {
    SpinResult result;
    for (int line = 1; line <= rules.paylineCount(); ++line) {
        if (const LineWin win = evaluatePayline(rules, grid, line); win.pay > 0) {
            result.addLine(win);
            // A pay of 10 at a total bet of 50 spread over 5 line bets adds 10 * 50 / 5 = 100.
            result.totalWin += win.pay * bet / rules.totalLineBet;
        }
    }
    for (const ScatterPrize& prize : rules.scatterPrizes) {
        const CellSet cells = grid.visibleCells(prize.face);
        // Symbols whose table entry is 0 pay nothing and stay out of prizeCells, so they do not
        // make the spin a quick fire.
        if (const int multiplier = scatterMultiplier(prize, cells.size()); multiplier > 0) {
            result.prizeCells.add(cells);
            result.totalWin += multiplier * bet;
        }
    }
    result.bonusCells = checkBonusTrigger(rules, grid);
    return result;
}

LineWin evaluatePayline(const BoardRules& rules, const Grid& grid, int line) {
    const Payline& payline = rules.payline(line);
    const Faces faces = grid.along(payline);
    LineWin win = rules.payoffTable.empty() ? scoreByPaytable(rules, payline, faces)
                                            : scoreByRuns(rules, payline, faces);
    win.line = line;
    return win;
}

int scatterMultiplier(const ScatterPrize& prize, int count) {
    // With the table {0, 2, 10}, two symbols pay 2 and five pay 10. A count of 0 has no entry, and
    // a prize that can show needs at least one.
    return count == 0 ? 0 : prize.table[std::min<std::size_t>(count, prize.table.size()) - 1];
}

CellSet checkBonusTrigger(const BoardRules& rules, const Grid& grid) {
    const CellSet shown = grid.visibleCells(rules.bonusIndex);
    if (rules.bonusMinCount > 0) {
        return shown.size() >= rules.bonusMinCount ? shown : CellSet{};
    }
    for (const Payline& line : rules.payoffLineIndex) {
        CellSet cells;
        // The loop gives up at the first reel without the symbol. The first payline filled to its
        // last reel is returned alone, even if others are full too.
        for (int reel = 1; reel <= line.reels() && shown.contains(line.cell(reel)); ++reel) {
            cells.add(line.cell(reel));
            if (reel == line.reels()) {
                return cells;
            }
        }
    }
    return {};
}

Tease checkLastReelFastSpin(const BoardRules& rules, const Grid& grid) {
    for (const Payline& line : rules.payoffLineIndex) {
        const Face first = grid[line.cell(1)];
        const Face second = grid[line.cell(2)];
        // Both opening faces must have the same role; a wild beside a bonus symbol promises
        // nothing. An earlier payline decides before a later one is looked at.
        if (rules.isWild(first) && rules.isWild(second)) {
            return Tease::Wild;
        }
        if (first == rules.bonusIndex && second == rules.bonusIndex) {
            return Tease::Bonus;
        }
    }
    return Tease::None;
}

} // namespace vellmoor
