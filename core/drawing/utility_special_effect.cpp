/*
 * Turns each effect into delayed transitions on one object, handed to the scope together in a
 * single call. The play functions give their steps as shares of the effect's time; `schedule`
 * converts the shares into a delay and a duration and adds the tag. Only the zoom can repeat,
 * through a last transition whose completion starts the set again.
 */
#include "core/drawing/utility_special_effect.hpp"

namespace vellmoor::UtilitySpecialEffect {
namespace {

constexpr double swell = 1.15;

/// Runs `goal` from the share `start` of the effect's time, for the share `length`.
void schedule(Scope& scope, DisplayObject& object, const Timing& timing, double start, double length,
              TransitionParams goal) {
    goal.delay = timing.delay + timing.time * start;
    goal.time = timing.time * length;
    goal.tag = timing.tag;
    scope.transition(object, std::move(goal));
}

TransitionParams scaled(Scale base, double factor) {
    return {.xScale = base.x * factor, .yScale = base.y * factor};
}

// With a time of 800 and no delay, the object goes out over 100 to 200 and back over 200 to 300,
// then again from 500 to 700.
void outAndBackTwice(Scope& scope, DisplayObject& object, const Timing& timing, const TransitionParams& out,
                     const TransitionParams& back) {
    for (const double start : {1.0 / 8, 5.0 / 8}) {
        schedule(scope, object, timing, start, 1.0 / 8, out);
        schedule(scope, object, timing, start + 1.0 / 8, 1.0 / 8, back);
    }
}

} // namespace

void playZoomEffect(Scope& scope, DisplayObject& object, const Timing& timing, Scale base, bool repeat) {
    schedule(scope, object, timing, 0, 1.0 / 16, scaled(base, 0.75));
    schedule(scope, object, timing, 1.0 / 16, 1.0 / 8, scaled(base, swell));
    schedule(scope, object, timing, 3.0 / 8, 1.0 / 8, scaled(base, 1));
    schedule(scope, object, timing, 1.0 / 2, 1.0 / 8, scaled(base, swell));
    schedule(scope, object, timing, 15.0 / 16, 1.0 / 16, scaled(base, 1));
    if (repeat) {
        // Holds references to `scope` and `object`, so both must outlive the repetition. `timing`
        // is copied whole, so its delay is waited out again before each round.
        const auto again = [&scope, &object, timing, base] {
            playZoomEffect(scope, object, timing, base, true);
        };
        schedule(scope, object, timing, 1, 0, {.onComplete = again});
    }
}

void playSpecialSymbolEffect(Scope& scope, DisplayObject& object, const Timing& timing, Scale base) {
    schedule(scope, object, timing, 0, 0.5, scaled(base, swell));
    schedule(scope, object, timing, 0.5, 0.5, scaled(base, 1));
}

void playDimEffect(Scope& scope, DisplayObject& object, const Timing& timing) {
    outAndBackTwice(scope, object, timing, {.alpha = 0}, {.alpha = 1});
}

void playSpinEffect(Scope& scope, DisplayObject& object, const Timing& timing) {
    const double d = object.size().width / 2;
    // For a width of 100, two corners shift 50 to the right and two 50 to the left, which closes
    // the picture to a line.
    const Corners edgeOn{{{d, 0}, {d, 0}, {-d, 0}, {-d, 0}}};
    outAndBackTwice(scope, object, timing, {.corners = edgeOn}, {.corners = Corners{}});
}

void playRotateEffect(Scope& scope, DisplayObject& object, const Timing& timing) {
    const double d = object.size().height / 2;
    const Corners edgeOn{{{0, d}, {0, -d}, {0, -d}, {0, d}}};
    outAndBackTwice(scope, object, timing, {.corners = edgeOn}, {.corners = Corners{}});
}

} // namespace vellmoor::UtilitySpecialEffect
