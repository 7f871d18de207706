#pragma once

#include "core/drawing/design.hpp"
#include "platform/engine/scheduler.hpp"

/// Short animations of one object. Each only schedules tagged transitions in `scope`; whoever stops one
/// midway restores the object. Left alone, each ends as the object began.
namespace vellmoor::UtilitySpecialEffect {

struct Timing {
    Millis delay{};
    Millis time{};
    std::string tag;
};

/// The win bounce: a squash and two swells around the `base` scale.
void playZoomEffect(Scope& scope, DisplayObject& object, const Timing& timing, Scale base,
                    bool repeat = false);
/// One swell.
void playSpecialSymbolEffect(Scope& scope, DisplayObject& object, const Timing& timing, Scale base);
/// Two blinks.
void playDimEffect(Scope& scope, DisplayObject& object, const Timing& timing);
/// Two turns edge-on about the upright axis.
void playSpinEffect(Scope& scope, DisplayObject& object, const Timing& timing);
/// Two turns edge-on about the level axis.
void playRotateEffect(Scope& scope, DisplayObject& object, const Timing& timing);

} // namespace vellmoor::UtilitySpecialEffect
