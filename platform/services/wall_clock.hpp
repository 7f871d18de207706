#pragma once

#include <chrono>
#include <cstdint>

namespace vellmoor {

/// Whole seconds: a span, or a moment counted from 1970, as the player's record stores both.
using Seconds = std::int64_t;

/// The time of day, which schedules bonuses, offers and tournaments. It may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual Seconds now() const = 0;
};

class SystemClock final : public WallClock {
public:
    [[nodiscard]] Seconds now() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
    }
};

} // namespace vellmoor
