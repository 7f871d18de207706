/*
 * Wraps a bitmap's memory in an SDL surface without copying, so SDL reads and writes the pixels in
 * place; the bitmap must outlive the surface, whose release leaves them alone.
 */
#pragma once

#include "platform/render/bitmap.hpp"
#include "platform/sdl/sdl_handle.hpp"

#include <SDL.h>

namespace vellmoor {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// A surface that shares the bitmap's pixels.
[[nodiscard]] inline Surface surfaceOver(Bitmap& bitmap, SDL_PixelFormatEnum format) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(), 32,
                                                      bitmap.width() * static_cast<int>(sizeof(Pixel)),
                                                      format));
}

} // namespace vellmoor
