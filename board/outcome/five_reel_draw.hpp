#pragma once

#include "board/outcome/outcome_class.hpp"
#include "board/rules/board_rules.hpp"

#include <span>
#include <vector>

namespace vellmoor {

class Random;

/// The most symbols of one scatter-type face that a fill leaves in the window.
struct ScatterCap {
    Face face = noFace;
    int most = 0;
};

/// The faces that the cells of a five-reel board are drawn from.
struct SymbolPool {
    Faces otherIndex;        ///< allowed everywhere
    Faces highpayoutIndex;   ///< kept off the excluded reel; the first, the dearest, off reel 1 too
    Face wildIndex = noFace; ///< on reels 2 to 4, unless excluded or wildless
    std::vector<ScatterCap> scatters;
};

/// Builds the grid of one five-reel spin: a pooled fill, then at most one placement.
///
///     return draw.fillReelSymbols(pool, outcome).placeScatterSymbols(scatter, 3).grid();
class FiveReelDraw {
public:
    FiveReelDraw(const BoardRules& rules, Random& random) : rules_(rules), random_(random) {}

    /// Draws every cell. `High` restricts no reel; `Medium` keeps high pays and wilds off one of the first
    /// three; every other class also keeps the wild off a later one.
    FiveReelDraw& fillReelSymbols(const SymbolPool& pool, OutcomeClass outcome);

    /// Tops the window up to `count` cells of `face`.
    FiveReelDraw& placeScatterSymbols(Face face, int count);
    /// The same for a count drawn from `distribution`, the chances in percent of 1, 2, 3... symbols.
    FiveReelDraw& placeScatterSymbols(Face face, std::span<const int> distribution);
    /// One of `faces` on the first three reels of one payline.
    FiveReelDraw& placeSmall(const Faces& faces);

    [[nodiscard]] const Grid& grid() const { return grid_; }

private:
    const BoardRules& rules_;
    Random& random_;
    Grid grid_{fiveReels};
};

} // namespace vellmoor
