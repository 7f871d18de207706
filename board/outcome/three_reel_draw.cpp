/*
 * Builds a three-reel grid around one payline drawn at construction. The fill first settles where
 * blanks fall on each reel, and the placements then swap faces on cells that already show symbols,
 * so the blank pattern survives. Placements on the payline rely on an aligned fill, and the near
 * misses on the pattern stored by the fill. UsualThreeReelDraw picks the chain of calls for each
 * outcome class.
 */
#include "board/outcome/three_reel_draw.hpp"

#include "board/outcome/draws.hpp"

namespace vellmoor {
namespace {

constexpr int reels = threeReels.reels;
constexpr int topRow = 1;
constexpr int middleRow = 2;
constexpr int bottomRow = 3;

} // namespace

// Keeps references to the rules and the random source, so both must outlive the draw.
ThreeReelDraw::ThreeReelDraw(const BoardRules& rules, Random& random)
    : rules_(rules), random_(random), payline_(rules.payline(random(1, rules.paylineCount()))) {}

ThreeReelDraw& ThreeReelDraw::fillReelSymbols(BlankPattern pattern, const ReelFaces& faces) {
    isFirstBlank_ = chooseBlankPattern(pattern);
    threeReels.forEachCell([&](Cell cell) {
        // A reel whose first sprite is blank shows symbols on its even sprites, which include rows
        // 1 and 3; otherwise the odd sprites hold them, including row 2.
        if (isFirstBlank(cell.reel) == (cell.sprite % 2 == 1)) {
            grid_[cell] = rules_.blankIndex;
        } else {
            place(cell, faces);
        }
    });
    return *this;
}

ThreeReelDraw& ThreeReelDraw::refillRow(int row, const Faces& faces) {
    for (int reel = 1; reel <= reels; ++reel) {
        // Blanks are skipped, so no line gains or loses a symbol cell.
        if (const Cell cell = Cell::inRow(reel, row); grid_[cell] != rules_.blankIndex) {
            place(cell, faces);
        }
    }
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeHigh(const ReelFaces& wilds) {
    const int first = random_(1, reels - 1);
    // Starting after `first` keeps the two reels distinct. Reels 2 and 3 come up half the time,
    // the other two pairs a quarter each.
    const int second = random_(first + 1, reels);
    place(payline_.cell(first), wilds);
    place(payline_.cell(second), wilds);
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeMedium(const ReelFaces& wilds) {
    place(payline_.cell(random_(1, reels)), wilds);
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeBonus() {
    for (int reel = 1; reel <= reels; ++reel) {
        grid_[payline_.cell(reel)] = rules_.bonusIndex;
    }
    return *this;
}

ThreeReelDraw& ThreeReelDraw::replaceOnLine(Face unwanted, const Faces& faces) {
    for (int reel = 1; reel <= reels; ++reel) {
        if (const Cell cell = payline_.cell(reel); grid_[cell] == unwanted) {
            place(cell, faces);
        }
    }
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeSmall() {
    // If the reel shows its symbol in the middle, symbolCell ignores topRow and the cherry goes
    // there.
    grid_[symbolCell(random_(1, reels), topRow)] = rules_.cherryIndex;
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeWildLow(const ReelFaces& wilds) {
    const int reel = random_(1, reels);
    place(symbolCell(reel, drawOuterRow()), wilds);
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeNearMiss(const ReelFaces& faces) {
    // None of the rows and diagonals leads from the middle of reel 1 to an outer row of reel 2.
    if (isFirstBlank(1) || !isFirstBlank(2)) {
        // Both reels share the row, so two outer symbols form the start of a straight row, while
        // an outer and a middle one start a diagonal. If both are in the middle, the row drawn has
        // no effect.
        const int row = drawOuterRow();
        place(symbolCell(1, row), faces);
        place(symbolCell(2, row), faces);
    }
    return *this;
}

ThreeReelDraw& ThreeReelDraw::placeWildOrBonusNearMiss(const ReelFaces& wilds) {
    return placeNearMiss(random_.tossCoin() ? wilds : ReelFaces(Faces{rules_.bonusIndex}));
}

ThreeReelDraw::Pattern ThreeReelDraw::chooseBlankPattern(BlankPattern pattern) {
    // Matches each reel to the payline: a line through top, middle and bottom gives true, false,
    // true, so all three of its cells show symbols.
    if (pattern == BlankPattern::Aligned) {
        const auto isOuter = [this](int reel) { return payline_.cell(reel).row() != middleRow; };
        return {isOuter(1), isOuter(2), isOuter(3)};
    }
    const bool first = random_.tossCoin();
    // Under NearMiss a first reel with its symbol in the middle forces the second to match,
    // because no line leads from there to an outer row.
    const bool second = (first || pattern != BlankPattern::NearMiss) && random_.tossCoin();
    // Middle then outer starts no row or diagonal, so the third reel is free; if it shows its
    // middle too, a zigzag may be complete.
    if (!first && second && pattern == BlankPattern::Broken) {
        return {first, second, random_.tossCoin()};
    }
    // Every payline starts and ends in the same kind of row, so unlike outer reels complete none.
    return {first, second, !first};
}

Cell ThreeReelDraw::symbolCell(int reel, int outerRow) const {
    return Cell::inRow(reel, isFirstBlank(reel) ? outerRow : middleRow);
}

int ThreeReelDraw::drawOuterRow() {
    return random_.tossCoin() ? topRow : bottomRow;
}

void ThreeReelDraw::place(Cell cell, const ReelFaces& faces) {
    // Draws from the list of the cell's own reel, which lets faces differ between reels.
    grid_[cell] = drawFace(faces.on(cell.reel), random_);
}

Grid UsualThreeReelDraw::operator()(const BoardRules& rules, OutcomeClass outcome, Random& random) const {
    using enum BlankPattern;
    using enum OutcomeClass;
    ThreeReelDraw draw(rules, random);
    switch (outcome) {
    case Bonus:
        return draw.fillReelSymbols(Aligned, win).placeBonus().grid();
    case High:
        return draw.fillReelSymbols(Aligned, bigWin).placeHigh(wilds).grid();
    case Medium:
        return draw.fillReelSymbols(Aligned, bigWin).placeMedium(wilds).grid();
    case Low:
        return draw.fillReelSymbols(Aligned, win).grid();
    case WildMedium:
        return draw.fillReelSymbols(NearMiss, other).placeNearMiss(wilds).grid();
    case WildLow:
        return draw.fillReelSymbols(NearMiss, other).placeWildLow(wilds).grid();
    case Small:
        return draw.fillReelSymbols(losingPattern, other).placeSmall().grid();
    case Effect:
        draw.fillReelSymbols(NearMiss, other);
        // A board without a bonus symbol can tease with wilds only.
        return (rules.bonusIndex == noFace ? draw.placeNearMiss(wilds) : draw.placeWildOrBonusNearMiss(wilds))
            .grid();
    // Besides None, this takes Jackpot and Platinum, which get a plain losing fill here.
    default:
        return draw.fillReelSymbols(losingPattern, other).grid();
    }
}

} // namespace vellmoor
