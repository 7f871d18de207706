#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vellmoor {

/// From an image's role to its bare file name, which is the same on the server and in the documents
/// directory.
using ServerImageList = std::map<std::string, std::string>;

/// The downloadable stage art.
namespace ServerImage {

/// Every board's paytable has this many pictures, downloaded or packaged.
inline constexpr int paytablePageCount = 3;

/// Empty for a board whose art is packaged.
[[nodiscard]] const ServerImageList& of(std::string_view boardName);

} // namespace ServerImage

} // namespace vellmoor
