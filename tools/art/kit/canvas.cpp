/*
 * Sizes a canvas from design units and lays separate frames out in one sheet.
 */
#include "tools/art/kit/canvas.hpp"

#include <cmath>

namespace vellmoor::art {

Canvas Canvas::design(const Box& view, double pixelsPerUnit) {
    return {view, static_cast<int>(std::lround(view.width * pixelsPerUnit)),
            static_cast<int>(std::lround(view.height * pixelsPerUnit))};
}

Picture sheet(const Canvas& frame, int columns, const std::vector<Svg>& frames) {
    const int count = static_cast<int>(frames.size());
    // Rounds up, so 5 frames in 4 columns get (5 + 3) / 4 = 2 rows. `columns` must not be 0.
    const int rows = (count + columns - 1) / columns;
    const Box& cell = frame.view;
    Svg drawing;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Clipped before it is moved, while the cell is still around the frame's own origin;
        // nothing spills into a neighbour.
        drawing += frames[i].clipped(rectangle(cell)).at(cell.width * (i % columns), cell.height * row);
    }
    return {
        {Box::between(cell.at({0, 0}), cell.at({columns, rows})), frame.width * columns, frame.height * rows},
        drawing};
}

} // namespace vellmoor::art
