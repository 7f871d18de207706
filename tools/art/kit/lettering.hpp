#pragma once

#include "tools/art/kit/glyphs.hpp"
#include "tools/art/kit/svg.hpp"

#include <string_view>

namespace vellmoor::art {

/// How letters are dressed, from the inside out. Widths are fractions of the font size.
struct Finish {
    Paint face = white;
    /// A border next to the face: a metal rim.
    Paint rim = metal();
    double rimWidth = 0;
    Colour outline = ink;
    double outlineWidth = 0.09;
    /// How far the letters stand out, seen as a side below them.
    double depth = 0.04;
    Colour side = ink;
    bool bevel = false;
};

/// Golden (or silver...) letters that stand out: titles and amounts.
[[nodiscard]] Finish gilded(const Ramp& ramp = ramps::gold);
/// Glossy coloured letters in a metal rim: headlines and symbols.
[[nodiscard]] Finish enamelled(const Ramp& ramp, const Ramp& rim = ramps::gold);

/// One line of text around the origin. `type.maxWidth` includes the borders.
[[nodiscard]] Svg lettering(std::string_view text, const Type& type, const Finish& finish = {});

// The usual kinds
/// White and outlined: buttons and captions.
[[nodiscard]] Svg label(std::string_view text, double size, double maxWidth = 0, Colour outline = ink);
/// Flat, without an outline: small print on a dark panel.
[[nodiscard]] Svg caption(std::string_view text, const Type& type, const Paint& paint = white);
/// Gilded script.
[[nodiscard]] Svg title(std::string_view text, double size, double maxWidth = 0,
                        const Ramp& ramp = ramps::gold);
/// Gilded block letters.
[[nodiscard]] Svg headline(std::string_view text, double size, double maxWidth = 0,
                           const Ramp& ramp = ramps::gold);

} // namespace vellmoor::art
