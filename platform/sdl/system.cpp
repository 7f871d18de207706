#include "platform/sdl/system.hpp"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace vellmoor {
namespace {

std::filesystem::path takeFolder(char* text, const std::string& problem) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    if (!owned) {
        throw std::runtime_error(problem + ": " + SDL_GetError());
    }
    // SDL ends a folder's name with a separator.
    return std::filesystem::path(owned.get()).parent_path();
}

} // namespace

std::filesystem::path programFolder() {
    return takeFolder(SDL_GetBasePath(), "cannot find the game's folder");
}

std::filesystem::path userDataFolder() {
    return takeFolder(SDL_GetPrefPath("", "vellmoor"), "cannot make a data folder");
}

std::string platformName() {
    return SDL_GetPlatform();
}

bool openInSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace vellmoor
