#pragma once

#include "platform/render/layer.hpp"

// The layers that show shapes of one colour, with smooth edges.

namespace vellmoor {

/// A rectangle with rounded corners, or with a radius of half its sides a circle. Both are given in units
/// that `toScreen` turns into pixels.
[[nodiscard]] std::unique_ptr<Layer> plateLayer(const Rect& rect, double cornerRadius, const Affine& toScreen,
                                                Pixel color);

/// A polyline with round joints and ends, given in pixels.
[[nodiscard]] std::unique_ptr<Layer> lineLayer(std::vector<Point> points, double strokeWidth, Pixel color);

} // namespace vellmoor
