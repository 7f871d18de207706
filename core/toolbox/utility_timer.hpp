#pragma once

#include "platform/engine/shapes.hpp"

/// Clock texts that step by one second.
namespace vellmoor::UtilityTimer {

/// Each field has two digits or more; `text` joins them and shows the hours only from 1 up.
struct ClockText {
    std::string seconds;
    std::string minutes;
    std::string hours;
    std::string text;
};

/// Stops at zero, and writes the text into `display` too.
ClockText timerCountDown(int seconds, int minutes, int hours, Text& display);
[[nodiscard]] ClockText timerCountUp(int seconds, int minutes, int hours);

} // namespace vellmoor::UtilityTimer
