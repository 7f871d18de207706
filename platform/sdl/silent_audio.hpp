#pragma once

#include "platform/engine/resources.hpp"
#include "platform/sdl/missing_files.hpp"

#include <filesystem>
#include <map>

namespace vellmoor {

/// Knows how long each sound is, and plays none of them.
class SilentAudio : public AudioOutput {
public:
    /// `resources` holds `assets`.
    SilentAudio(std::filesystem::path resources, MissingFiles& missing)
        : resources_(std::move(resources)), missing_(missing) {}

    std::optional<Millis> load(const std::string& file) override;
    void play(const std::string& /*file*/, int /*channel*/, int /*loops*/) override {}
    void stop(int /*channel*/) override {}
    void setVolume(int /*channel*/, double /*volume*/) override {}

private:
    std::filesystem::path resources_;
    MissingFiles& missing_;
    std::map<std::string, std::optional<Millis>> lengths_;
};

} // namespace vellmoor
