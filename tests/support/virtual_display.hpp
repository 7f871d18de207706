#pragma once

#include "tests/support/process.hpp"

#include <cstdint>

namespace vellmoor {

/// An X server of 1280 by 720 pixels without a screen (Xvfb), for running the real window.
class VirtualDisplay {
public:
    /// Throws std::runtime_error when the server does not start.
    VirtualDisplay();

    /// Sends a program to this display, and to no sound card.
    [[nodiscard]] Process::Setup setup() const;
    /// Works the mouse and the windows; the arguments are xdotool's. False when that failed.
    [[nodiscard]] bool xdotool(std::vector<std::string> arguments) const;
    /// 0xRRGGBB.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;

private:
    TempDir screen_;
    Process server_;
    std::string name_;
};

} // namespace vellmoor
