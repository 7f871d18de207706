#pragma once

#include <filesystem>
#include <string>

namespace vellmoor {

// Both throw std::runtime_error when the system cannot tell.
/// The folder of the running program, which also holds `assets`, `fonts` and `stage-art`.
[[nodiscard]] std::filesystem::path programFolder();
/// The game's own folder among the user's data; it is created if need be.
[[nodiscard]] std::filesystem::path userDataFolder();

/// Makes the heap reuse the large blocks that decoding an image needs for a moment. Call it before any
/// thread starts.
void tuneHeap();

/// Such as "Linux" or "Android".
[[nodiscard]] std::string platformName();

/// Hands an address to the system's browser or mail program; false when that failed.
bool openInSystem(const std::string& url);

} // namespace vellmoor
