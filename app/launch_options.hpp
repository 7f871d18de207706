#pragma once

#include "core/build_settings.hpp"
#include "platform/sdl/file_resources.hpp"

namespace vellmoor {

/// What a launch may choose, in a window or without one.
struct LaunchOptions {
    std::filesystem::path dataDirectory;
    Size size{1280, 720};
    /// Empty for the build's own.
    std::string serverLink;

    /// Beside the program, and the data directory for documents.
    [[nodiscard]] FileResources::Folders folders() const;
    /// Without a server link from the launch or the build, stage art comes from the folder beside the
    /// program.
    [[nodiscard]] BuildSettings buildSettings() const;
};

} // namespace vellmoor
