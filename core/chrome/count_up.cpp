/*
 * Runs a number up by timers, with a sound if asked. Each start first ends the earlier count,
 * swaps the true text for the counter, and schedules both the repeating steps and the later
 * callback. The caller then passes the returned step count to the sound.
 */
#include "core/chrome/count_up.hpp"

#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

constexpr Millis tickTime{30};
// Ten steps take 300 ms and the end comes at 450 ms, leaving the last figure readable.
constexpr Millis endDelayPerStep = 1.5 * tickTime;
constexpr std::int64_t stepsPerSound = 30;
/// Hours of sound, and far from overflowing a loop count.
constexpr std::int64_t maxPlays = 100'000;

} // namespace

CountUp::CountUp(Scheduler& scheduler, Text& status, Text& counter, const Sounds& sounds, int channel,
                 Callback onEnd)
    : timers_(scheduler), status_(status), counter_(counter), sounds_(sounds), channel_(channel),
      onEnd_(std::move(onEnd)) {
    counter_.isVisible = false;
}

std::int64_t CountUp::start(Coins from, Coins to, Coins bet) {
    finish();
    status_.isVisible = false;
    counter_.isVisible = true;
    show(from);

    const Coins step = bet / GlobalVariable::baseBet;
    // Division drops the remainder: 130 at a step of 50 gives 2 steps, so the counter rests 30
    // short.
    const std::int64_t steps = (to - from) / step;
    if (steps > 0) {
        timers_.every(
            tickTime, [this, step] { show(shown_ + step); }, steps);
    }
    timers_.after(endDelayPerStep * static_cast<double>(steps), onEnd_);
    return steps;
}

void CountUp::playSound(std::int64_t steps) const {
    const auto plays = static_cast<int>(std::min(steps / stepsPerSound, maxPlays));
    if (plays == 0) {
        sounds_.play("assets/sound/winSoundShort.mp3", channel_);
    } else {
        // 95 steps give 3 plays, passed on as 2 repeats.
        sounds_.play("assets/sound/winSound.mp3", channel_, plays - 1);
    }
}

void CountUp::finish() {
    timers_.cancelAll();
    sounds_.stop(channel_);
    status_.isVisible = true;
    counter_.isVisible = false;
}

void CountUp::show(Coins value) {
    shown_ = value;
    counter_.string = UtilityBasic::comma(value);
}

} // namespace vellmoor
