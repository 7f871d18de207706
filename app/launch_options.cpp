/*
 * Fills in what a launch left open: the folders follow from the program's place and the data
 * directory, the server link from the first source that is not empty.
 */
#include "app/launch_options.hpp"

#include "app/configured.hpp"
#include "platform/sdl/system.hpp"
#include "platform/services/links.hpp"

namespace vellmoor {
namespace {

std::string fileAddress(const std::filesystem::path& path) {
    std::string address = "file://";
    for (const std::filesystem::path& part : path.relative_path()) {
        // Encoded part by part, so that the slashes between them stay slashes.
        address += '/' + percentEncode(part.string());
    }
    return address;
}

} // namespace

FileResources::Folders LaunchOptions::folders() const {
    return {.resources = programFolder(), .fonts = programFolder() / "fonts", .documents = dataDirectory};
}

BuildSettings LaunchOptions::buildSettings() const {
    BuildSettings settings = configuredSettings();
    std::string& link = settings.serverLink;
    if (!serverLink.empty()) {
        link = serverLink;
    } else if (link.empty()) {
        link = fileAddress(programFolder() / "stage-art");
    }
    // Drops trailing slashes: "art//" becomes "art". With slashes alone, npos + 1 wraps to 0 and
    // the link becomes empty.
    link.erase(link.find_last_not_of('/') + 1);
    return settings;
}

} // namespace vellmoor
