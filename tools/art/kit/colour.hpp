#pragma once

#include <array>
#include <string>

namespace vellmoor::art {

/// An sRGB colour with an opacity. Write one as a number: 0xff8800.
struct Colour {
    int rgb = 0;
    double opacity = 1;

    constexpr Colour() = default;
    constexpr Colour(int value, double alpha = 1) : rgb(value), opacity(alpha) {}

    [[nodiscard]] constexpr Colour faded(double factor) const { return {rgb, opacity * factor}; }
    /// `share` runs from 0 (this colour) to 1 (the other, white or black).
    [[nodiscard]] Colour mixed(Colour other, double share) const;
    [[nodiscard]] Colour lighter(double share) const { return mixed({0xffffff, opacity}, share); }
    [[nodiscard]] Colour darker(double share) const { return mixed({0x000000, opacity}, share); }
    /// "#rrggbb", without the opacity.
    [[nodiscard]] std::string hex() const;
};

inline constexpr Colour white{0xffffff};
inline constexpr Colour black{0x000000};
/// The near-black violet that outlines lettering and controls.
inline constexpr Colour ink{0x1a0630};
/// The warm white of a lamp.
inline constexpr Colour lamplight{0xffe9a0};

/// One hue from lit to shaded: all that a material needs to know about its colour.
struct Ramp {
    Colour light;
    Colour mid;
    Colour dark;

    /// A ramp around any colour.
    [[nodiscard]] static Ramp of(Colour mid) { return {mid.lighter(0.55), mid, mid.darker(0.5)}; }
    /// The colour that outlines a thing of this hue.
    [[nodiscard]] Colour outline() const { return dark.darker(0.58); }
};

namespace ramps {

inline constexpr Ramp red{0xff8a72, 0xf01c22, 0x8c0410};
inline constexpr Ramp orange{0xffd07a, 0xff8614, 0xb03a00};
inline constexpr Ramp yellow{0xfff8b0, 0xffd21f, 0xc98200};
inline constexpr Ramp green{0xb4f767, 0x3fb81c, 0x136b12};
inline constexpr Ramp emerald{0x8dffc9, 0x0fbf6e, 0x045c3c};
inline constexpr Ramp teal{0x9bfbf4, 0x0fbfcf, 0x065a7a};
inline constexpr Ramp blue{0x7fd8ff, 0x1683f2, 0x0a35a0};
inline constexpr Ramp violet{0xd79bff, 0x8e35e0, 0x47108f};
inline constexpr Ramp magenta{0xff9cec, 0xe027b4, 0x7c0a6c};
inline constexpr Ramp pink{0xffd3e4, 0xff79ab, 0xc22c6c};
inline constexpr Ramp grey{0xd0ced8, 0x86838f, 0x47444f};

// Metals
inline constexpr Ramp gold{0xfff6c2, 0xffc933, 0xb0640a};
inline constexpr Ramp silver{0xffffff, 0xc9d2e0, 0x667088};
inline constexpr Ramp bronze{0xffd9b0, 0xd9853f, 0x7a3812};

// Dark ramps, for lacquer and backdrops
inline constexpr Ramp plum{0x52269a, 0x2b1158, 0x120528};
inline constexpr Ramp navy{0x2350b0, 0x10256a, 0x050c2c};
inline constexpr Ramp wine{0xa01c3c, 0x5c0a20, 0x26030c};
inline constexpr Ramp forest{0x1a8450, 0x0b4a2c, 0x032014};
inline constexpr Ramp hall{0xb02a8f, 0x4b1277, 0x0d0326};

/// Bright hues in an order in which neighbours contrast: wheel segments, confetti, paylines.
inline constexpr std::array<Ramp, 8> carnival{red, yellow, green, blue, magenta, orange, teal, violet};

} // namespace ramps
} // namespace vellmoor::art
