/*
 * Drives the whole game without a window or sound. `Run` owns one launched game with its clock,
 * log, resources and canvas, and nearly every method reaches through it, so `launch` must come
 * first. Game time passes only in `step`. Touches are aimed by looking a target up among the
 * visible objects and are then handed to the engine, while `Run` remembers where each finger
 * stands.
 */
#include "tools/playtest/playtest.hpp"

#include "app/app.hpp"
#include "app/launch_options.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sdl/silent_audio.hpp"

#include <cmath>
#include <sstream>
#include <utility>

namespace vellmoor {
namespace {

/// A wall clock that moves with the game's frames.
class SteppedClock final : public WallClock {
public:
    explicit SteppedClock(Seconds start) : start_(start) {}

    void advance() { ++frames_; }
    void jump(Seconds by) { start_ += by; }
    // Time is derived from a count of frames instead of adding up fractions, so no rounding error
    // builds up. A jump shifts only the start: from 100, after 5 seconds of frames and a jump of
    // -50, the clock shows 55.
    [[nodiscard]] Seconds now() const override { return start_ + frames_ / framePerSecond; }

private:
    Seconds start_;
    std::int64_t frames_ = 0;
};

bool isNamed(const DisplayObject& object, std::string_view name) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        const std::string_view file = image->file().name;
        // "coin.png" matches "ui/coin.png" but not "bigcoin.png". Equal names are caught first, so
        // here the file's name is longer and the index cannot fall below 0.
        if (file == name || (file.ends_with(name) && file[file.size() - name.size() - 1] == '/')) {
            return true;
        }
    }
    // Without the first test, an empty name would match every object that has no id.
    return !name.empty() && object.id == name;
}

std::optional<DesignPoint> parsePoint(std::string_view text) {
    std::istringstream stream{std::string(text)};
    DesignPoint point;
    char comma = 0;
    // The whole text must be used up: "10,20" is a point, while "10,20x" is left to be looked up
    // as a name.
    const bool isPoint = stream >> point.x >> comma >> point.y && comma == ',' && stream.eof();
    return isPoint ? std::optional(point) : std::nullopt;
}

/// Calls `visit` for each object that is shown with its centre on the screen, from the bottom up.
void forEachVisible(const Engine& engine, const std::function<void(DisplayObject&)>& visit) {
    engine.display().forEachDescendant([&](DisplayObject& object) {
        if (object.isShown() && engine.screen.viewable.contains(object.contentCenter())) {
            visit(object);
        }
    });
}

} // namespace

// Members are built in the order of their declaration, whatever the initializer list says, so each
// must stand below those it is given: `missing` after `console`, `app` after the resources, audio
// and clock. `console` captures `this`, so a `Run` must stay at one address.
struct Playtest::Run {
    Run(const LaunchOptions& options, const std::string& platformName, Seconds now, Random& random)
        : size(options.size), resources(options.folders(), missing),
          audio(options.folders().resources, missing), clock(now),
          app({.screen = Screen::filling(size),
               .resources = resources,
               .audioOutput = audio,
               .random = random,
               .clock = clock,
               .console = console,
               .openUrl = [](const std::string&) { return true; },
               .dataDirectory = options.dataDirectory,
               .platformName = platformName,
               .buildSettings = options.buildSettings()}) {}

    Size size;
    std::vector<std::string> log;
    Console console{[this](const std::string& line) { log.push_back(line); }};
    MissingFiles missing{console};
    FileResources resources;
    SilentAudio audio;
    SteppedClock clock;
    App app;
    Renderer renderer{resources};
    Bitmap canvas;
    /// Where each finger that is down stands, in content points.
    std::map<TouchId, Point> fingers;
};

Playtest::Playtest() = default;
// Defined here because `Run` is complete only in this file, and destroying the pointer to it needs
// the full type.
Playtest::~Playtest() = default;

void Playtest::launch(const LaunchOptions& options, const std::string& platformName, Seconds now,
                      Random& random) {
    // Closes an earlier game before the next is built, so two never use the same data folder at
    // once.
    quit();
    run_ = std::make_unique<Run>(options, platformName, now, random);
}

// Does nothing if no game runs, which `launch` relies on. The destructor of `Playtest` does not
// make this call to `close`.
void Playtest::quit() {
    if (run_) {
        run_->app.close();
    }
    run_.reset();
}

App& Playtest::app() const {
    return run_->app;
}

Game& Playtest::game() const {
    return run_->app.game;
}

void Playtest::step(std::int64_t frames) {
    // A count of 0 or less runs nothing; `Interpreter::wait` may ask for a negative time when
    // earlier waits overshot.
    for (; frames > 0; --frames) {
        app().downloader.awaitTransfers();
        // Moved before the engine, so whatever runs in this frame reads the new time.
        run_->clock.advance();
        app().engine.step();
    }
}

// Rounds up, so at least the time asked for passes: 2.5 frames take three steps.
void Playtest::wait(Millis time) {
    // The nudge keeps rounding from adding a step to a whole number of them.
    step(static_cast<std::int64_t>(std::ceil(time / frameTime - 1e-6)));
}

void Playtest::jumpClock(Seconds by) {
    run_->clock.jump(by);
}

Seconds Playtest::now() const {
    return run_->clock.now();
}

Point Playtest::locate(std::string_view target) const {
    // Text that reads as a point is never looked up as a name, even if the point lies off the
    // screen; that throws.
    if (const std::optional<DesignPoint> point = parsePoint(target)) {
        if (const Point position = game().design.toContent(*point);
            app().engine.screen.viewable.contains(position)) {
            return position;
        }
    } else if (const DisplayObject* object = find(target)) {
        return object->contentCenter();
    }
    throw std::runtime_error(fmt::format("'{}' is not on the screen", target));
}

// Returns a reference into the map, so `slide` can update the place directly. It is valid only
// until the finger is erased.
Point& Playtest::heldFinger(TouchId finger) const {
    const auto held = run_->fingers.find(finger);
    if (held == run_->fingers.end()) {
        throw std::runtime_error(fmt::format("finger {} is not down", finger));
    }
    return held->second;
}

void Playtest::press(std::string_view target, TouchId finger) {
    // Comes first, so an unknown target throws before the finger is recorded as down.
    const Point position = locate(target);
    run_->fingers[finger] = position;
    app().engine.touch(finger, TouchPhase::Began, position);
}

void Playtest::slide(std::string_view target, TouchId finger) {
    Point& position = heldFinger(finger);
    // If the target is not found, this throws before assigning and the finger stays where it was.
    position = locate(target);
    app().engine.touch(finger, TouchPhase::Moved, position);
}

void Playtest::release(TouchId finger) {
    // A copy, since erasing the entry on the next line would leave a reference dangling.
    const Point position = heldFinger(finger);
    run_->fingers.erase(finger);
    app().engine.touch(finger, TouchPhase::Ended, position);
}

// The step in between gives the game a frame with the finger down. The release happens where the
// press did, even if the target has moved meanwhile.
void Playtest::tap(std::string_view target) {
    press(target);
    step();
    release();
    step();
}

void Playtest::pressAlert(int button) {
    if (!app().alerts.press(button)) {
        throw std::runtime_error(fmt::format("no alert has a button {}", button));
    }
}

// Lets a misspelt name fail with a clear message before the scenes are asked to change.
void Playtest::requireScene(const std::string& name) const {
    if (!game().scenes.knows(name)) {
        throw std::runtime_error(fmt::format("there is no scene '{}'", name));
    }
}

void Playtest::gotoScene(const std::string& name) {
    requireScene(name);
    game().scenes.gotoScene(name);
}

void Playtest::showOverlay(const std::string& name, const OverlayParams& params) {
    requireScene(name);
    game().scenes.showOverlay(name, {.params = params});
}

DisplayObject* Playtest::find(std::string_view name) const {
    DisplayObject* topmost = nullptr;
    forEachVisible(app().engine, [&](DisplayObject& object) {
        if (isNamed(object, name)) {
            // Objects are visited from the bottom up, so the last match kept is the one on top.
            topmost = &object;
        }
    });
    return topmost;
}

std::vector<std::string> Playtest::buttons() const {
    std::vector<std::string> ids;
    const Engine& engine = app().engine;
    forEachVisible(engine, [&](const DisplayObject& object) {
        // Lists an object only if a touch at its centre would reach it, so a button covered by
        // something that takes touches is left out. `press` aims at the same centre.
        if (!object.id.empty() && engine.touches.consumerAt(object.contentCenter()) == &object) {
            ids.push_back(object.id);
        }
    });
    return ids;
}

std::vector<std::string> Playtest::texts() const {
    std::vector<std::string> strings;
    // Does not test for covering, so texts beneath an overlay are listed too.
    forEachVisible(app().engine, [&](const DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object); text != nullptr && !text->string.empty()) {
            strings.push_back(text->string);
        }
    });
    return strings;
}

std::size_t Playtest::objectCount() const {
    std::size_t count = 0;
    // Counts hidden and off-screen objects as well, unlike the lists above.
    app().engine.display().forEachDescendant([&](const DisplayObject&) { ++count; });
    return count;
}

void Playtest::draw() {
    // The canvas is made at the first drawing and reused for the rest of the run.
    if (run_->canvas.bytes() == 0) {
        run_->canvas = Bitmap(static_cast<int>(run_->size.width), static_cast<int>(run_->size.height));
    }
    run_->renderer.draw(app().engine.display(), app().engine.screen.viewable, run_->canvas);
}

void Playtest::shot(const std::filesystem::path& file) {
    // The first drawing takes whatever has changed its size since the last one to be zooming still.
    draw();
    draw();
    savePng(run_->canvas, file);
}

const std::vector<std::string>& Playtest::log() const {
    return run_->log;
}

std::vector<std::string> Playtest::takeLog() {
    // Leaves the log empty, so each line is handed out once; `log` only looks.
    return std::exchange(run_->log, {});
}

std::vector<std::string> Playtest::missing() const {
    // Copies the names without clearing them, so they keep accumulating over the run.
    return {run_->missing.names().begin(), run_->missing.names().end()};
}

} // namespace vellmoor
