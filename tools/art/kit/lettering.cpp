/*
 * Dresses the outlines from `glyphs` in borders, a side and a face. The named styles only choose a
 * `Type` and a `Finish`; `lettering` does the work, fitting the text first and then stacking its
 * layers from the outline inwards. `caption` goes round it and fills the bare outlines.
 */
#include "tools/art/kit/lettering.hpp"

#include <algorithm>

namespace vellmoor::art {

Finish gilded(const Ramp& ramp) {
    return {.face = brightMetal(ramp),
            .rim = ramp.dark.darker(0.3),
            .rimWidth = 0.022,
            .outline = ramp.dark.darker(0.8),
            .outlineWidth = 0.052,
            .depth = 0.07,
            .side = ramp.dark.darker(0.45),
            .bevel = true};
}

Finish enamelled(const Ramp& ramp, const Ramp& rim) {
    return {.face = candy(ramp),
            .rim = brightMetal(rim),
            .rimWidth = 0.055,
            .outline = ramp.outline(),
            .outlineWidth = 0.04,
            .depth = 0.08,
            .side = rim.dark,
            .bevel = true};
}

Svg lettering(std::string_view text, const Type& type, const Finish& finish) {
    Type inner = type;
    double size = type.size;
    if (type.maxWidth > 0) {
        // Letters that shrink to fit take their borders with them.
        const double borders = 2 * (finish.rimWidth + finish.outlineWidth);
        // Measured without a limit first, to learn the natural width. At size 20 with borders of
        // 0.148, letters 100 wide need 102.96; to fit 80, `size` becomes 15.54, the borders take
        // 2.3 and the letters get 77.7. `inner.size` stays, as `glyphs` does the narrowing itself.
        inner.maxWidth = 0;
        size *= std::min(1.0, type.maxWidth / (glyphs(text, inner).bounds.width + borders * size));
        inner.maxWidth = type.maxWidth - borders * size;
    }
    const Shape shape = glyphs(text, inner);
    const double rim = finish.rimWidth * size;
    const double depth = finish.depth * size;
    const auto sweep = [depth](const Svg& layer) {
        constexpr int steps = 5;
        // The copies run from the full depth up to the letters' own place and close up into a
        // solid side.
        return depth > 0 ? layer.atEach(pointsAlong({0, depth}, {}, steps)) : layer;
    };

    Svg letters;
    if (finish.outlineWidth > 0) {
        // A stroke lies half inside its outline, where the face will cover it, so widths are
        // doubled to show in full.
        letters += sweep(stroke(shape, finish.outline, 2 * (rim + finish.outlineWidth * size)));
    }
    if (depth > 0) {
        letters += sweep(bordered(shape, finish.side, finish.side, rim));
    }
    if (rim > 0) {
        letters += stroke(shape, finish.rim, 2 * rim);
    }
    const Svg face = fill(shape, finish.face);
    letters += finish.bevel ? face.bevelled(0.028 * size, finish.side.faded(0.4)) : face;
    // Lifts the letters by half their depth, so that face and side together are centred.
    return letters.at(0, -depth / 2);
}

Svg label(std::string_view text, double size, double maxWidth, Colour outline) {
    // With the side in the outline's colour, both read as one dark border that is heavier below.
    return lettering(text, {.size = size, .maxWidth = maxWidth, .tracking = 0.02},
                     {.outline = outline, .side = outline});
}

Svg caption(std::string_view text, const Type& type, const Paint& paint) {
    return fill(glyphs(text, type), paint);
}

Svg title(std::string_view text, double size, double maxWidth, const Ramp& ramp) {
    return lettering(text, {.size = size, .maxWidth = maxWidth, .face = Typeface::Title}, gilded(ramp));
}

Svg headline(std::string_view text, double size, double maxWidth, const Ramp& ramp) {
    return lettering(text, {.size = size, .maxWidth = maxWidth, .face = Typeface::Heavy, .tracking = 0.03},
                     gilded(ramp));
}

} // namespace vellmoor::art
