#include "tests/support/virtual_display.hpp"

#include <fstream>

namespace vellmoor {
namespace {

constexpr int width = 1280;
constexpr int height = 720;

} // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(width) + 'x' + std::to_string(height) + "x24", "-fbdir", screen_.path(),
               "-nolisten", "tcp", "-noreset"}) {
    // The server picks a free display and prints its number when it is ready.
    if (!server_.runsUntilItPrints("\n")) {
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    name_ = ':' + std::to_string(std::stoi(server_.output()));
}

Process::Setup VirtualDisplay::setup() const {
    return {.environment = {"DISPLAY=" + name_, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                            // Else SDL would start a message bus, which outlives the test.
                            "DBUS_SESSION_BUS_ADDRESS=disabled:"}};
}

bool VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Process(arguments, setup()).wait() == 0;
}

std::uint32_t VirtualDisplay::pixel(int x, int y) const {
    // The pixels end the file, four bytes each.
    std::ifstream file(screen_.path() / "Xvfb_screen0", std::ios::binary);
    std::uint32_t pixel = 0;
    file.seekg(-4 * static_cast<std::streamoff>((height - y) * width - x), std::ios::end);
    file.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel & 0xffffff;
}

} // namespace vellmoor
