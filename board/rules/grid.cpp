/*
 * Reads a grid back in the shapes that scoring and display need, looking faces up by cell and
 * leaving the grid unchanged.
 */
#include "board/rules/grid.hpp"

namespace vellmoor {

Faces Grid::along(const Payline& line) const {
    Faces faces;
    for (int reel = 1; reel <= line.reels(); ++reel) {
        faces.add((*this)[line.cell(reel)]);
    }
    return faces;
}

CellSet Grid::visibleCells(Face face) const {
    CellSet cells;
    // Sprite 1 and sprites past 4 lie outside the window, so matches there are skipped.
    size_.forEachCell([&](Cell cell) {
        if (cell.isVisible() && (*this)[cell] == face) {
            cells.add(cell);
        }
    });
    return cells;
}

std::vector<std::vector<Face>> Grid::toLists() const {
    std::vector<std::vector<Face>> reels(size_.reels);
    size_.forEachCell([&](Cell cell) { reels[cell.reel - 1].push_back((*this)[cell]); });
    return reels;
}

} // namespace vellmoor
