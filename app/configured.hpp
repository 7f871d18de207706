#pragma once

#include "core/build_settings.hpp"

// What CMake was told when this build was configured (see cmake/BuildSettings.cmake).

namespace vellmoor {

[[nodiscard]] std::string configuredVersion();
[[nodiscard]] BuildSettings configuredSettings();

} // namespace vellmoor
