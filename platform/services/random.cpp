/*
 * Turns a seed into repeatable draws: next() steps the state and mixes it, and draw() keeps just
 * the bits a range needs and rejects results beyond it.
 */
#include "platform/services/random.hpp"

#include <bit>
#include <random>

namespace vellmoor {

std::uint64_t SeededRandom::systemSeed() {
    std::random_device device;
    const std::uint64_t high = device();
    return high << 32U | device();
}

// SplitMix64.
std::uint64_t SeededRandom::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ bits >> 30U) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ bits >> 27U) * 0x94d049bb133111ebU;
    return bits ^ bits >> 31U;
}

std::int64_t SeededRandom::draw(std::int64_t low, std::int64_t high) {
    // A range of one value, or a reversed one, returns at once and leaves the state unchanged.
    if (high <= low) {
        return low;
    }
    // Drawing again, rather than taking a remainder, keeps every value equally likely.
    const auto span = static_cast<std::uint64_t>(high - low);
    // For 1 to 6 the span is 5, so 61 bits go and offsets 0 to 7 remain; 6 and 7 are drawn again.
    const int unusedBits = std::countl_zero(span);
    for (;;) {
        if (const std::uint64_t offset = next() >> unusedBits; offset <= span) {
            return low + static_cast<std::int64_t>(offset);
        }
    }
}

} // namespace vellmoor
