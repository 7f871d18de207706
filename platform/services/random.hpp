#pragma once

#include <cstdint>

namespace vellmoor {

/// The source of chance: `random(1, 6)` is a uniform whole number, both ends included.
class Random {
public:
    virtual ~Random() = default;

    int operator()(int low, int high) { return static_cast<int>(draw(low, high)); }
    /// True one time in two.
    bool tossCoin() { return draw(1, 10) <= 5; }
    virtual std::int64_t draw(std::int64_t low, std::int64_t high) = 0;
};

/// Gives the same draws for the same seed, with every compiler and library.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    /// A seed from the system's entropy.
    [[nodiscard]] static std::uint64_t systemSeed();

    std::int64_t draw(std::int64_t low, std::int64_t high) override;

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace vellmoor
