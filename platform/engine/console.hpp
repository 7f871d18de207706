/*
 * Formats log messages and hands each finished text to the one function given at construction.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace vellmoor {

/// Where the game's log lines go.
class Console {
public:
    using Sink = std::function<void(const std::string& line)>;

    explicit Console(Sink sink) : sink_(std::move(sink)) {}

    template <typename... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) const {
        // Adds no line break; the sink must separate the lines.
        sink_(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Sink sink_;
};

} // namespace vellmoor
