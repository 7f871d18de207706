#pragma once

#include "core/drawing/design.hpp"
#include "platform/engine/resources.hpp"

namespace vellmoor {

/// The place and style of a live text, as a layout gives them to both its page and its art.
struct Label {
    DesignPoint location;
    double fontSize; ///< content points
    double maxWidth; ///< design units
    RgbaColor color = GlobalVariable::RouletteWhite;
    Font font = Font::Bold;
    Align align = Align::Center;

    [[nodiscard]] constexpr Label movedBy(DesignPoint offset) const {
        Label moved = *this;
        moved.location = location + offset;
        return moved;
    }
};

} // namespace vellmoor
