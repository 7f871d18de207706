#pragma once

#include "platform/render/bitmap.hpp"

#include <span>

namespace vellmoor {

/// An image kept as runs of visible pixels. What is transparent takes neither memory nor time, which
/// matters because most of the game's layers are full-screen canvases with little on them.
class Picture {
public:
    struct Run {
        int left;
        int right;
        std::uint32_t firstPixel;
        bool isOpaque;
    };

    explicit Picture(const Bitmap& bitmap);

    /// The whole image, transparent parts included.
    [[nodiscard]] const PixelBox& box() const { return box_; }
    /// The part of `area` that has anything visible in it.
    [[nodiscard]] PixelBox visibleWithin(const PixelBox& area) const;
    [[nodiscard]] const PixelBox& visible() const { return visible_; }
    [[nodiscard]] std::size_t bytes() const;

    /// From left to right.
    [[nodiscard]] std::span<const Run> runs(int y) const {
        return {runs_.data() + rowEnds_[y], runs_.data() + rowEnds_[y + 1]};
    }
    /// The run's pixels from column `x` on.
    [[nodiscard]] const Pixel* pixels(const Run& run, int x) const {
        return pixels_.data() + run.firstPixel + (x - run.left);
    }

    /// The pixels of `area`; what lies outside the image is transparent.
    [[nodiscard]] Bitmap cut(const PixelBox& area) const;

private:
    void addRuns(const Pixel* row, std::uint32_t& pixelCount);

    PixelBox box_;
    PixelBox visible_;
    std::vector<Run> runs_;
    std::vector<std::size_t> rowEnds_{0};
    std::vector<Pixel> pixels_;
};

/// The visible part of an image or of a sheet's frame, laid out for sampling at any point.
struct Texture {
    /// Transparent pixels all round, which smooth the edges and keep the sampling in bounds.
    static constexpr int border = 2;

    /// Takes `frame` from the picture, `shrink` times smaller.
    Texture(const Picture& picture, const PixelBox& frame, int shrink);

    [[nodiscard]] std::size_t bytes() const { return bitmap.bytes(); }

    Bitmap bitmap;
    /// From the bitmap's pixels to the frame, whose corners are (0, 0) and (1, 1).
    Affine toFrame;
};

} // namespace vellmoor
