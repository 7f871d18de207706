#pragma once

#include "tests/support/game_fixture.hpp"

#include <benchmark/benchmark.h>

namespace vellmoor {

/// A game with all its stage art fetched and coins enough for any number of spins, on its first board.
class Player : public GameFixture {
public:
    Player();

    /// Opens a scene or an overlay, whichever the name is.
    void open(const std::string& name);
    /// Sets the board or the wheel in front spinning, if it waits for that, without advancing time.
    void startSpinning();
};

[[nodiscard]] bool isBoard(const std::string& name);
[[nodiscard]] bool isOverlay(const std::string& name);
/// Every scene and overlay of the game, but the loading page.
[[nodiscard]] std::vector<std::string> sceneNames();

/// The processor time that the process has used, on all its threads.
[[nodiscard]] Millis processorTime();

/// Adds a benchmark that runs once and reports in milliseconds.
benchmark::internal::Benchmark* addOnce(const std::string& name,
                                        const std::function<void(benchmark::State&)>& run);

// Each adds the benchmarks of one file.
void addWindowBenchmarks();
void addDrawingBenchmarks();
void addAutoSpinBenchmarks();

} // namespace vellmoor
