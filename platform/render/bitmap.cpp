#include "platform/render/bitmap.hpp"

#include "platform/render/pixel_ops.hpp"

#include <cmath>
#include <span>

namespace vellmoor {
namespace {

/// Far beyond any screen, yet safe to add and subtract.
constexpr double farthestPixel = 1 << 20;

/// For each pixel along one side of a resized bitmap, the pixels of the original that it is made of.
class Filter {
public:
    struct Tap {
        int source;
        Weight weight;
    };

    Filter(int from, int to) {
        const double step = static_cast<double>(from) / to;
        // A window one pixel wide interpolates linearly; a wider one averages.
        const double window = std::max(1.0, step);
        for (int i = 0; i < to; ++i) {
            const double start = (i + 0.5) * step - window / 2;
            // Rounding the running total makes the weights add up exactly, so opaque stays opaque.
            Weight given = 0;
            for (int source = static_cast<int>(std::floor(start)); given < fullWeight; ++source) {
                const Weight total = toWeight((source + 1 - start) / window);
                taps_.push_back({std::clamp(source, 0, from - 1), total - given});
                given = total;
            }
            ends_.push_back(taps_.size());
        }
    }

    [[nodiscard]] std::span<const Tap> operator[](int i) const {
        return {taps_.data() + ends_[i], taps_.data() + ends_[i + 1]};
    }

private:
    std::vector<Tap> taps_;
    std::vector<std::size_t> ends_{0};
};

/// Resizes the height alone and writes rows as columns; doing so twice resizes both ways.
Bitmap resizedAndTransposed(const Bitmap& source, int height) {
    // Columns are written in strips, which stay in the processor's cache.
    constexpr int stripHeight = 16;
    const Filter filter(source.height(), height);
    Bitmap result(height, source.width());
    for (int strip = 0; strip < height; strip += stripHeight) {
        for (int x = 0; x < source.width(); x += quadSize) {
            const int count = std::min(quadSize, source.width() - x);
            for (int y = strip; y < std::min(height, strip + stripHeight); ++y) {
                QuadSum sum;
                for (const auto [row, weight] : filter[y]) {
                    Quad pixels{};
                    if (count == quadSize) {
                        pixels = loadQuad(source.row(row) + x);
                    } else {
                        std::memcpy(&pixels, source.row(row) + x, count * sizeof(Pixel));
                    }
                    sum.add(pixels, Quad{} + weight);
                }
                const Quad total = sum.total();
                for (int i = 0; i < count; ++i) {
                    result.row(x + i)[y] = total[i];
                }
            }
        }
    }
    return result;
}

} // namespace

Pixel toPixel(RgbaColor color) {
    const double alpha = std::clamp(color.alpha, 0.0, 1.0);
    const auto channel = [alpha](double value) {
        return static_cast<Pixel>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
    };
    return channel(1) << 24 | channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
}

PixelBox PixelBox::around(const std::vector<Point>& points, double margin) {
    Point low{farthestPixel, farthestPixel};
    Point high{-farthestPixel, -farthestPixel};
    for (const Point point : points) {
        low = {std::min(low.x, point.x - margin), std::min(low.y, point.y - margin)};
        high = {std::max(high.x, point.x + margin), std::max(high.y, point.y + margin)};
    }
    const auto down = [](double value) {
        return static_cast<int>(std::floor(std::max(value, -farthestPixel)));
    };
    const auto up = [](double value) { return static_cast<int>(std::ceil(std::min(value, farthestPixel))); };
    return {down(low.x), down(low.y), up(high.x), up(high.y)};
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        if (const Pixel alpha = pixel >> 24; alpha != 0xff) {
            pixel = alpha == 0 ? 0 : weighted(pixel | 0xff000000, alpha + 1);
        }
    }
}

Bitmap Bitmap::resized(int width, int height) const {
    return resizedAndTransposed(resizedAndTransposed(*this, height), width);
}

} // namespace vellmoor
