#pragma once

#include "tools/art/kit/kit.hpp"

namespace vellmoor::art {

inline const std::string interfaceFolder = "assets/interface/";

/// A control that stands on a bar: it casts a short shadow, for which `controlCanvas` leaves room.
[[nodiscard]] inline Svg raised(const Svg& control) {
    return control.shadowed(1, 0.7);
}

[[nodiscard]] inline Canvas controlCanvas(const Box& box) {
    return Canvas::design(box.grown(3));
}

/// The lacquered ground of both bars.
[[nodiscard]] inline Svg barGround(const Box& box) {
    const Shape shape = rectangle(box);
    return fill(shape, linear({{0, 0x4a2290}, {0.3, 0x2e1260}, {1, 0x140630}})) +
           patterned(shape, Pattern::Quilt, 12, white.faded(0.05));
}

/// The golden edge of a bar, across the screen.
[[nodiscard]] inline Svg barRail(double y) {
    const Paint sheen = linear({{0, white.faded(0)},
                                {0.2, white.faded(0.55)},
                                {0.4, white.faded(0)},
                                {0.6, white.faded(0)},
                                {0.8, white.faded(0.55)},
                                {1, white.faded(0)}});
    const Shape rail = rectangle({{0, y}, screenBox.width, 3});
    return fill(rectangle({{0, y}, screenBox.width, 4}), ramps::gold.outline()) +
           fill(rail, candy(ramps::gold)) + fill(rail, sheen.along({0, 0}, {1, 0}));
}

} // namespace vellmoor::art
