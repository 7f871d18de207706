#pragma once

#include "platform/engine/geometry.hpp"

#include <algorithm>

namespace vellmoor {

/// The content area, in which display objects are placed. It is scaled evenly to fill the display, and
/// what does not fit is cropped.
struct Screen {
    static constexpr Size content{480, 320};

    /// The part of the content area that the display shows, in content points.
    Rect viewable;

    [[nodiscard]] static constexpr Screen filling(Size pixels) {
        const double scale = std::max(pixels.width / content.width, pixels.height / content.height);
        const Size seen{pixels.width / scale, pixels.height / scale};
        return {
            {(content.width - seen.width) / 2, (content.height - seen.height) / 2, seen.width, seen.height}};
    }
};

} // namespace vellmoor
