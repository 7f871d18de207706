#pragma once

#include "tools/art/kit/svg.hpp"

#include <vector>

namespace vellmoor::art {

/// The size of an image and the part of the drawing that it shows.
struct Canvas {
    /// In the drawing's units.
    Box view;
    /// In pixels.
    int width = 0;
    int height = 0;

    /// The whole screen: 640×360 design units around the origin, as 1280×720 px.
    [[nodiscard]] static Canvas screen() { return design(screenBox); }
    /// A box in design units: `design({80, 30})` around the origin, or a crop such as `design({{0, 160}, 640,
    /// 40})`.
    [[nodiscard]] static Canvas design(const Box& view, double pixelsPerUnit = 2);
    /// One unit a pixel, with the origin in the middle.
    [[nodiscard]] static Canvas pixels(int width, int height) { return design({width, height}, 1); }
};

/// A drawing together with the canvas that it is meant for.
struct Picture {
    Canvas canvas;
    Svg drawing;
};

/// A sprite sheet, filled row by row from the top left; an empty `Svg` leaves its frame clear.
/// Each frame is drawn around the origin. `frame.view` is the size at which the game shows it, and is
/// stretched to the frame's pixels: `sheet({{93.2, 67.5}, 420, 360}, 4, faces)` looks undistorted on the
/// screen.
[[nodiscard]] Picture sheet(const Canvas& frame, int columns, const std::vector<Svg>& frames);

} // namespace vellmoor::art
