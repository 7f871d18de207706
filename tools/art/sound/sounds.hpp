#pragma once

#include <filesystem>

namespace vellmoor::art {

/// Writes every sound of the game to root/assets/sound, the same bytes each time.
void makeSounds(const std::filesystem::path& root);

} // namespace vellmoor::art
