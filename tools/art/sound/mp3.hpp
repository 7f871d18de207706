#pragma once

#include "tools/art/sound/synth.hpp"

#include <filesystem>

namespace vellmoor::art {

/// Writes an MP3 that decodes to exactly as many samples as `sound` has, with no lead-in. The end of one
/// that `loops` runs smoothly into its start. Throws std::runtime_error on failure.
void writeMp3(const std::filesystem::path& file, const Samples& sound, bool loops);

} // namespace vellmoor::art
