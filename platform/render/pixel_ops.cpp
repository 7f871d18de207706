/*
 * Lays one row of pixels over another, with colours already multiplied by their alpha. Both loops
 * take four pixels at a time and leave up to three for a loop over single ones.
 */
#include "platform/render/pixel_ops.hpp"

namespace vellmoor {

void blendRow(Pixel* target, const Pixel* source, int count, Weight opacity) {
    const Quad opacities = Quad{} + opacity;
    int x = 0;
    for (; x + quadSize <= count; x += quadSize) {
        const Quad top = loadQuad(source + x);
        // Full opacity skips the weighting, which would change nothing.
        storeQuad(target + x,
                  over(opacity == fullWeight ? top : weighted(top, opacities), loadQuad(target + x)));
    }
    for (; x < count; ++x) {
        target[x] = over(weighted(source[x], opacity), target[x]);
    }
}

void fillRow(Pixel* target, Pixel color, int count) {
    const Quad colors = Quad{} + color;
    int x = 0;
    for (; x + quadSize <= count; x += quadSize) {
        storeQuad(target + x, over(colors, loadQuad(target + x)));
    }
    for (; x < count; ++x) {
        target[x] = over(color, target[x]);
    }
}

} // namespace vellmoor
