#pragma once

#include "board/rules/faces.hpp"
#include "board/rules/grid.hpp"
#include "board/rules/paylines.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace vellmoor {

/// How a paytable row is matched against the faces of a line.
enum class CheckType {
    Exact,    ///< the row's faces, reel by reel; a flat pay
    AllWild,  ///< nothing but the row's faces, in any order; a flat pay
    All,      ///< three of the row's faces; wilds stand in and multiply
    Two,      ///< at least two, anywhere on the line; wilds stand in and multiply
    One,      ///< at least one, anywhere on the line; wilds multiply
    OneExact, ///< the row's one face anywhere on the line; a flat pay
    TwoExact, ///< the row's two faces on different reels; a flat pay
};

/// A row of a three-reel paytable.
struct PaytableEntry {
    Faces index;
    int pay = 0; ///< in line bets
    CheckType checktype = CheckType::All;
};

/// A row of a five-reel paytable: what an unbroken run of its faces from reel 1 pays, in line bets.
struct PayoffEntry {
    Faces index;
    int five = 0;
    int four = 0;
    int three = 0;
};

/// A face that stands in for the paying ones and multiplies their pay.
struct Wild {
    Face face = noFace;
    int factor = 1;
};

/// A face that pays by how often it shows anywhere in the window.
struct ScatterPrize {
    std::string_view name; ///< as the console line calls the prize
    Face face = noFace;
    std::vector<int> table; ///< total bets paid for 1, 2, 3... symbols; more than listed take the last entry
};

/// Everything that decides what a grid pays and what it sets off.
struct BoardRules {
    GridSize dimension = threeReels;
    std::span<const Payline> payoffLineIndex = fiveLines;
    int totalLineBet = 5; ///< the number of line bets in the total bet

    std::vector<PaytableEntry> paytable;
    std::vector<PayoffEntry> payoffTable;
    std::vector<ScatterPrize> scatterPrizes;

    std::vector<Wild> wilds;
    Face cherryIndex = noFace;
    Face bonusIndex = noFace; ///< starts the board's wheel or free games
    /// How many bonus symbols anywhere in the window start the feature; with 0 they must fill a payline.
    int bonusMinCount = 0;
    Faces specialSymbols;     ///< the faces that pop as their reel stops
    int normalTotal = 0;      ///< faces 1 to this one are symbols
    Face blankIndex = noFace; ///< the gap between two symbols, on the boards that have one

    /// The payline with this number, counted from 1.
    [[nodiscard]] const Payline& payline(int number) const { return payoffLineIndex[number - 1]; }
    [[nodiscard]] int paylineCount() const { return static_cast<int>(payoffLineIndex.size()); }
    /// The number of frames in the symbol sheet.
    [[nodiscard]] int numFrames() const { return blankIndex == noFace ? normalTotal : blankIndex; }

    /// What `face` multiplies a line's pay by as a wild; 0 when it is no wild.
    [[nodiscard]] int wildFactor(Face face) const {
        for (const Wild& wild : wilds) {
            if (wild.face == face) {
                return wild.factor;
            }
        }
        return 0;
    }
    [[nodiscard]] bool isWild(Face face) const { return wildFactor(face) > 0; }
};

} // namespace vellmoor
