#include "platform/sdl/system.hpp"

#include <SDL.h>

#include <memory>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void tuneHeap() {
#ifdef __GLIBC__
    // By default each decoding thread hoards a heap of its own, and large blocks go back to the system at
    // once; getting fresh pages again can take longer than the decoding.
    constexpr int largestReusedBlock = 32 << 20;
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, largestReusedBlock);
    ::mallopt(M_TRIM_THRESHOLD, 2 * largestReusedBlock);
#endif
}

std::string platformName() {
    return SDL_GetPlatform();
}

bool openInSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace vellmoor
