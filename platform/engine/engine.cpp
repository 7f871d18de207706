/*
 * Wires the engine's parts together and advances them, freeing discarded scenes after the
 * callbacks.
 */
#include "platform/engine/engine.hpp"

namespace vellmoor {

Engine::Engine(Screen visible, Resources& pictures, AudioOutput& output, const Console& log)
    : screen(visible), resources(pictures), console(log), audio(output, clock) {}

void Engine::step() {
    // Moves first, so that scheduled work sees the new frame's time.
    clock.advance();
    scheduler.run();
    scenes.freeDiscarded();
}

void Engine::touch(TouchId id, TouchPhase phase, Point position) {
    touches.handle(id, phase, position);
    scenes.freeDiscarded();
}

} // namespace vellmoor
