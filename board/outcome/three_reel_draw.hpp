#pragma once

#include "board/outcome/outcome_class.hpp"
#include "board/rules/board_rules.hpp"

#include <array>

namespace vellmoor {

class Random;

/// How the blanks of the three reels fall against each other.
enum class BlankPattern {
    Aligned,  ///< every cell of the drawn payline shows a symbol
    Broken,   ///< no row and no diagonal shows three symbols; a zigzag line still may
    NoZigzag, ///< as `Broken`, and no zigzag line does either
    NearMiss, ///< some line shows symbols on reels 1 and 2 and a blank on reel 3
};

/// The faces to draw from: the same list on every reel, or one list for each.
class ReelFaces {
public:
    constexpr ReelFaces(const Faces& all) : faces_{all, all, all} {}
    constexpr ReelFaces(const Faces& first, const Faces& second, const Faces& third)
        : faces_{first, second, third} {}

    [[nodiscard]] constexpr const Faces& on(int reel) const { return faces_[reel - 1]; }

private:
    std::array<Faces, threeReels.reels> faces_;
};

/// Builds the grid of one three-reel spin around one drawn payline: a fill, then any placements.
///
///     return draw.fillReelSymbols(BlankPattern::Aligned, symbols).placeHigh(wilds).grid();
class ThreeReelDraw {
public:
    ThreeReelDraw(const BoardRules& rules, Random& random);

    // The fill
    /// Alternates blanks with symbols drawn from `faces` down every reel.
    ThreeReelDraw& fillReelSymbols(BlankPattern pattern, const ReelFaces& faces);
    /// Draws the symbols of one row of the window anew.
    ThreeReelDraw& refillRow(int row, const Faces& faces);

    // Placements on the payline of an aligned fill
    /// Wilds on two reels.
    ThreeReelDraw& placeHigh(const ReelFaces& wilds);
    /// A wild on one reel.
    ThreeReelDraw& placeMedium(const ReelFaces& wilds);
    /// The bonus symbol on all three.
    ThreeReelDraw& placeBonus();
    /// One of `faces` wherever the payline shows `unwanted`.
    ThreeReelDraw& replaceOnLine(Face unwanted, const Faces& faces);

    // Placements on a fill that completes no line
    /// The cherry on the topmost visible symbol of one reel.
    ThreeReelDraw& placeSmall();
    /// A wild on one visible symbol.
    ThreeReelDraw& placeWildLow(const ReelFaces& wilds);
    /// Two of `faces` on reels 1 and 2 of a line that ends in a blank, if the pattern has such a line.
    ThreeReelDraw& placeNearMiss(const ReelFaces& faces);
    /// A near miss of two `wilds` or of two bonus symbols, by a coin.
    ThreeReelDraw& placeWildOrBonusNearMiss(const ReelFaces& wilds);

    [[nodiscard]] const Grid& grid() const { return grid_; }

private:
    /// Per reel: true when rows 1 and 3 show symbols, false when row 2 does.
    using Pattern = std::array<bool, threeReels.reels>;

    Pattern chooseBlankPattern(BlankPattern pattern);
    [[nodiscard]] bool isFirstBlank(int reel) const { return isFirstBlank_[reel - 1]; }
    /// The cell of a reel that shows a symbol in `outerRow`, 1 or 3, or failing that in the middle row.
    [[nodiscard]] Cell symbolCell(int reel, int outerRow) const;
    int drawOuterRow();
    void place(Cell cell, const ReelFaces& faces);

    const BoardRules& rules_;
    Random& random_;
    const Payline& payline_;
    Pattern isFirstBlank_{};
    Grid grid_{threeReels};
};

/// The usual way to show each outcome class, given a board's faces. It serves as the board's `drawGrid`; a
/// board that builds some class otherwise does so with a `ThreeReelDraw` and leaves the others to this.
struct UsualThreeReelDraw {
    ReelFaces bigWin; ///< fills `High` and `Medium`
    ReelFaces win;    ///< fills `Low` and `Bonus`
    ReelFaces other;  ///< fills the classes that line up no symbols
    ReelFaces wilds;
    BlankPattern losingPattern = BlankPattern::Broken;

    [[nodiscard]] Grid operator()(const BoardRules& rules, OutcomeClass outcome, Random& random) const;
};

} // namespace vellmoor
