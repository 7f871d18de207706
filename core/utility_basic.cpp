/*
 * Number formatting, bet-ladder steps, a weighted pick, and small time, percentage, debug-print
 * and distance helpers. The number printers differ in the magnitude at which they leave the full
 * figure for a rounded one with a unit letter. The ladder functions binary-search
 * LineMultiplierGrid, so that grid must be sorted in ascending order and must not be empty.
 */
#include "core/utility_basic.hpp"

#include "core/global_variable.hpp"

namespace vellmoor::UtilityBasic {
namespace {

using GlobalVariable::LineMultiplierGrid;

std::string plainText(double x) {
    return x == std::floor(x) ? fmt::format("{:.0f}", x) : fmt::format("{:.14g}", x);
}

std::string shortText(double x) {
    constexpr auto units =
        std::to_array<std::pair<double, char>>({{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}});
    // Units run from largest to smallest and the first match wins, so 2,500,000 becomes "2.5M" and
    // not "2500.0K".
    for (const auto& [unit, letter] : units) {
        if (std::abs(x) >= unit) {
            return fmt::format("{:.1f}{}", x / unit, letter);
        }
    }
    return plainText(x);
}

std::string shortFrom(double threshold, double x) {
    return std::abs(x) < threshold ? comma(x) : shortText(x);
}

} // namespace

std::string comma(double x) {
    std::string text = plainText(x);
    const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
    std::size_t groupEnd = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    // Works from the right, so an insertion does not shift the positions still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The sign and any fraction lie outside the counted
    // digits.
    while (groupEnd > firstDigit + 3) {
        groupEnd -= 3;
        text.insert(groupEnd, 1, ',');
    }
    return text;
}

std::string PrintNumber(double x) {
    return shortText(x);
}

std::string PrintNumber2(double x) {
    return shortFrom(1e6, x);
}

std::string PrintNumber22(double x) {
    return shortFrom(1e7, x);
}

std::string PrintNumber3(double x) {
    return shortFrom(1e10, x);
}

std::string printTime(Seconds seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string printPercent(double ratio) {
    // The nudge keeps 0.29 * 100 from printing as 28.
    return fmt::format("{:.0f}%", std::floor(ratio * 100 + 1e-9));
}

Coins increaseLineMultiplier(Coins bet) {
    // upper_bound skips a rung equal to the bet, so a bet standing on a rung moves to the next
    // one.
    const auto* above = std::upper_bound(LineMultiplierGrid.begin(), LineMultiplierGrid.end(), bet);
    return above != LineMultiplierGrid.end() ? *above : bet;
}

Coins decreaseLineMultiplier(Coins bet) {
    // Subtracting 1 keeps the search off the bet's own rung. From the bottom rung it finds nothing
    // and returns 0, which the max lifts back to that rung.
    return std::max(calculateMaxBet(bet - 1), LineMultiplierGrid.front());
}

Coins calculateMaxBet(Coins balance) {
    const auto* above = std::upper_bound(LineMultiplierGrid.begin(), LineMultiplierGrid.end(), balance);
    return above != LineMultiplierGrid.begin() ? *std::prev(above) : 0;
}

int skewedRandom(std::span<const int> weights, Random& random) {
    // With weights {20, 30}, a draw of 45 leaves 25, then -5, and gives position 2. A draw of 80
    // leaves 30 after both and falls through to 1.
    int left = random(1, 100);
    int position = 0;
    for (const int weight : weights) {
        ++position;
        left -= weight;
        if (left <= 0) {
            return position;
        }
    }
    return 1;
}

void printIndexedArray(std::span<const int> list, const Console& console) {
    std::string line;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] > 0) {
            line += fmt::format("{}:{}, ", i + 1, list[i]);
        }
    }
    console.print("{}", line);
}

double distBetween(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

} // namespace vellmoor::UtilityBasic
