#pragma once

#include "tools/art/kit/geometry.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace vellmoor::art {

struct Picture;

/// One pixel, not premultiplied.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

/// Pixels, row by row from the top left.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// Both throw if the markup is not SVG.
[[nodiscard]] Raster render(const Picture& picture);
/// What SVG elements cover.
[[nodiscard]] Box measure(const std::string& markup);

} // namespace vellmoor::art
