#pragma once

#include "platform/render/bitmap.hpp"

#include <bit>
#include <cstring>

// The renderer's inner loops. They work on four pixels at a time through the compiler's vector types,
// which become SSE2 or NEON instructions.

namespace vellmoor {

/// A share of a pixel, from 0 to `fullWeight`.
using Weight = std::uint32_t;
inline constexpr Weight fullWeight = 256;

[[nodiscard]] inline Weight toWeight(double share) {
    return static_cast<Weight>(std::clamp(share, 0.0, 1.0) * fullWeight + 0.5); // NOLINT(*-roundings)
}

/// Four pixels, or a weight for each.
using Quad = std::uint32_t __attribute__((vector_size(16)));
inline constexpr int quadSize = 4;

[[nodiscard]] inline Quad loadQuad(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void storeQuad(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

/// A running sum of weighted pixels. The weights must add up to no more than `fullWeight`.
class QuadSum {
public:
    QuadSum& add(Quad pixels, Quad weights) {
        const auto factors = std::bit_cast<Channels>(weights | weights << 16);
        const auto channels = std::bit_cast<Channels>(pixels);
        redBlue_ += (channels & 0xff) * factors;
        alphaGreen_ += (channels >> 8) * factors;
        return *this;
    }

    [[nodiscard]] Quad total() const { return std::bit_cast<Quad>(redBlue_ >> 8 | (alphaGreen_ & 0xff00)); }

private:
    using Channels = std::uint16_t __attribute__((vector_size(16)));

    Channels redBlue_{};
    Channels alphaGreen_{};
};

[[nodiscard]] inline Quad weighted(Quad pixels, Quad weights) {
    return QuadSum().add(pixels, weights).total();
}

[[nodiscard]] inline Pixel weighted(Pixel pixel, Weight weight) {
    constexpr Pixel redBlue = 0x00ff00ff;
    return ((pixel & redBlue) * weight >> 8 & redBlue) | ((pixel >> 8 & redBlue) * weight & ~redBlue);
}

/// `top` laid over `bottom`.
template <typename Pixels>
[[nodiscard]] Pixels over(Pixels top, Pixels bottom) {
    return top + weighted(bottom, fullWeight - (top >> 24));
}

/// Lays `count` pixels of `source` over `target`.
void blendRow(Pixel* target, const Pixel* source, int count, Weight opacity);
/// Lays one colour over `count` pixels.
void fillRow(Pixel* target, Pixel color, int count);

} // namespace vellmoor
