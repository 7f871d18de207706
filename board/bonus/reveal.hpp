#pragma once

#include "platform/engine/scheduler.hpp"

#include <initializer_list>

namespace vellmoor {

/// One change of opacity in the unveiling of a prize.
struct RevealStep {
    Millis at;
    DisplayObject* object;
    double alpha = 1;
    Millis time{80};
};

/// Schedules every step in `scope`, counting from now.
void playReveal(Scope& scope, std::initializer_list<RevealStep> steps);

/// Switches a light between bright and dim every 300 ms, for as long as `scope` lasts.
void blinkLight(Scope& scope, DisplayObject& light);

} // namespace vellmoor
