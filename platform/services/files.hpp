#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. What is written is on the disk when the call returns; every failure throws std::system_error.

namespace vellmoor {

[[nodiscard]] std::string readWholeFile(const std::filesystem::path& path);

/// Fails if the file exists.
void writeNewFile(const std::filesystem::path& path, std::string_view content);

/// Writes `temporary` and renames it, so that `path` never holds a part of the content.
void replaceFile(const std::filesystem::path& path, std::string_view content,
                 const std::filesystem::path& temporary);

} // namespace vellmoor
