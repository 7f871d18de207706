#pragma once

#include "lobby/menu/layout.hpp"
#include "tools/art/kit/kit.hpp"

// What the ad slides, the stage icons and the pictures that lie on them have in common.

namespace vellmoor::art {

inline constexpr Box cardBox{menuLayout::cardSize.width, menuLayout::cardSize.height};
inline constexpr double cardCorner = 18;

[[nodiscard]] inline Shape cardShape(double inset = 0) {
    return rectangle(cardBox.grown(-inset), cardCorner - inset);
}

/// For a card, or with a box for something on one.
[[nodiscard]] inline Canvas cardCanvas(const Box& box = {140, 230}) {
    return Canvas::design(box, menuLayout::cardPixelsPerUnit);
}

} // namespace vellmoor::art
