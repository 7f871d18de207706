/*
 * Turns a clock reading into total seconds, moves it by one second either way and formats the
 * result; both public functions share stepped().
 */
#include "core/toolbox/utility_timer.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace vellmoor::UtilityTimer {
namespace {

ClockText stepped(int seconds, int minutes, int hours, int step) {
    // Computed in 64 bits from the hours on, so large readings do not overflow.
    const std::int64_t total =
        std::max<std::int64_t>(0, (hours * std::int64_t{60} + minutes) * 60 + seconds + step);
    const auto twoDigits = [](std::int64_t field) { return fmt::format("{:02}", field); };
    // Hours have no modulo and may pass 99. One hour counted down gives 3599, so the text is
    // 59:59.
    ClockText clock{twoDigits(total % 60), twoDigits(total / 60 % 60), twoDigits(total / 3600)};
    clock.text = (total >= 3600 ? clock.hours + ":" : "") + clock.minutes + ":" + clock.seconds;
    return clock;
}

} // namespace

ClockText timerCountDown(int seconds, int minutes, int hours, Text& display) {
    ClockText clock = stepped(seconds, minutes, hours, -1);
    display.string = clock.text;
    return clock;
}

ClockText timerCountUp(int seconds, int minutes, int hours) {
    return stepped(seconds, minutes, hours, 1);
}

} // namespace vellmoor::UtilityTimer
