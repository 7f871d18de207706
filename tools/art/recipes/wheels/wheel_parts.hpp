#pragma once

#include "board/wheel/wheel_description.hpp"
#include "tools/art/kit/kit.hpp"

// The layers from which every wheel is stacked, each drawn around the wheel's centre.

namespace vellmoor::art {

inline constexpr double discRadius = 155;
inline constexpr double frameRadius = 165; ///< the middle of the frame, where its lamps sit
inline constexpr double hubRadius = 46;

/// What gives a wheel its own look.
struct WheelLook {
    std::vector<Ramp> segments; ///< repeated round the disc
    Ramp topPrize;              ///< of the segments with the highest value
    Ramp metal = ramps::gold;
    Ramp band; ///< the frame's lacquer
    Ramp hub;
    Colour light = lamplight;
    Svg emblem; ///< about 12 units wide; fills the segments of short numbers
};

/// Writes the layers of one wheel, whose files all begin alike.
class WheelFiles {
public:
    WheelFiles(Output& output, std::string prefix) : output_(output), prefix_(std::move(prefix)) {}

    /// Saves PREFIX`name`.png on the wheels' shared canvas.
    void operator()(const std::string& name, const Svg& layer) const;

private:
    Output& output_;
    std::string prefix_;
};

// The disc
[[nodiscard]] Svg wheelDisc(const WheelSegmentValues& values, const WheelLook& look);
/// The sheen of a waiting wheel.
[[nodiscard]] Svg wheelGlass();
/// The shade that the frame and the hub cast on the disc.
[[nodiscard]] Svg discShadow();

// The win
/// Dims every segment but the one under the marker.
[[nodiscard]] Svg winShade();
[[nodiscard]] Svg winOutline(const WheelLook& look);
[[nodiscard]] Svg winLight(const WheelLook& look);

// The frame
[[nodiscard]] Svg wheelRing(const WheelLook& look);
/// Places on the frame, none of them under the marker.
[[nodiscard]] std::vector<Point> lampPlaces(int count);
/// Reflections on the frame.
[[nodiscard]] Svg ringGlints();

// The marker
[[nodiscard]] Svg markerBody(const WheelLook& look);
[[nodiscard]] Svg markerGlow(const WheelLook& look);
/// Puts a stone into the marker's setting.
[[nodiscard]] Svg inMarker(const Svg& stone);

// The hub
[[nodiscard]] Svg hubBase(const WheelLook& look);
[[nodiscard]] Svg hubGlow(const WheelLook& look);
/// A round button without lettering.
[[nodiscard]] Svg hubDome(const Ramp& ramp);
[[nodiscard]] Svg hubWord(std::string_view word, const Ramp& ramp);

/// Two lines to stand beside the wheel.
[[nodiscard]] Svg touchHint();

} // namespace vellmoor::art
