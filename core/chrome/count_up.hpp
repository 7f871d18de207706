#pragma once

#include "core/coins.hpp"
#include "core/sounds.hpp"
#include "platform/engine/scheduler.hpp"
#include "platform/engine/shapes.hpp"

namespace vellmoor {

/// Counts an amount up on screen, in a text that stands in for the true one while it runs.
/// Only the display counts: the amount itself has changed already.
class CountUp {
public:
    /// `onEnd` is called when a count has run its time, and must call `finish`.
    CountUp(Scheduler& scheduler, Text& status, Text& counter, const Sounds& sounds, int channel,
            Callback onEnd);

    /// Ends a running count and starts one of a fiftieth of `bet` every 30 ms. Gives its number of steps.
    std::int64_t start(Coins from, Coins to, Coins bet);
    /// Plays the win sound for the length of a count of `steps`.
    void playSound(std::int64_t steps) const;
    /// Shows the true text and stops the sound; harmless when nothing counts.
    void finish();

private:
    void show(Coins value);

    Scope timers_;
    Text& status_;
    Text& counter_;
    const Sounds& sounds_;
    int channel_;
    Callback onEnd_;
    Coins shown_ = 0;
};

} // namespace vellmoor
