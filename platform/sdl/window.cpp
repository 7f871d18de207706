/*
 * Runs the main loop on the caller's thread: each round takes in SDL's events, steps the engine as
 * often as the elapsed time asks for, draws once and sleeps until the next step. A picture goes
 * from the renderer into a canvas in memory, then into a texture, which is stretched over its
 * letterboxed place in the window. Touches take the way back through the same `letterbox`, so a
 * press lands on what is drawn there. Drawing counts in pixels, but events count in the units of
 * the mouse.
 */
#include "platform/sdl/window.hpp"

#include "platform/engine/frame_pacer.hpp"
#include "platform/sdl/sdl_handle.hpp"

#include <SDL.h>

#include <cmath>
#include <thread>

namespace vellmoor {
namespace {

/// Twice the art's own width. A wider window is filled by the graphics card, from a canvas of this width.
constexpr int widestCanvas = 2560;
constexpr Size smallestWindow{320, 180};
/// Fingers have ids of their own, none of them negative.
constexpr TouchId mouseId = -1;

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL's video system running.
class Video {
public:
    Video() {
        // Otherwise SDL would also report a finger as a mouse and a mouse as a finger, and one
        // press would reach the engine twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus counts as a press too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_GetPlatform() == std::string_view("Linux")) {
            // Left to itself, SDL would settle for a window that nobody can see.
            const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
            // SDL tries the drivers in this order. At the lowest priority, a driver chosen in the
            // environment still wins.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11,kmsdrm",
                                    SDL_HINT_DEFAULT);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail("no display to open a window on");
        }
        SDL_GetDesktopDisplayMode(0, &desktop);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// X11 takes finished pixels directly. That starts faster than OpenGL, and is many times quicker
    /// without a graphics card; it is slow only at stretching.
    [[nodiscard]] bool suitsPlainCopy() const {
        // Up to this width even a full-screen canvas is copied pixel for pixel; a wider desktop
        // would need the stretching.
        return SDL_GetCurrentVideoDriver() == std::string_view("x11") && desktop.w <= widestCanvas;
    }

    SDL_DisplayMode desktop{};
};

/// The largest place of the viewable area's shape in the middle of `room`.
Rect letterbox(Size room, const Rect& viewable) {
    // The smaller ratio makes both sides fit. A viewable area of 1280 by 720 in a room of 1000 by
    // 800 has a scale of 0.78125, so it becomes 1000 by 563 and starts at (0, 118). Whole numbers
    // let the canvas match the window's pixels.
    const double scale = std::min(room.width / viewable.width, room.height / viewable.height);
    const Size fitted{std::round(viewable.width * scale), std::round(viewable.height * scale)};
    return {std::floor((room.width - fitted.width) / 2), std::floor((room.height - fitted.height) / 2),
            fitted.width, fitted.height};
}

} // namespace

/// SDL's window, and the road of a canvas onto it.
class Window::Display {
public:
    Display(const std::string& title, Size size, bool isFullscreen) {
        if (isFullscreen) {
            // From the start, since a window manager resizes a window only later, and there may be none.
            size = {static_cast<double>(video_.desktop.w), static_cast<double>(video_.desktop.h)};
        }
        const bool copiesPlainly = video_.suitsPlainCopy();
        if (copiesPlainly) {
            // Has to come before the renderer is made: the software renderer shows its pixels
            // through the window's surface, which SDL could otherwise send through the graphics
            // card.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = decltype(window_)(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                     SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                                     static_cast<int>(size.height), flags));
        if (!window_) {
            fail("cannot open a window");
        }
        SDL_SetWindowMinimumSize(window_.get(), smallestWindow.width, smallestWindow.height);
        // Vertical sync is not asked for; `run` keeps the pace by sleeping.
        output_ = decltype(output_)(
            SDL_CreateRenderer(window_.get(), -1, copiesPlainly ? SDL_RENDERER_SOFTWARE : 0));
        if (!output_) {
            fail("cannot draw in the window");
        }
    }

    /// In the units of the mouse, which are several pixels each on a high-density screen.
    [[nodiscard]] Size size() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    void show(const Engine& engine, Renderer& renderer) {
        int width = 0;
        int height = 0;
        // In pixels, unlike `size`, so the picture is sharp on a high-density screen.
        SDL_GetRendererOutputSize(output_.get(), &width, &height);
        const Rect place =
            letterbox({static_cast<double>(width), static_cast<double>(height)}, engine.screen.viewable);
        // There is nothing to draw on, but `run` goes on stepping the engine.
        if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0 || place.width < 1 ||
            place.height < 1) {
            return;
        }
        // A place of 3840 by 2160 gets a canvas of 2560 by 1440, which SDL_RenderCopy stretches
        // back. A place up to 2560 wide keeps its size.
        const double shrink = std::min(1.0, widestCanvas / place.width);
        fitCanvas(static_cast<int>(std::lround(place.width * shrink)),
                  static_cast<int>(std::lround(place.height * shrink)));
        renderer.draw(engine.display(), engine.screen.viewable, canvas_);

        SDL_UpdateTexture(texture_.get(), nullptr, canvas_.row(0),
                          canvas_.width() * static_cast<int>(sizeof(Pixel)));
        // What the last frame left in the back buffer is undefined after SDL_RenderPresent, so the
        // bars are cleared anew each time. Without bars the picture covers everything.
        if (place.width < width || place.height < height) {
            SDL_RenderClear(output_.get());
        }
        const SDL_Rect target{static_cast<int>(place.x), static_cast<int>(place.y),
                              static_cast<int>(place.width), static_cast<int>(place.height)};
        SDL_RenderCopy(output_.get(), texture_.get(), nullptr, &target);
        SDL_RenderPresent(output_.get());
    }

private:
    // Canvas and texture are replaced together, since `show` updates the whole texture from the
    // canvas and relies on equal sizes.
    void fitCanvas(int width, int height) {
        if (canvas_.width() != width || canvas_.height() != height) {
            canvas_ = Bitmap(width, height);
            texture_ = decltype(texture_)(SDL_CreateTexture(output_.get(), SDL_PIXELFORMAT_RGB888,
                                                            SDL_TEXTUREACCESS_STREAMING, width, height));
        }
    }

    // Members are destroyed from the last to the first: the texture before its renderer, then the
    // window, and the video system after all of them.
    Video video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> output_;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> texture_;
    Bitmap canvas_;
};

Window::Window(const std::string& title, Size size, bool isFullscreen)
    : display_(std::make_unique<Display>(title, size, isFullscreen)) {}

// Defined here because `Display` is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
Window::~Window() = default;

Size Window::size() const {
    return display_->size();
}

void Window::run(Engine& engine, Renderer& renderer) {
    const auto elapsed = [start = std::chrono::steady_clock::now()] {
        return Millis{std::chrono::steady_clock::now() - start};
    };
    FramePacer pacer;
    // Events come before each test of `isOpen_`, so a closed window gets no further step or
    // picture.
    for (handleEvents(engine); isOpen_; handleEvents(engine)) {
        // After a slow round several steps can share one picture.
        for (int steps = pacer.takeSteps(elapsed()); steps > 0; --steps) {
            engine.step();
        }
        display_->show(engine, renderer);
        // The time is taken again after drawing; if the next step is already due, the wait is not
        // positive and returns at once.
        std::this_thread::sleep_for(pacer.nextStep() - elapsed());
    }
}

void Window::handleEvents(Engine& engine) {
    const auto touchAt = [&](TouchId id, TouchPhase phase, double x, double y) {
        const Rect& viewable = engine.screen.viewable;
        // Undoes the letterbox. With a viewable area of 1280 by 720 from (0, 0) in a window of
        // 1000 by 800, the point (500, 118) becomes (640, 0). A press on a bar is passed on as
        // well, with a position outside the viewable area.
        const Rect place = letterbox(display_->size(), viewable);
        engine.touch(id, phase,
                     {viewable.x + (x - place.x) * viewable.width / place.width,
                      viewable.y + (y - place.y) * viewable.height / place.height});
    };
    const auto mouseButton = [&](const SDL_MouseButtonEvent& mouse, TouchPhase phase) {
        if (mouse.button == SDL_BUTTON_LEFT) {
            touchAt(mouseId, phase, mouse.x, mouse.y);
        }
    };
    const auto finger = [&](const SDL_TouchFingerEvent& touch, TouchPhase phase) {
        // A trackpad's fingers are not on the window.
        if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            // SDL gives a finger's position as a fraction of the window, from 0 to 1.
            touchAt(touch.fingerId, phase, touch.x * display_->size().width,
                    touch.y * display_->size().height);
        }
    };
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            mouseButton(event.button, TouchPhase::Began);
            break;
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is down, so the engine can hear of a move without a
            // beginning.
            touchAt(mouseId, TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            mouseButton(event.button, TouchPhase::Ended);
            break;
        case SDL_FINGERDOWN:
            finger(event.tfinger, TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            finger(event.tfinger, TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            finger(event.tfinger, TouchPhase::Ended);
            break;
        case SDL_WINDOWEVENT:
            // Another window may hear the release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                engine.touches.cancelAll();
            }
            break;
        case SDL_QUIT:
            // The rest of the queue is still handled before `run` sees this.
            isOpen_ = false;
            break;
        default:
            break;
        }
    }
}

} // namespace vellmoor
