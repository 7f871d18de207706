#pragma once

#include "core/record/game_settings.hpp"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace vellmoor {

struct ReadSettings {
    GameSettings settings;
    /// The fields that were missing, mistyped or out of range.
    std::vector<std::string> repairs;
};

/// Reads a stored record, whatever it holds. A field that is unusable gets its first-run value and the rest
/// is kept; a bet off the ladder goes to the rung below it.
[[nodiscard]] ReadSettings readSettings(const nlohmann::json& document, Seconds now);

/// Writes every field into `document` and leaves the keys that it does not know as they are.
void writeSettings(const GameSettings& settings, nlohmann::json& document);

} // namespace vellmoor
