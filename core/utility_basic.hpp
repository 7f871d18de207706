#pragma once

#include "core/coins.hpp"
#include "platform/engine/console.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/services/random.hpp"
#include "platform/services/wall_clock.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Small pure functions: number texts, the bet ladder, weighted picks and a little arithmetic.
/// For searching lists and bounding values the game uses <algorithm>.
namespace vellmoor::UtilityBasic {

// Number texts. The short forms have one decimal and K, M, B or T.
[[nodiscard]] std::string comma(double x);
/// Plain below 1,000.
[[nodiscard]] std::string PrintNumber(double x);
/// With separators below 1,000,000.
[[nodiscard]] std::string PrintNumber2(double x);
/// With separators below 10,000,000.
[[nodiscard]] std::string PrintNumber22(double x);
/// With separators below 10,000,000,000.
[[nodiscard]] std::string PrintNumber3(double x);
/// "01:02:05"; the hours are not capped.
[[nodiscard]] std::string printTime(Seconds seconds);
/// The whole part of `ratio` × 100, and "%".
[[nodiscard]] std::string printPercent(double ratio);

// The bet ladder; the top and bottom rungs stay where they are.
[[nodiscard]] Coins increaseLineMultiplier(Coins bet);
[[nodiscard]] Coins decreaseLineMultiplier(Coins bet);
/// The highest rung that `balance` pays for; 0 when there is none.
[[nodiscard]] Coins calculateMaxBet(Coins balance);

// Random picks
/// A position in `weights`, from 1, which are percentages; 1 for the share they leave over.
[[nodiscard]] int skewedRandom(std::span<const int> weights, Random& random);

/// The first element has 9 chances and every other one 10.
template <typename T>
[[nodiscard]] std::optional<T> randomSelectFromArray(const std::vector<T>& list, Random& random) {
    if (list.size() < 2) {
        return list.empty() ? std::nullopt : std::optional(list.front());
    }
    return list[random(1, 10 * static_cast<int>(list.size()) - 1) / 10];
}

// Lists and arithmetic
template <typename T, typename List>
[[nodiscard]] constexpr bool isValueInArray(const T& value, const List& list) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Prints the positive values with their positions: "2:3, 4:5, ".
void printIndexedArray(std::span<const int> list, const Console& console);

/// The mean of `n` values, given the mean of the first `n` - 1 and the last.
[[nodiscard]] constexpr double updateAverage(double average, double x, std::int64_t n) {
    return (average * static_cast<double>(n - 1) + x) / static_cast<double>(n);
}

[[nodiscard]] double distBetween(Point from, Point to);

[[nodiscard]] constexpr int getSign(double x) {
    return static_cast<int>(x > 0) - static_cast<int>(x < 0);
}

} // namespace vellmoor::UtilityBasic
