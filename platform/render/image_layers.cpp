/*
 * Places images on the screen as layers that paint one row at a time. The constructors work out
 * `box` and, for textures, the way back from the screen to the bitmap; `paint` then walks the
 * columns and fetches what lands there. Pictures copy or blend their runs directly, while textures
 * go through `sample`, in fixed-point steps along the row or, in perspective, with a division per
 * pixel. If a transform has no inverse or a texture is empty, `box` stays empty and `compose`
 * passes the layer over.
 */
#include "platform/render/image_layers.hpp"

#include "platform/render/pixel_ops.hpp"

#include <cmath>

namespace vellmoor {
namespace {

class PictureLayer final : public Layer {
public:
    PictureLayer(const Picture& picture, int x, int y, Weight opacity)
        : picture_(picture), x_(x), y_(y), opacity_(opacity) {
        // `runs` takes rows of the picture without checking them, so `paint` and `cover` rely on
        // being called for rows within this box.
        box = picture.visible().movedBy(x, y);
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        for (const Picture::Run& run : picture_.runs(y - y_)) {
            const int start = std::max(left, run.left + x_);
            const int count = std::min(right, run.right + x_) - start;
            if (count <= 0) {
                continue;
            }
            const Pixel* source = picture_.pixels(run, start - x_);
            if (run.isOpaque && opacity_ == fullWeight) {
                std::copy_n(source, count, row + start);
            } else {
                blendRow(row + start, source, count, opacity_);
            }
        }
    }

    void cover(RowCover& cover, int y) const override {
        if (opacity_ < fullWeight) {
            return;
        }
        for (const Picture::Run& run : picture_.runs(y - y_)) {
            if (run.isOpaque) {
                // Cut to `box`, since `compose` paints nothing beyond it: if the box is narrowed,
                // columns outside must not count as hidden.
                cover.add(std::max(box.left, run.left + x_), std::min(box.right, run.right + x_));
            }
        }
    }

private:
    const Picture& picture_;
    int x_;
    int y_;
    Weight opacity_;
};

/// Positions in a texture are fixed-point numbers with this many bits of fraction.
constexpr int fractionBits = 16;

// Goes through a signed integer because converting a negative double straight to an unsigned type
// is undefined. -0.25 becomes 2^32 - 16384; added to 1.0, which is 65536, it leaves 49152, or
// 0.75.
std::uint32_t toFixed(double value) {
    // Negative steps wrap round, and so do their sums.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(value * (1 << fractionBits)));
}

/// The bitmap at four positions, each interpolated between the four pixels around it.
Quad sample(const Bitmap& bitmap, Quad u, Quad v) {
    // Besides the pixel at the whole part of a position, its right, lower and diagonal neighbours
    // are read, so positions must stay short of the last column and row.
    const int stride = bitmap.width();
    const auto at = [&](int i) {
        return bitmap.row(static_cast<int>(v[i] >> fractionBits)) + (u[i] >> fractionBits);
    };
    const std::array<const Pixel*, quadSize> origins{at(0), at(1), at(2), at(3)};
    const auto gather = [&](int offset) {
        return Quad{origins[0][offset], origins[1][offset], origins[2][offset], origins[3][offset]};
    };
    const auto mix = [](Quad from, Quad to, Quad position) {
        // The top 8 bits of the fraction: 1.5 is 0x18000, which gives 128.
        const Quad weight = position >> (fractionBits - 8) & 0xff;
        return QuadSum().add(from, fullWeight - weight).add(to, weight).total();
    };
    return mix(mix(gather(0), gather(1), u), mix(gather(stride), gather(stride + 1), u), v);
}

/// Where sampling may go: half a pixel of the border is left over for rounding.
Rect sampledArea(const Bitmap& bitmap) {
    // A texture with 10 columns of content is 14 wide, so positions run from 0.5 to 12.5. The
    // content's centres lie at 2 to 11 and have faded out by 1 and 12, so nothing visible is lost.
    return {0.5, 0.5, bitmap.width() - 2.0, bitmap.height() - 2.0};
}

/// From positions in a bitmap to sampling positions, which count from the first pixel's centre.
constexpr Affine toSamples{.tx = -0.5, .ty = -0.5};

/// Narrows the columns to those where `start + step * column` lies from `low` to `high`.
void narrow(double& first, double& last, double start, double step, double low, double high) {
    // With start 10, step -2 and limits 0.5 and 8.5, the bounds are 4.75 and 0.75, which leaves
    // columns 1 to 4. A negative step swaps the bounds, hence the min and max.
    if (step != 0) {
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        first = std::max(first, std::min(atLow, atHigh));
        last = std::min(last, std::max(atLow, atHigh));
    } else if (start < low || start > high) {
        last = first - 1;
    }
}

class WarpedLayer final : public Layer {
public:
    WarpedLayer(const Bitmap& bitmap, const Affine& toScreen, Weight opacity)
        : bitmap_(bitmap), opacity_(opacity) {
        const std::optional<Affine> fromScreen = toScreen.inverse();
        if (fromScreen && bitmap.width() > 0) {
            toSamples_ = toSamples * *fromScreen;
            const double width = bitmap.width();
            const double height = bitmap.height();
            box = PixelBox::around({toScreen.apply({0, 0}), toScreen.apply({width, 0}),
                                    toScreen.apply({0, height}), toScreen.apply({width, height})});
        }
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        // The position for column 0. As `a` and `b` are how far u and v move per column, the
        // limits can be solved for the column once instead of being tested at each pixel.
        const Point origin = toSamples_.apply({0.5, y + 0.5});
        const Rect area = sampledArea(bitmap_);
        double first = left;
        double last = right - 1;
        narrow(first, last, origin.x, toSamples_.a, area.x, area.x + area.width);
        narrow(first, last, origin.y, toSamples_.b, area.y, area.y + area.height);
        if (first <= last) {
            paintWithin(row, y, static_cast<int>(std::ceil(first)), static_cast<int>(last) + 1);
        }
    }

private:
    void paintWithin(Pixel* row, int y, int x, int end) const {
        const Point start = toSamples_.apply({x + 0.5, y + 0.5});
        // Steps are cut to 1/65536 of a pixel, so the error grows along the row, but it stays
        // below half a pixel for some 32,000 columns.
        const std::uint32_t uStep = toFixed(toSamples_.a);
        const std::uint32_t vStep = toFixed(toSamples_.b);
        Quad u = toFixed(start.x) + Quad{0, 1, 2, 3} * uStep;
        Quad v = toFixed(start.y) + Quad{0, 1, 2, 3} * vStep;
        const Quad opacities = Quad{} + opacity_;
        for (; x < end; x += quadSize, u += quadSize * uStep, v += quadSize * vStep) {
            const int count = end - x;
            if (count < quadSize) {
                // The positions past the end may lie outside the texture.
                const Quad wanted = Quad{0, 1, 2, 3} < static_cast<std::uint32_t>(count);
                // Unwanted lanes become 0, a position whose four pixels exist.
                u &= wanted;
                v &= wanted;
            }
            const Quad pixels = weighted(sample(bitmap_, u, v), opacities);
            if (count >= quadSize) {
                storeQuad(row + x, over(pixels, loadQuad(row + x)));
                continue;
            }
            // Storing all four would write past `end`, where the row may be over or a higher layer
            // may hide the columns.
            for (int i = 0; i < count; ++i) {
                row[x + i] = over(Pixel{pixels[i]}, row[x + i]);
            }
        }
    }

    const Bitmap& bitmap_;
    Affine toSamples_;
    Weight opacity_;
};

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

class DistortedLayer final : public Layer {
public:
    DistortedLayer(const Texture& texture, const std::array<Point, 4>& corners, Weight opacity)
        : bitmap_(texture.bitmap), opacity_(opacity) {
        const auto [topLeft, bottomLeft, bottomRight, topRight] = corners;
        const Point right = topRight - bottomRight;
        const Point bottom = bottomLeft - bottomRight;
        const std::optional<Affine> fromFrame = texture.toFrame.inverse();
        // With parallel sides at the bottom right, the divisions below would be by zero.
        if (cross(right, bottom) == 0 || bitmap_.width() == 0 || !fromFrame) {
            return;
        }
        // The frame's point (u, v) lands at origin + (u * across + v * down) / (1 + u * tilt.x + v * tilt.y).
        const Point skew = topLeft - topRight + bottomRight - bottomLeft;
        // The tilt that makes (1, 1) land on the bottom right corner; a parallelogram has no skew
        // and so no tilt. Corners (0, 0), (0, 4), (4, 3) and (4, 1) give (1, 0): the divisor grows
        // from 1 at the left to 2 at the right, where the side is half as tall, and the frame's
        // centre lands at (8/3, 2).
        tilt_ = {cross(skew, bottom) / cross(right, bottom), cross(right, skew) / cross(right, bottom)};
        const Point across = topRight - topLeft;
        const Point down = bottomLeft - topLeft;
        const Affine flat{across.x * (1 + tilt_.x),
                          across.y * (1 + tilt_.x),
                          down.x * (1 + tilt_.y),
                          down.y * (1 + tilt_.y),
                          topLeft.x,
                          topLeft.y};
        if (const std::optional<Affine> fromScreen = flat.inverse()) {
            fromScreen_ = *fromScreen;
            toSamples_ = toSamples * *fromFrame;
            // The corners are those of the frame, without the texture's border, so a pixel is
            // added for the softened edges.
            box = PixelBox::around({corners.begin(), corners.end()}, 1);
        }
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        const Rect area = sampledArea(bitmap_);
        for (int x = left; x < right; ++x) {
            const Point flat = fromScreen_.apply({x + 0.5, y + 0.5});
            // Equals 1 / (1 + u * tilt.x + v * tilt.y), so dividing by it undoes the perspective.
            // In the constructor's example, (8/3, 2) gives flat (1/3, 1/3), depth 2/3 and thus
            // (1/2, 1/2).
            const double depth = 1 - flat.x * tilt_.x - flat.y * tilt_.y;
            if (depth == 0) {
                continue;
            }
            if (const Point at = toSamples_.apply({flat.x / depth, flat.y / depth}); area.contains(at)) {
                // The other three lanes are 0 and read the bitmap's top-left corner.
                const Pixel pixel = sample(bitmap_, Quad{toFixed(at.x)}, Quad{toFixed(at.y)})[0];
                row[x] = over(weighted(pixel, opacity_), row[x]);
            }
        }
    }

private:
    const Bitmap& bitmap_;
    Affine fromScreen_;
    Point tilt_;
    Affine toSamples_;
    Weight opacity_;
};

} // namespace

std::unique_ptr<Layer> pictureLayer(const Picture& picture, int x, int y, double opacity) {
    return std::make_unique<PictureLayer>(picture, x, y, toWeight(opacity));
}

std::unique_ptr<Layer> warpedLayer(const Texture& texture, const Affine& frameToScreen, double opacity) {
    return std::make_unique<WarpedLayer>(texture.bitmap, frameToScreen * texture.toFrame, toWeight(opacity));
}

std::unique_ptr<Layer> distortedLayer(const Texture& texture, const std::array<Point, 4>& corners,
                                      double opacity) {
    return std::make_unique<DistortedLayer>(texture, corners, toWeight(opacity));
}

} // namespace vellmoor
