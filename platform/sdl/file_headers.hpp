#pragma once

#include "platform/engine/frame_clock.hpp"
#include "platform/engine/geometry.hpp"

#include <istream>
#include <string_view>

// What the game's logic needs to know of a picture or a sound, read without decoding it.

namespace vellmoor {

/// The size of a PNG or JPEG image; nothing for anything else, or for a size that no screen could want.
[[nodiscard]] std::optional<Size> readImageSize(std::istream& file);

/// Whether a PNG or JPEG file runs to its end marker. The decoders accept some files that do not: they pad a
/// cut-off JPEG with grey, and never read a PNG's last chunk.
[[nodiscard]] bool hasImageEnd(std::string_view bytes);

/// The length of an MP3 sound; nothing for anything else.
[[nodiscard]] std::optional<Millis> readSoundLength(std::istream& file);

} // namespace vellmoor
