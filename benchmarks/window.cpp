/*
 * Measures the game in a real window on a virtual display. `tour` runs the window's loop in this
 * process: a script of timers opens scenes, starts them spinning and finally raises the signal
 * that ends the loop, while a FrameCounter among the display objects notes each drawing. `launch`
 * instead starts the built program as a separate process and watches one pixel until the first
 * board shows. In both, the display must exist before the window opens.
 */
#include "platform/sdl/window.hpp"
#include "app/launch_options.hpp"
#include "benchmarks/player.hpp"
#include "platform/sdl/sound_card.hpp"
#include "tests/support/virtual_display.hpp"

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace vellmoor {
namespace {

using RealClock = std::chrono::steady_clock;

/// Notes when the screen is drawn.
class FrameCounter final : public DisplayObject {
public:
    explicit FrameCounter(const FrameClock& clock) : clock_(clock) {}

    [[nodiscard]] double count() const { return static_cast<double>(drawn_.size()); }
    /// The longest that a picture stood still; 33 ms when nothing ever stalls.
    [[nodiscard]] Millis longestGap() const {
        Millis longest{};
        // Starts at the second frame, as a gap is measured from the one before: frames at 0, 33
        // and 100 ms give 67.
        for (auto frame = std::next(drawn_.begin()); frame != drawn_.end(); ++frame) {
            longest = std::max<Millis>(longest, frame->second - std::prev(frame)->second);
        }
        return longest;
    }

    // Keyed by the frame number, so several visits within one frame count once and leave the time
    // of the last.
    void accept(DisplayVisitor& /*visitor*/) const override { drawn_[clock_.frame()] = RealClock::now(); }

private:
    const FrameClock& clock_;
    mutable std::map<std::int64_t, RealClock::time_point> drawn_;
};

double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so
    // a hungrier benchmark run earlier would show up here.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void useDisplay(const VirtualDisplay& display) {
    // An entry "NAME=value" sets a variable, and one without an equals sign removes it.
    for (const std::string& entry : display.setup().environment) {
        if (const std::size_t equals = entry.find('='); equals != std::string::npos) {
            ::setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        } else {
            ::unsetenv(entry.c_str());
        }
    }
}

/// Shows these scenes in the real window, each for `time`, with the boards and wheels spinning.
void tour(benchmark::State& state, const std::vector<std::string>& names, Millis time) {
    const VirtualDisplay display;
    useDisplay(display);
    Player player;
    Engine& engine = player.game().engine;
    const LaunchOptions options{.dataDirectory = player.folder().path()};
    MissingFiles missing(engine.console);
    FileResources resources(options.folders(), missing);
    // For the memory that the sounds take.
    const auto soundCard = openSoundCard(options.folders().resources, missing);
    Renderer renderer(resources);
    Window window("Vellmoor", options.size, false);

    const auto& frames = engine.systemLayer.add<FrameCounter>(engine.clock);
    Scope script(engine.scheduler);
    Millis due{};
    // At 1500 ms a scene, they open at 0, 1500 and 3000 ms and start spinning at 200, 1700 and
    // 3200 ms.
    for (const std::string& name : names) {
        script.after(due, [&player, name] { player.open(name); });
        script.after(due + 200ms, [&player] { player.startSpinning(); });
        due += time;
    }
    script.after(due, [] { std::raise(SIGTERM); });

    // The script is spent after one run, and a second would not get its SIGTERM; `addOnce` allows
    // just one iteration.
    for ([[maybe_unused]] auto iteration : state) {
        const RealClock::time_point start = RealClock::now();
        const Millis busyBefore = processorTime();
        window.run(engine, renderer);
        const Millis elapsed = RealClock::now() - start;
        state.counters["framesPerSecond"] = frames.count() / (elapsed / 1s);
        state.counters["longestGapMs"] = frames.longestGap().count();
        // Processor time adds up over all threads, so this can pass 100.
        state.counters["percentOfACore"] = 100 * (processorTime() - busyBefore) / elapsed;
        state.counters["peakMegabytes"] = peakMegabytes();
    }
}

/// From starting the program to the first board's picture on the screen.
void launch(benchmark::State& state) {
    const VirtualDisplay display;
    const auto start = [&](const TempDir& data) {
        return Process({builtProgram("vellmoor"), "--data-dir", data.path()}, display.setup());
    };
    const auto topBar = [&] { return display.pixel(600, 4); };
    // A rehearsal shows what colour the pixel has once the board is up. It has its own data
    // folder, so that the measured start begins with a fresh one.
    std::uint32_t onTheBoard = 0;
    {
        const TempDir data;
        const Process rehearsal = start(data);
        std::this_thread::sleep_for(3s);
        onTheBoard = topBar();
    }
    const TempDir data;
    for ([[maybe_unused]] auto iteration : state) {
        const RealClock::time_point launched = RealClock::now();
        Process game = start(data);
        if (!game.runsUntilItPrints("bootUp") || !game.runsUntil([&] { return topBar() == onTheBoard; })) {
            state.SkipWithError("the board did not appear");
        }
        state.SetIterationTime(std::chrono::duration<double>(RealClock::now() - launched).count());
    }
}

} // namespace

void addWindowBenchmarks() {
    addOnce("Window/EveryScene", [](benchmark::State& state) { tour(state, sceneNames(), 1500ms); });
    for (const char* name : {GlobalVariable::firstBoard, "SceneMiniWheel", "SceneBonusMegaWin"}) {
        addOnce(std::string("Window/") + name, [name](benchmark::State& state) { tour(state, {name}, 4s); });
    }
    addOnce("Window/Launch", launch)->UseManualTime();
}

} // namespace vellmoor
