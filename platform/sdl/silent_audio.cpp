/*
 * Reads a sound's length once for each name and remembers failures too, so later calls neither
 * open nor report that file again.
 */
#include "platform/sdl/silent_audio.hpp"

#include "platform/sdl/file_headers.hpp"

#include <fstream>

namespace vellmoor {

std::optional<Millis> SilentAudio::load(const std::string& file) {
    const auto [entry, isNew] = lengths_.try_emplace(file);
    if (isNew) {
        std::ifstream stream(resources_ / file, std::ios::binary);
        entry->second = readSoundLength(stream);
        if (!entry->second) {
            missing_.add(file);
        }
    }
    return entry->second;
}

} // namespace vellmoor
