#pragma once

#include <array>
#include <string_view>

namespace vellmoor {

/// The kind of result that a spin is built to show.
enum class OutcomeClass {
    Jackpot,
    Platinum,
    Bonus,
    High,
    Medium,
    WildMedium,
    Low,
    WildLow,
    Small,
    Effect,
    None
};

/// The names of the classes, in their order.
inline constexpr auto outcomeClassNames =
    std::to_array<std::string_view>({"jackpot", "platinum", "bonus", "high", "medium", "wildmedium", "low",
                                     "wildlow", "small", "effect", "none"});

[[nodiscard]] constexpr std::string_view toString(OutcomeClass outcome) {
    return outcomeClassNames[static_cast<std::size_t>(outcome)];
}

} // namespace vellmoor
