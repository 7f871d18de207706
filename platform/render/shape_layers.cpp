/*
 * Paints plates and polylines row by row. For a pixel's centre, both layers work out the distance
 * to the shape's edge in pixels, turn it into a weight with `coverage` and lay the weighted colour
 * over the row. A plate measures in its own units through the inverse transform, while a line is
 * already in pixels. Each constructor sets the `box` that bounds the painting.
 */
#include "platform/render/shape_layers.hpp"

#include "platform/render/pixel_ops.hpp"

#include <cmath>

namespace vellmoor {
namespace {

double length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// How much of a pixel a shape covers whose edge is this many pixels short of the pixel's centre.
Weight coverage(double distance) {
    // An edge through the centre gives 128 of 256; half a pixel inside gives full weight, half a
    // pixel outside none.
    return toWeight(0.5 - distance);
}

class PlateLayer final : public Layer {
public:
    PlateLayer(const Rect& rect, double cornerRadius, const Affine& toScreen, Pixel color)
        : scale_{length({toScreen.a, toScreen.b}), length({toScreen.c, toScreen.d})},
          radius_(std::min({cornerRadius, rect.width / 2, rect.height / 2})), core_{rect.width / 2 - radius_,
                                                                                    rect.height / 2 -
                                                                                        radius_},
          color_(color) {
        // Puts the origin at the rectangle's centre, so that `distance` can treat all four
        // quarters alike through absolute values.
        const Affine centred = toScreen * Affine{.tx = rect.center().x, .ty = rect.center().y};
        if (const std::optional<Affine> fromScreen = centred.inverse()) {
            fromScreen_ = *fromScreen;
            const double x = rect.width / 2;
            const double y = rect.height / 2;
            box = PixelBox::around({centred.apply({-x, -y}), centred.apply({x, -y}), centred.apply({x, y}),
                                    centred.apply({-x, y})});
        }
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        // The shape is convex: between its two edges, a row is solid.
        const auto paintEdge = [&](int x) {
            const Weight weight = coverage(distance({x + 0.5, y + 0.5}));
            if (weight < fullWeight) {
                row[x] = over(weighted(color_, weight), row[x]);
            }
            return weight < fullWeight;
        };
        // Paints from the left up to the first fully covered pixel, which is left for `fillRow`.
        // If the row has none, this loop uses up the whole range and nothing remains to fill.
        while (left < right && paintEdge(left)) {
            ++left;
        }
        while (left < right && paintEdge(right - 1)) {
            --right;
        }
        fillRow(row + left, color_, right - left);
    }

private:
    /// In pixels; negative inside.
    [[nodiscard]] double distance(Point pixel) const {
        // For 100 by 40 with radius 10 at scale 1, `core_` is (40, 10). The local point (48, 16)
        // is (8, 6) beyond it, 10 away, and so exactly on the rounded edge. At (30, 18) the
        // straight side decides, with -2.
        const Point local = fromScreen_.apply(pixel);
        const Point out{std::abs(local.x) - core_.x, std::abs(local.y) - core_.y};
        if (out.x > 0 && out.y > 0) {
            return (length(out) - radius_) * std::min(scale_.x, scale_.y);
        }
        return std::max((out.x - radius_) * scale_.x, (out.y - radius_) * scale_.y);
    }

    Point scale_;
    // Must stay declared before `core_`, whose initial value is computed from it.
    double radius_;
    /// Half the sides, without the corners.
    Point core_;
    Pixel color_;
    Affine fromScreen_;
};

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    // The clamp makes the ends round: from (0, 0) to (10, 0), the point (13, 4) has share 1.3, cut
    // to 1, and distance 5. Two equal points give share 0, the distance to that point.
    const double share =
        squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0) : 0;
    return length({offset.x - along.x * share, offset.y - along.y * share});
}

class LineLayer final : public Layer {
public:
    LineLayer(std::vector<Point> points, double strokeWidth, Pixel color)
        : points_(std::move(points)), radius_(strokeWidth / 2), color_(color) {
        box = PixelBox::around(points_, reach());
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        // A segment goes by the index of its end point, so counting starts at 1 and a single point
        // paints nothing.
        for (std::size_t segment = 1; segment < points_.size(); ++segment) {
            const PixelBox near = nearRow(segment, y + 0.5) & PixelBox{left, y, right, y + 1};
            for (int x = near.left; x < near.right && !near.isEmpty(); ++x) {
                // Only the nearest segment paints a pixel, or a translucent line would darken at its joints.
                if (const auto [nearest, distance] = nearestSegment({x + 0.5, y + 0.5}); nearest == segment) {
                    row[x] = over(weighted(color_, coverage(distance - radius_)), row[x]);
                }
            }
        }
    }

private:
    // Half a pixel beyond the radius, where `coverage` falls to 0.
    [[nodiscard]] double reach() const { return radius_ + 0.5; }

    /// Holds every pixel at height `y` that the segment ending at this point may touch.
    [[nodiscard]] PixelBox nearRow(std::size_t segment, double y) const {
        const Point from = points_[segment - 1];
        const Point along = points_[segment] - from;
        // Cuts the segment to the heights within reach of the row; a level one is kept whole. From
        // (0, 0) to (100, 100) with reach 2.5 at height 50.5, the part from 48 to 53 remains, so a
        // long slanted line tests few pixels per row.
        const auto atHeight = [&](double height, double ifLevel) {
            const double share = along.y == 0 ? ifLevel : std::clamp((height - from.y) / along.y, 0.0, 1.0);
            return from + Point{along.x * share, along.y * share};
        };
        return PixelBox::around({atHeight(y - reach(), 0), atHeight(y + reach(), 1)}, reach());
    }

    [[nodiscard]] std::pair<std::size_t, double> nearestSegment(Point pixel) const {
        // Index 0 stands for no segment, so pixels out of reach stay unpainted. On a tie the
        // earlier segment wins, and one alone paints the pixel.
        std::pair<std::size_t, double> nearest{0, reach()};
        for (std::size_t segment = 1; segment < points_.size(); ++segment) {
            const double distance = distanceToSegment(pixel, points_[segment - 1], points_[segment]);
            if (distance < nearest.second) {
                nearest = {segment, distance};
            }
        }
        return nearest;
    }

    std::vector<Point> points_;
    double radius_;
    Pixel color_;
};

} // namespace

std::unique_ptr<Layer> plateLayer(const Rect& rect, double cornerRadius, const Affine& toScreen,
                                  Pixel color) {
    return std::make_unique<PlateLayer>(rect, cornerRadius, toScreen, color);
}

std::unique_ptr<Layer> lineLayer(std::vector<Point> points, double strokeWidth, Pixel color) {
    return std::make_unique<LineLayer>(std::move(points), strokeWidth, color);
}

} // namespace vellmoor
