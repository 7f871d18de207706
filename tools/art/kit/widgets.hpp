#pragma once

#include "tools/art/kit/svg.hpp"

#include <string_view>

// Things to press and to write on. Each stays inside its box, apart from its shadow; the default widths
// suit design units.

namespace vellmoor::art {

/// The look of a symbol: a bevelled, coloured shape in a metal rim with a dark outline. The rim lies outside
/// it.
[[nodiscard]] Svg embossed(const Shape& shape, const Ramp& ramp, double rimWidth,
                           const Ramp& rim = ramps::gold);
/// A rounded metal moulding along an outline: frames and dividers.
[[nodiscard]] Svg moulding(const Shape& shape, double width, const Ramp& ramp = ramps::gold);

struct PanelStyle {
    Ramp ramp = ramps::plum;
    Ramp rim = ramps::gold;
    double rimWidth = 3.5;
    double cornerRadius = 12;
};

/// A lacquered panel in a metal frame.
[[nodiscard]] Svg panel(const Box& box, const PanelStyle& style = {});
/// A dark recess in a thin rim, for live text.
[[nodiscard]] Svg plate(const Box& box, double cornerRadius = 6, const Ramp& rim = ramps::gold);
/// A banner with folded, forked tails around the origin. Its band is `width` × `height` and each tail adds
/// 0.8 of the height. `arch` bends it as it does a `Type`.
[[nodiscard]] Svg ribbon(double width, double height, const Ramp& ramp = ramps::red, double arch = 0);
/// A round, jagged sticker around the origin: "SALE", "BEST VALUE".
[[nodiscard]] Svg seal(double radius, const Ramp& ramp = ramps::red);

/// A glossy button without a label; a pill unless a corner radius is given. `Output::button` saves its
/// states.
[[nodiscard]] Svg buttonFace(const Box& box, const Ramp& ramp, double cornerRadius = 1000);
/// The same with a label that fits it.
[[nodiscard]] Svg button(const Box& box, const Ramp& ramp, std::string_view text, double cornerRadius = 1000);
/// A round red button with a cross, around the origin.
[[nodiscard]] Svg closeButton(double diameter);
/// A white sign outlined like a label, to put on a button.
[[nodiscard]] Svg icon(const Shape& shape, Colour outline = ink);

} // namespace vellmoor::art
