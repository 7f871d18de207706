/*
 * Blinks an object by running a named pattern over its alpha in an endless loop. addLightEffect
 * looks the name up in one static table, sets the starting alpha and calls runCycle, which
 * schedules a whole cycle of steps at once; the completion of the last step calls runCycle again.
 * Each pattern in the table ends on the alpha it started with, so the loop joins up without a
 * jump.
 */
#include "lobby/menu/utility_menu_light.hpp"

#include <map>

namespace vellmoor::UtilityMenuLight {
namespace {

constexpr Millis beat{300};
constexpr Millis slowFade = 5 * beat;
constexpr Millis colorStep = 2 * beat;
constexpr Millis colorFade = 0.8 * colorStep;
constexpr double dim = 0.5;
constexpr double color = 0.9;

/// A change of alpha, `delay` after the start of the cycle.
struct Step {
    Millis delay;
    double alpha;
    Millis fade{};
};

struct Pattern {
    double firstAlpha;
    /// The cycle starts again when the last one ends.
    std::vector<Step> steps;
};

/// Holds each alpha in turn for `length`.
Pattern held(const std::vector<double>& alphas, Millis length = beat) {
    Pattern pattern{alphas.front(), {}};
    // The loop runs one past the end, and the modulo makes that extra step return to the first
    // alpha. {1, 1, 0.5} starts at 1 and gives 1 at 300 ms, 0.5 at 600 ms and 1 again at 900 ms,
    // which ends the cycle. `alphas` must not be empty.
    for (std::size_t i = 1; i <= alphas.size(); ++i) {
        pattern.steps.push_back({length * i, alphas[i % alphas.size()]});
    }
    return pattern;
}

/// Light `place` of a row of `count` that fills up twice and then flashes twice.
Pattern chase(int place, int count) {
    std::vector<double> alphas;
    for (int round = 0; round < 2; ++round) {
        // A round lasts count + 1 beats whatever the place, so the lights of one row have cycles
        // of equal length. For chase(2, 3) a round is dim, dim, 1, 1, and the cycle takes 2 * 4 +
        // 4 = 12 beats, or 3600 ms.
        alphas.insert(alphas.end(), place, dim);
        alphas.insert(alphas.end(), count + 1 - place, 1);
    }
    alphas.insert(alphas.end(), {dim, 1, dim, 1});
    return held(alphas);
}

Pattern crossFade(double from, double to) {
    // With steps of 600 ms and fades of 480 ms, the change to `to` runs from 600 to 1080 ms and
    // the way back from 1920 to 2400 ms.
    return {from, {{colorStep, to, colorFade}, {4 * colorStep - colorFade, from, colorFade}}};
}

const std::map<std::string_view, Pattern>& patterns() {
    static const std::map<std::string_view, Pattern> table{
        {"normal", held({1, 1, dim})},
        {"inverse", held({dim, dim, 0})},
        {"delay12", chase(1, 2)},
        {"delay22", chase(2, 2)},
        {"delay13", chase(1, 3)},
        {"delay23", chase(2, 3)},
        {"delay33", chase(3, 3)},
        {"delay14", chase(1, 4)},
        {"delay24", chase(2, 4)},
        {"delay34", chase(3, 4)},
        {"delay44", chase(4, 4)},
        {"alter12", held({1, dim})},
        {"alter22", held({dim, 1})},
        {"color13", held({color, 0, 0}, colorStep)},
        {"color23", held({0, color, 0}, colorStep)},
        {"color33", held({0, 0, color}, colorStep)},
        {"color12", crossFade(color, 0)},
        {"color22", crossFade(0, 1)},
        {"slow", {dim, {{0ms, 1, slowFade}, {slowFade, dim, slowFade}}}},
    };
    return table;
}

void runCycle(Scope& scope, DisplayObject& object, const Pattern& pattern) {
    for (const Step& step : pattern.steps) {
        TransitionParams params{.delay = step.delay, .time = step.fade, .alpha = step.alpha, .tag = lightTag};
        if (&step == &pattern.steps.back()) {
            // The pattern is captured by reference, which works because it lives in the static
            // table; one held in a local variable would be gone by the time the step completes.
            params.onComplete = [&scope, &object, &pattern] { runCycle(scope, object, pattern); };
        }
        scope.transition(object, std::move(params));
    }
}

} // namespace

void addLightEffect(Scope& scope, DisplayObject& object, std::string_view name) {
    if (const auto found = patterns().find(name); found != patterns().end()) {
        object.alpha = found->second.firstAlpha;
        runCycle(scope, object, found->second);
    }
}

void addLayerLight(Scope& scope, DisplayObject& layer, std::string_view name) {
    // This has to come first: a known pattern then replaces the 0 with its own first alpha.
    layer.alpha = 0;
    addLightEffect(scope, layer, name);
}

} // namespace vellmoor::UtilityMenuLight
