#pragma once

#include "board/wheel/wheel_values.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vellmoor {

/// The pictures of a wheel share one square canvas of this density, as high as the design board.
inline constexpr double wheelPixelsPerUnit = 2.25;

/// When a layer's light pulses.
enum class WheelPulse { Never, Waiting, Turning };

/// One still picture over the turning disc, with its opacity in each phase. A phase without one leaves the
/// layer as it is.
struct WheelLayer {
    std::string file;
    double waiting = 1;
    std::optional<double> turning; ///< from the touch on
    std::optional<double> won;     ///< from the win effect on
    WheelPulse pulse = WheelPulse::Never;
};

/// All that makes a wheel itself. A file without a folder is downloaded stage art.
struct WheelDescription {
    std::string logName; ///< what the console lines call the scene
    WheelSegmentValues values;
    std::string backgroundImage;
    std::string wheelImage;
    std::vector<WheelLayer> layers; ///< from the bottom
    double turningGlowDim = 0.5;    ///< the low point of the `Turning` pulse
    bool logsButtons = false;       ///< whether it prints that it has buttons to enable again
};

} // namespace vellmoor
