/*
 * Draws the board's layers and blinks the named ones in loops made of transitions. A loop runs
 * under one of two tags, for a settled spin or for the fast last reel, so one can be cancelled
 * while the other plays on. It restarts itself until then.
 */
#include "board/view/board_lights.hpp"

namespace vellmoor {
namespace {

constexpr const char* winTag = "light";
constexpr const char* teaseTag = "lightRight";

} // namespace

BoardLights::BoardLights(const BoardContext& context, Group& parent)
    : context_(context), loops_(context.board.lights), group_(parent.add<Group>()) {
    for (const Layer& layer : context.board.art.layers) {
        Image& image = context.createLayer(group_, layer);
        // An unnamed layer is drawn but out of reach of the loops. Looking up a missing name
        // throws.
        if (!layer.name.empty()) {
            lights_.emplace(layer.name, Light{&image, layer.alpha});
        }
    }
}

void BoardLights::glowForResult(const Grid& grid, Coins win, Coins bet) {
    bool hasScatterWin = false;
    for (const ScatterLights& scatter : loops_.scatterWins) {
        const int count = grid.countVisibleSymbol(scatter.face);
        if (count >= scatter.least && count <= scatter.most) {
            glow(scatter.loop, winTag);
            hasScatterWin = true;
        }
    }
    if (!hasScatterWin && win > 0) {
        // With a multiplier of 10 and a bet of 50, a win of 500 gets the big loop and 499 the
        // small one.
        glow(win >= loops_.bigWinMultiplier * bet ? loops_.glowBigWin : loops_.glowSmallWin, winTag);
    }
}

void BoardLights::glowBonusWin() {
    clear();
    glow(loops_.glowBonusWin, winTag);
}

void BoardLights::clear() {
    // Cancelling comes first, so that no running transition overwrites the alpha put back below.
    context_.scope.cancelTag(winTag);
    for (const auto& [name, light] : lights_) {
        light.image->alpha = light.restAlpha;
    }
}

void BoardLights::glowFastSpin(Tease tease) {
    glow(tease == Tease::Wild ? loops_.glowFastSpinWild : loops_.glowFastSpinBonus, teaseTag);
}

void BoardLights::clearFastSpin() {
    context_.scope.cancelTag(teaseTag);
    for (const LightLoop* loop : {&loops_.glowFastSpinWild, &loops_.glowFastSpinBonus}) {
        for (const Blink& blink : loop->blinks) {
            for (const std::string& name : blink.lights) {
                const Light& light = lights_.at(name);
                light.image->alpha = light.restAlpha;
            }
        }
    }
}

void BoardLights::glow(const LightLoop& loop, const char* tag) {
    Scope& scope = context_.scope;
    for (const Steady& steady : loop.steady) {
        for (const std::string& name : steady.lights) {
            lights_.at(name).image->alpha = steady.alpha;
        }
    }
    // With a period of 800 ms, a blink whose quarter is 1 starts at 200, reaches `to` at 400 and
    // is back at 600.
    const Millis quarter = loop.period / 4;
    for (const Blink& blink : loop.blinks) {
        const Millis start = blink.quarter * quarter;
        for (const std::string& name : blink.lights) {
            Image& image = *lights_.at(name).image;
            image.alpha = blink.from;
            scope.transition(image, {.delay = start, .time = quarter, .alpha = blink.to, .tag = tag});
            scope.transition(image,
                             {.delay = start + quarter, .time = quarter, .alpha = blink.from, .tag = tag});
        }
    }
    // This transition only marks time, and its tag lets a cancel stop the restart too. The loop is
    // held by reference, so it must outlive the cycle.
    const auto again = [this, &loop, tag] { glow(loop, tag); };
    scope.transition(group_, {.delay = loop.period, .tag = tag, .onComplete = again});
}

} // namespace vellmoor
