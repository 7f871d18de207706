/*
 * Fades and a blink that run on the caller's scope; they hold bare pointers and references, so the
 * objects must last as long.
 */
#include "board/bonus/reveal.hpp"

namespace vellmoor {

void playReveal(Scope& scope, std::initializer_list<RevealStep> steps) {
    for (const RevealStep& step : steps) {
        scope.transition(*step.object, {.delay = step.at, .time = step.time, .alpha = step.alpha});
    }
}

void blinkLight(Scope& scope, DisplayObject& light) {
    constexpr double dim = 0.6;
    light.alpha = 1;
    scope.every(300ms, [&light] { light.alpha = light.alpha > dim ? dim : 1; });
}

} // namespace vellmoor
