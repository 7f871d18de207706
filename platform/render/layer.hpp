#pragma once

#include "platform/render/bitmap.hpp"

#include <memory>

namespace vellmoor {

/// Which parts of a row of the screen are hidden behind something opaque, in 64 cells of equal width.
class RowCover {
public:
    explicit RowCover(int rowWidth)
        : rowWidth_(rowWidth), cellWidth_((rowWidth + cellCount - 1) / cellCount) {}

    /// Marks the cells that lie wholly within these columns.
    void add(int left, int right);
    /// Calls `visit(left, right)` for each stretch of these columns that is not hidden.
    template <typename Visit>
    void forEachGap(int left, int right, Visit visit) const {
        while (left < right) {
            const int end = std::min(right, stretchEnd(left));
            if (!hides(left)) {
                visit(left, end);
            }
            left = end;
        }
    }

private:
    static constexpr int cellCount = 64;

    [[nodiscard]] bool hides(int x) const { return (cells_ >> (x / cellWidth_) & 1U) != 0; }
    /// The first column after `x` that is hidden where `x` is not, or the other way round.
    [[nodiscard]] int stretchEnd(int x) const;

    int rowWidth_;
    int cellWidth_;
    std::uint64_t cells_ = 0;
};

/// One thing on the screen, placed and ready to be painted a row at a time.
class Layer {
public:
    virtual ~Layer() = default;

    /// Nothing is painted outside it.
    PixelBox box;

    /// Lays the columns from `left` to `right` of the screen's row `y`, all within `box`, over `row`.
    virtual void paint(Pixel* row, int y, int left, int right) const = 0;
    /// Marks what the layer hides in the row; marking less is only slower.
    virtual void cover(RowCover& /*cover*/, int /*y*/) const {}
};

/// From the bottom up.
using Layers = std::vector<std::unique_ptr<Layer>>;

/// Paints the layers over black. It goes row by row, so that a row stays in the processor's cache through
/// all its layers, and leaves out whatever a higher layer hides.
void compose(const Layers& layers, Bitmap& canvas);

/// Shows `content` as far as `mask` is bright.
[[nodiscard]] std::unique_ptr<Layer> maskedLayer(Layers content, std::unique_ptr<Layer> mask);

} // namespace vellmoor
