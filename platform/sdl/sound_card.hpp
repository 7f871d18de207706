#pragma once

#include "platform/sdl/silent_audio.hpp"

#include <memory>

namespace vellmoor {

/// The sound card, or silence where there is none. Every sound below `resources`/assets is decoded in the
/// background from now on, so that none holds the game up when it first plays.
[[nodiscard]] std::unique_ptr<AudioOutput> openSoundCard(const std::filesystem::path& resources,
                                                         MissingFiles& missing);

} // namespace vellmoor
