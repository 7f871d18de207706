#pragma once

#include "platform/engine/geometry.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vellmoor {

/// 0xAARRGGBB, the colours already multiplied by alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

[[nodiscard]] Pixel toPixel(RgbaColor color);

/// Whole pixels from (left, top) up to, but not including, (right, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The smallest box that holds all the points, and `margin` around them.
    [[nodiscard]] static PixelBox around(const std::vector<Point>& points, double margin = 0);

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] bool isEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] PixelBox movedBy(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    [[nodiscard]] PixelBox operator&(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A rectangle of pixels, transparent at first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
    [[nodiscard]] Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    [[nodiscard]] const Pixel* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }

    /// Turns plain colours, as image files hold them, into proper pixels.
    void premultiply();
    /// A copy in another size: averaged by area where it shrinks, interpolated where it grows.
    [[nodiscard]] Bitmap resized(int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace vellmoor
