#pragma once

#include "core/chrome/layout.hpp"
#include "core/drawing/properties.hpp"

namespace vellmoor {

/// The record of a text that stands at `label`, moved by `offset`.
[[nodiscard]] inline TextProperty textAt(const chromeLayout::Label& label, DesignPoint offset = {}) {
    return {.font = label.font,
            .fontSize = label.fontSize,
            .color = label.color,
            .location = label.location + offset,
            .align = label.align,
            .maxWidth = label.maxWidth};
}

} // namespace vellmoor
