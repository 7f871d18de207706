#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

/// Loads `key=value` files into a tree of values that the caller owns:
///
///     board#name="Vellmoor"
///     board#pays={80,40,25}
///     version=3
///
/// Every failure throws std::runtime_error and leaves the tree as it was.
namespace vellmoor::UtilityIO {

struct Entry {
    std::vector<std::string> path; ///< one to four names
    nlohmann::json value;
};

/// `fileName` is relative to `resources` and cannot leave it.
void readFile(const std::filesystem::path& resources, const std::filesystem::path& fileName,
              nlohmann::json& tree);
/// Blank lines are skipped.
[[nodiscard]] std::vector<Entry> parse(std::string_view text);
void loadObject(const std::vector<Entry>& entries, nlohmann::json& tree);

[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
/// Cuts at the first separator only.
[[nodiscard]] std::vector<std::string> splitSingle(std::string_view text, char separator);

} // namespace vellmoor::UtilityIO
