#pragma once

#include "tools/art/kit/geometry.hpp"

#include <cstdint>
#include <iterator>

namespace vellmoor::art {

/// Chance for scattering things: the same seed gives the same rolls with every compiler and library.
/// Roll into named variables, since the order in which a call's arguments are evaluated is not fixed.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    [[nodiscard]] double between(double low, double high) {
        // SplitMix64.
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return low + (high - low) * static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }
    [[nodiscard]] Point within(const Box& box) { return box.at({between(0, 1), between(0, 1)}); }
    [[nodiscard]] const auto& oneOf(const auto& choices) {
        return choices[static_cast<std::size_t>(between(0, static_cast<double>(std::size(choices))))];
    }

private:
    std::uint64_t state_;
};

} // namespace vellmoor::art
