#pragma once

#include "tools/art/output/raster.hpp"

#include <string>

namespace vellmoor::art {

// Both return the bytes of the file.

/// With a dithered palette, which is about a third of the size, unless 256 colours would show.
[[nodiscard]] std::string encodePng(const Raster& raster);
[[nodiscard]] std::string encodeJpeg(const Raster& raster);

} // namespace vellmoor::art
