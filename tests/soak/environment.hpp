#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace vellmoor {

/// A number from the environment, by which the short runs of these tests become long ones.
[[nodiscard]] inline std::int64_t numberFromEnvironment(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoll(text) : fallback;
}

} // namespace vellmoor
