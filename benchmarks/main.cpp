#include "benchmarks/player.hpp"
#include "platform/sdl/system.hpp"

int main(int argc, char** argv) {
    vellmoor::tuneHeap();
    benchmark::Initialize(&argc, argv);
    // The window first, so that its peak of memory is its own.
    vellmoor::addWindowBenchmarks();
    vellmoor::addDrawingBenchmarks();
    vellmoor::addAutoSpinBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
