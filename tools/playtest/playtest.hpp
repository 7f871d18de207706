#pragma once

#include "core/game.hpp"
#include "core/overlay/overlay_params.hpp"

#include <filesystem>

namespace vellmoor {

class App;
struct LaunchOptions;

/// The real game without a window or a sound card, on a clock that moves only when told. The same random
/// draws, clock and touches give the same game. What cannot be done throws std::runtime_error.
///
/// A target is a design point ("-120,40"), a button's id ("Spin") or an image's file name ("wheel.png"); of
/// several, the topmost visible one. It only picks the point: the touch goes through normal hit testing.
class Playtest {
public:
    Playtest();
    ~Playtest();

    /// Starts the game as far as its loading page, ending the one before. `random` must outlive it.
    void launch(const LaunchOptions& options, const std::string& platformName, Seconds now, Random& random);
    /// Ends the game as closing its window would.
    void quit();

    [[nodiscard]] App& app() const;
    [[nodiscard]] Game& game() const;

    // Time
    /// Advances the game and its wall clock by frames of 1/30 s. They take real time only while a download
    /// runs.
    void step(std::int64_t frames = 1);
    /// Takes as many steps as cover this time.
    void wait(Millis time);
    /// Moves the wall clock alone, either way.
    void jumpClock(Seconds by);
    [[nodiscard]] Seconds now() const;

    // Touch. Only `tap` advances time.
    void press(std::string_view target, TouchId finger = 1);
    void slide(std::string_view target, TouchId finger = 1);
    void release(TouchId finger = 1);
    /// Press, one step, release, one step.
    void tap(std::string_view target);
    /// Presses a button of the front alert, counted from 1.
    void pressAlert(int button);

    // Scenes
    void gotoScene(const std::string& name);
    /// Opens a modal overlay.
    void showOverlay(const std::string& name, const OverlayParams& params = {});
    [[nodiscard]] std::string scene() const { return game().scenes.sceneName(); }
    /// Empty when none is open.
    [[nodiscard]] std::string overlay() const { return game().scenes.overlayName(); }

    // The screen
    /// The object that an id or a file name stands for; null when none is visible.
    [[nodiscard]] DisplayObject* find(std::string_view name) const;
    /// The ids of the buttons that a tap would work now, from the bottom up.
    [[nodiscard]] std::vector<std::string> buttons() const;
    /// The strings of the visible texts, from the bottom up.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] std::size_t objectCount() const;
    /// Draws the screen, as the window would for each frame.
    void draw();
    /// Draws the screen to a PNG file.
    void shot(const std::filesystem::path& file);

    // Reports
    /// The console lines since the launch or the last `takeLog`. Opened links show here, and go nowhere.
    [[nodiscard]] const std::vector<std::string>& log() const;
    std::vector<std::string> takeLog();
    /// Every image, sound or font that has failed to load.
    [[nodiscard]] std::vector<std::string> missing() const;

private:
    struct Run;

    [[nodiscard]] Point locate(std::string_view target) const;
    [[nodiscard]] Point& heldFinger(TouchId finger) const;
    void requireScene(const std::string& name) const;

    std::unique_ptr<Run> run_;
};

} // namespace vellmoor
