/*
 * Fills a five-reel grid cell by cell, steering the result by limiting which faces each reel may
 * hold instead of testing lines afterwards. The fill writes every cell, so it has to come before a
 * placement, which then overwrites a few cells of the same grid.
 */
#include "board/outcome/five_reel_draw.hpp"

#include "board/outcome/draws.hpp"
#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

constexpr int reels = fiveReels.reels;
constexpr int windowCells = reels * windowRows;
constexpr int shortestRun = 3;
constexpr int noReel = 0;

/// The faces of a reel that are not of the scatter type.
Faces lineFaces(const SymbolPool& pool, int reel, int excludedReel, int wildlessReel) {
    // An excluded reel holds neither high pays nor wilds, so no run of either can cross it.
    Faces faces = pool.otherIndex;
    if (reel == excludedReel) {
        return faces;
    }
    for (const Face face : pool.highpayoutIndex) {
        if (reel > 1 || face != pool.highpayoutIndex[0]) {
            faces.add(face);
        }
    }
    if (reel > 1 && reel < reels && reel != wildlessReel) {
        faces.add(pool.wildIndex);
    }
    return faces;
}

} // namespace

FiveReelDraw& FiveReelDraw::fillReelSymbols(const SymbolPool& pool, OutcomeClass outcome) {
    const bool isHigh = outcome == OutcomeClass::High;
    // One of the first three reels is enough, since the shortest run covers all three. noReel is 0
    // and matches no reel.
    const int excludedReel = isHigh ? noReel : random_(1, shortestRun);
    // Lies to the right of the excluded reel: if that is 2, the wildless one is 3 or 4; if it is
    // 3, it must be 4.
    const int wildlessReel =
        isHigh || outcome == OutcomeClass::Medium ? noReel : random_(excludedReel + 1, reels - 1);

    std::array<int, Faces::capacity + 1> visibleCount{};
    for (int reel = 1; reel <= reels; ++reel) {
        const Faces reelFaces = lineFaces(pool, reel, excludedReel, wildlessReel);
        for (Cell cell{reel, 1}; cell.sprite <= fiveReels.sprites; ++cell.sprite) {
            Faces allowed = reelFaces;
            // Only visible cells count towards a cap, but hidden cells obey it too once it is
            // reached.
            for (const ScatterCap& cap : pool.scatters) {
                if (visibleCount[cap.face] < cap.most) {
                    allowed.add(cap.face);
                }
            }
            grid_[cell] = drawFace(allowed, random_);
            visibleCount[grid_[cell]] += cell.isVisible() ? 1 : 0;
        }
    }
    return *this;
}

FiveReelDraw& FiveReelDraw::placeScatterSymbols(Face face, int count) {
    // Picks `count` rising places of the window, read row by row, so that enough of them are free.
    int missing = count - grid_.countVisibleSymbol(face);
    int place = -1;
    // Each pick either fills a place or meets one already counted, so `count` picks suffice. With
    // 15 cells and a count of 3, the picks reach at most 12, 13 and 14, which leaves room for the
    // later ones. Surplus symbols are not removed.
    for (int last = windowCells - count; missing > 0; ++last) {
        place = random_(place + 1, last);
        // Place 7 is reel 3 of row 2.
        if (const Cell cell = Cell::inRow(place % reels + 1, place / reels + 1); grid_[cell] != face) {
            grid_[cell] = face;
            --missing;
        }
    }
    return *this;
}

FiveReelDraw& FiveReelDraw::placeScatterSymbols(Face face, std::span<const int> distribution) {
    return placeScatterSymbols(face, UtilityBasic::skewedRandom(distribution, random_));
}

FiveReelDraw& FiveReelDraw::placeSmall(const Faces& faces) {
    const Payline& line = rules_.payline(random_(1, rules_.paylineCount()));
    const Face face = drawFace(faces, random_);
    // The later reels keep their fill, so the run can turn out longer than three.
    for (int reel = 1; reel <= shortestRun; ++reel) {
        grid_[line.cell(reel)] = face;
    }
    return *this;
}

} // namespace vellmoor
