#pragma once

#include "platform/engine/resources.hpp"
#include "platform/sdl/missing_files.hpp"

#include <filesystem>
#include <memory>

namespace vellmoor {

/// The sound card, or silence where there is none. Every sound below `resources`/assets is decoded in the
/// background from now on, so that none holds the game up when it first plays.
[[nodiscard]] std::unique_ptr<AudioOutput> openSoundCard(const std::filesystem::path& resources,
                                                         MissingFiles& missing);

} // namespace vellmoor
