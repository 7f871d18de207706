/*
 * Packs a bitmap into runs and turns parts of it back into bitmaps or textures. The constructor
 * scans the rows once to find the runs and number their pixels, then again to copy those pixels in
 * the same order, which is what makes `firstPixel` fit. Pixels left out of the runs come back as
 * transparent in `cut`, whose result `Texture` shrinks and surrounds with a border.
 */
#include "platform/render/picture.hpp"

namespace vellmoor {
namespace {

/// Runs begin and end at multiples of this, since many short ones would cost more than they save.
constexpr int blockWidth = 8;

} // namespace

Picture::Picture(const Bitmap& bitmap) : box_{0, 0, bitmap.width(), bitmap.height()} {
    std::uint32_t pixelCount = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        addRuns(bitmap.row(y), pixelCount);
    }
    pixels_.reserve(pixelCount);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (const Run& run : runs(y)) {
            pixels_.insert(pixels_.end(), bitmap.row(y) + run.left, bitmap.row(y) + run.right);
        }
    }
    visible_ = visibleWithin(box_);
}

// If the first 12 of 20 columns are opaque and the rest clear, the blocks are 0 to 8, 8 to 16 and
// 16 to 20. The first makes an opaque run, the second a run that is not opaque, and the last none.
void Picture::addRuns(const Pixel* row, std::uint32_t& pixelCount) {
    for (int left = 0; left < box_.right; left += blockWidth) {
        const int right = std::min(left + blockWidth, box_.right);
        Pixel inAny = 0;
        Pixel inAll = ~Pixel{};
        for (int x = left; x < right; ++x) {
            inAny |= row[x];
            inAll &= row[x];
        }
        if (inAny == 0) {
            continue;
        }
        const bool isOpaque = inAll >> 24 == 0xff;
        // The first test makes sure that the last run belongs to this row; without it a block
        // could extend a run of the row above.
        if (runs_.size() > rowEnds_.back() && runs_.back().right == left &&
            runs_.back().isOpaque == isOpaque) {
            runs_.back().right = right;
        } else {
            runs_.push_back({left, right, pixelCount, isOpaque});
        }
        pixelCount += right - left;
    }
    rowEnds_.push_back(runs_.size());
}

PixelBox Picture::visibleWithin(const PixelBox& area) const {
    // Starts inside out, so the first run found sets all four sides, and finding none leaves it
    // empty.
    PixelBox found{area.right, area.bottom, area.left, area.top};
    const PixelBox inside = area & box_;
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (const Run& run : runs(y)) {
            if (run.right > inside.left && run.left < inside.right) {
                found = {std::min(found.left, run.left), std::min(found.top, y),
                         std::max(found.right, run.right), y + 1};
            }
        }
    }
    // Runs are made of whole blocks and may stick out of the area; a few clear columns can remain
    // at the sides.
    return found.isEmpty() ? PixelBox{} : found & area;
}

std::size_t Picture::bytes() const {
    return pixels_.capacity() * sizeof(Pixel) + runs_.capacity() * sizeof(Run) +
           rowEnds_.capacity() * sizeof(std::size_t);
}

Bitmap Picture::cut(const PixelBox& area) const {
    Bitmap bitmap(area.width(), area.height());
    const PixelBox inside = area & box_;
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (const Run& run : runs(y)) {
            const int left = std::max(run.left, inside.left);
            if (const int count = std::min(run.right, inside.right) - left; count > 0) {
                std::copy_n(pixels(run, left), count, bitmap.row(y - area.top) + (left - area.left));
            }
        }
    }
    return bitmap;
}

Texture::Texture(const Picture& picture, const PixelBox& frame, int shrink) {
    const PixelBox visible = picture.visibleWithin(frame);
    if (visible.isEmpty()) {
        // The bitmap stays 0 wide, which the layers take as nothing to show.
        return;
    }
    Bitmap content = picture.cut(visible);
    if (shrink > 1) {
        // Rounded up so that something remains: 5 columns shrunk 8 times give 1.
        content = content.resized((visible.width() + shrink - 1) / shrink,
                                  (visible.height() + shrink - 1) / shrink);
    }
    bitmap = Bitmap(content.width() + 2 * border, content.height() + 2 * border);
    for (int y = 0; y < content.height(); ++y) {
        std::copy_n(content.row(y), content.width(), bitmap.row(y + border) + border);
    }
    const Affine toContent{.tx = -border, .ty = -border};
    // The true ratio rather than `shrink`: 10 columns shrunk 4 times give 3, each standing for
    // 3.33.
    const Affine toPixels{.a = static_cast<double>(visible.width()) / content.width(),
                          .d = static_cast<double>(visible.height()) / content.height(),
                          .tx = static_cast<double>(visible.left - frame.left),
                          .ty = static_cast<double>(visible.top - frame.top)};
    toFrame = Affine{.a = 1.0 / frame.width(), .d = 1.0 / frame.height()} * toPixels * toContent;
}

} // namespace vellmoor
