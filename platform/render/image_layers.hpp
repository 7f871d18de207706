#pragma once

#include "platform/render/layer.hpp"
#include "platform/render/picture.hpp"

#include <array>

// The layers that show images. Each refers to its picture or texture, which must outlive it.

namespace vellmoor {

/// A picture as it is, pixel for pixel, with its top-left corner at (x, y). The cheapest layer by far.
[[nodiscard]] std::unique_ptr<Layer> pictureLayer(const Picture& picture, int x, int y, double opacity);

/// A texture scaled, turned or flipped; `frameToScreen` places the unit square of its frame.
[[nodiscard]] std::unique_ptr<Layer> warpedLayer(const Texture& texture, const Affine& frameToScreen,
                                                 double opacity);

/// A texture in perspective, with its frame's corners at top left, bottom left, bottom right and top right.
[[nodiscard]] std::unique_ptr<Layer> distortedLayer(const Texture& texture,
                                                    const std::array<Point, 4>& corners, double opacity);

} // namespace vellmoor
