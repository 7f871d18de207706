#pragma once

#include "board/rules/grid.hpp"
#include "core/drawing/design.hpp"

#include <vector>

namespace vellmoor {

/// Where a board's cells stand and how large their symbols are drawn, in design units.
struct ReelProperty {
    DesignPoint firstLocation; ///< the left edge of reel 1 and the middle of row 1
    DesignPoint seperation;    ///< the gap between reels and the gap between rows
    double widthAfterScale = 0;
    double heightAfterScale = 0;
    double yScaleFactor = 1; ///< how many times taller than its cell a symbol is drawn
    int width = 0;           ///< of one frame of the symbol sheet, in pixels
    int height = 0;

    [[nodiscard]] constexpr double reelPitch() const { return widthAfterScale + seperation.x; }
    [[nodiscard]] constexpr double rowPitch() const { return heightAfterScale + seperation.y; }
    [[nodiscard]] constexpr double symbolHeight() const { return heightAfterScale * yScaleFactor; }

    /// The centre of a cell at rest.
    [[nodiscard]] constexpr DesignPoint location(Cell cell) const {
        return {firstLocation.x + widthAfterScale / 2 + (cell.reel - 1) * reelPitch(),
                firstLocation.y + (cell.row() - 1) * rowPitch()};
    }

    /// The area that the symbols of the visible rows take up at rest.
    [[nodiscard]] constexpr Rect window(GridSize size) const {
        const DesignPoint first = location(Cell::inRow(1, 1));
        const DesignPoint last = location(Cell::inRow(size.reels, windowRows));
        return {first.x - widthAfterScale / 2, first.y - symbolHeight() / 2,
                last.x - first.x + widthAfterScale, last.y - first.y + symbolHeight()};
    }
};

inline constexpr ReelProperty threeReelProperty{.firstLocation = eighths(-1.78, -1.08),
                                                .seperation = eighths(0.58, 0),
                                                .widthAfterScale = 93.2,
                                                .heightAfterScale = 45,
                                                .yScaleFactor = 1.5,
                                                .width = 420,
                                                .height = 360};

inline constexpr ReelProperty fiveReelProperty{.firstLocation = eighths(-2.168, -0.61),
                                               .seperation = eighths(0.23, 0.06),
                                               .widthAfterScale = 72,
                                               .heightAfterScale = 40.5,
                                               .width = 250,
                                               .height = 200};

/// A stroke through the cells of a payline that overhangs the outer reels, lowered by `yAdjustment` steps.
[[nodiscard]] std::vector<DesignPoint> paylineStroke(const ReelProperty& reels, const Payline& line,
                                                     int yAdjustment);

/// A stroke that boxes the first `run` cells of a payline and runs on through the others.
[[nodiscard]] std::vector<DesignPoint> boxedRunStroke(const ReelProperty& reels, const Payline& line,
                                                      int run);

} // namespace vellmoor
