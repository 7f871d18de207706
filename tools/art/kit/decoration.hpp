#pragma once

#include "tools/art/kit/svg.hpp"

// Light and festivity. Single things are drawn around the origin; scattered ones take a seed.
// None of these uses a costly effect except `neon`, so hundreds in one image are fine.

namespace vellmoor::art {

/// A soft pool of light that fades to nothing at `radius`.
[[nodiscard]] Svg halo(double radius, Colour colour);
/// A burst of beams that fade to nothing at `radius`.
[[nodiscard]] Svg rays(double radius, int count, Colour colour);
/// A four-pointed glint.
[[nodiscard]] Svg sparkle(double radius, Colour colour = lamplight);
/// A lamp in a socket. A lit one glows out to 3.2 times its radius.
[[nodiscard]] Svg bulb(double radius, Colour colour = lamplight, bool lit = true);
/// A glowing tube along an outline.
[[nodiscard]] Svg neon(const Shape& shape, Colour colour, double width);

[[nodiscard]] Svg sparkles(const Box& area, int count, double largestRadius, int seed,
                           Colour colour = lamplight);
[[nodiscard]] Svg confetti(const Box& area, int count, double size, int seed);
/// Discs of light, out of focus.
[[nodiscard]] Svg bokeh(const Box& area, int count, double largestRadius, int seed, Colour colour);

enum class Pattern { Quilt, Dots, Stripes, Scales, Stars, Honeycomb };

/// Wallpaper over a shape, repeating every `pitch`. Give it a faint colour such as `white.faded(0.06)`.
[[nodiscard]] Svg patterned(const Shape& area, Pattern pattern, double pitch, Colour colour);
/// An opaque, papered wall, lit around `focus` with beams from there and dark in the corners.
[[nodiscard]] Svg backdrop(const Ramp& ramp, Pattern pattern = Pattern::Quilt, Point focus = {},
                           const Box& area = screenBox);

} // namespace vellmoor::art
