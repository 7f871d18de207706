#pragma once

#include "lobby/menu/layout.hpp"

namespace vellmoor {

/// The scale of a card and of the pictures that lie on it.
[[nodiscard]] constexpr Scale cardScale(const Design& design) {
    return design.evenScale(menuLayout::cardPixelsPerUnit);
}

/// A width on a card in design units; unlike the design board, a card does not stretch.
[[nodiscard]] constexpr double cardWidth(const Design& design, double width) {
    return width * design.mScale / design.xScale;
}

/// The design point at an offset from a card's centre.
[[nodiscard]] constexpr DesignPoint onCard(const Design& design, DesignPoint card, Point offset) {
    return card + Point{cardWidth(design, offset.x), offset.y * design.mScale / design.yScale};
}

} // namespace vellmoor
