#pragma once

#include "lobby/menu/layout.hpp"

namespace vellmoor {

/// The scale of a card and of the pictures that lie on it.
[[nodiscard]] constexpr Scale cardScale(const Design& design) {
    return design.evenScale(menuLayout::cardPixelsPerUnit);
}

/// The design point at an offset from a card's centre; unlike the design board, a card does not stretch.
[[nodiscard]] constexpr DesignPoint onCard(const Design& design, DesignPoint card, Point offset) {
    return card + Point{offset.x * design.mScale / design.xScale, offset.y * design.mScale / design.yScale};
}

} // namespace vellmoor
