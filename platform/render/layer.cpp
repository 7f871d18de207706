/*
 * Paints each row in two passes. Going down from the top layer, `compose` notes what the layers
 * above hide from each one; coming back up, it paints the gaps that are left, so blending still
 * runs from the bottom up. `RowCover` rounds towards too little cover, which costs time but no
 * pixels.
 */
#include "platform/render/layer.hpp"

#include "platform/render/pixel_ops.hpp"

namespace vellmoor {
namespace {

constexpr Pixel black = 0xff000000;

bool reaches(const Layer& layer, int y) {
    return y >= layer.box.top && y < layer.box.bottom;
}

// Colours are already multiplied by alpha, so half-transparent white counts as half bright and a
// clear pixel as dark.
Weight brightness(Pixel pixel) {
    const Weight sum = (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff);
    return sum * fullWeight / (3 * 0xff);
}

class MaskedLayer final : public Layer {
public:
    MaskedLayer(Layers content, std::unique_ptr<Layer> mask)
        : content_(std::move(content)), mask_(std::move(mask)) {
        box = mask_->box;
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        std::vector<Pixel> content(right);
        for (const auto& layer : content_) {
            const PixelBox part = layer->box & PixelBox{left, y, right, y + 1};
            if (!part.isEmpty()) {
                layer->paint(content.data(), y, part.left, part.right);
            }
        }
        std::vector<Pixel> mask(right);
        mask_->paint(mask.data(), y, left, right);
        for (int x = left; x < right; ++x) {
            row[x] = over(weighted(content[x], brightness(mask[x])), row[x]);
        }
    }

private:
    Layers content_;
    std::unique_ptr<Layer> mask_;
};

} // namespace

void RowCover::add(int left, int right) {
    // In a row of 1000 columns a cell is 16 wide, so 20 to 100 marks cells 2 to 5, which are
    // columns 32 to 95. A span that reaches the row's end takes the last, partial cell too.
    const int first = (left + cellWidth_ - 1) / cellWidth_;
    const int end = right >= rowWidth_ ? cellCount : right / cellWidth_;
    // An empty span would shift by 64 bits or more, which is undefined.
    if (first < end) {
        cells_ |= ~std::uint64_t{} >> (cellCount - (end - first)) << first;
    }
}

int RowCover::stretchEnd(int x) const {
    const int cell = x / cellWidth_;
    const std::uint64_t ahead = cells_ >> cell;
    return (cell + (hides(x) ? std::countr_one(ahead) : std::countr_zero(ahead))) * cellWidth_;
}

void compose(const Layers& layers, Bitmap& canvas) {
    // The row's layers from the top down, each with what hides it.
    std::vector<std::pair<const Layer*, RowCover>> stack;
    for (int y = 0; y < canvas.height(); ++y) {
        RowCover cover(canvas.width());
        for (std::size_t i = layers.size(); i > 0; --i) {
            if (const Layer& layer = *layers[i - 1]; reaches(layer, y)) {
                // The copy is taken before the layer adds its own cover, or the layer would hide
                // itself.
                stack.emplace_back(&layer, cover);
                layer.cover(cover, y);
            }
        }
        Pixel* row = canvas.row(y);
        cover.forEachGap(0, canvas.width(),
                         [row](int left, int right) { std::fill(row + left, row + right, black); });
        for (; !stack.empty(); stack.pop_back()) {
            const Layer& layer = *stack.back().first;
            // The box's columns are passed on as they are, so boxes must already lie within the
            // canvas's width.
            stack.back().second.forEachGap(layer.box.left, layer.box.right,
                                           [&](int left, int right) { layer.paint(row, y, left, right); });
        }
    }
}

std::unique_ptr<Layer> maskedLayer(Layers content, std::unique_ptr<Layer> mask) {
    return std::make_unique<MaskedLayer>(std::move(content), std::move(mask));
}

} // namespace vellmoor
