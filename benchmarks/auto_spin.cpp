#include "benchmarks/player.hpp"

#include <malloc.h>

namespace vellmoor {
namespace {

/// Finer than the resident size, in which a leak would first fill what other benchmarks have freed.
double heapKilobytes() {
    const auto heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Lets auto spin play this many spins, and gives the fewest objects, timers, transitions and listeners
/// that were alive at once during the last hundred.
double play(Player& player, int spins) {
    const auto played = [&] { return player.settings().boards[GlobalVariable::firstBoard].totalSpinTimes; };
    std::size_t fewest = SIZE_MAX;
    for (const std::int64_t goal = played() + spins; played() < goal;) {
        player.wait(500ms);
        player.takeLog();
        if (player.game().stage.get()->isIdle()) {
            player.press("Spin");
            player.wait(1200ms);
            player.release();
        } else if (player.overlay().starts_with("SceneMini")) {
            player.startSpinning();
        }
        if (goal - played() < 100) {
            const Scheduler::Counts live = player.game().engine.scheduler.pending();
            fewest = std::min(fewest, player.objectCount() + live.timers + live.transitions + live.listeners);
        }
    }
    return static_cast<double>(fewest);
}

void autoSpin(benchmark::State& state) {
    Player player;
    const double liveBefore = play(player, 500);
    const double memoryBefore = heapKilobytes();
    for ([[maybe_unused]] auto iteration : state) {
        const Seconds start = player.now();
        state.counters["liveGrowth"] = play(player, 20'000) - liveBefore;
        state.counters["kilobytesGrowth"] = heapKilobytes() - memoryBefore;
        state.counters["gameSeconds"] = {static_cast<double>(player.now() - start),
                                         benchmark::Counter::kIsRate};
    }
}

} // namespace

void addAutoSpinBenchmarks() {
    addOnce("AutoSpin/20000", autoSpin)->UseRealTime();
}

} // namespace vellmoor
