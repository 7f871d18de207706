#pragma once

#include "platform/engine/engine.hpp"
#include "platform/render/renderer.hpp"

namespace vellmoor {

/// The game's window: it shows what the renderer draws, and turns the mouse and fingers into touches.
/// The engine's viewable area never changes, so a window of another shape gets black bars.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window(const std::string& title, Size size, bool isFullscreen);
    ~Window();

    [[nodiscard]] Size size() const;

    /// Until the window is closed: steps the engine 30 times a second, draws it and sleeps in between.
    void run(Engine& engine, Renderer& renderer);

private:
    class Display;

    void handleEvents(Engine& engine);

    std::unique_ptr<Display> display_;
    bool isOpen_ = true;
};

} // namespace vellmoor
