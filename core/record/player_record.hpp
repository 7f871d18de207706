#pragma once

#include "core/record/game_settings.hpp"
#include "platform/services/json_store.hpp"

#include <memory>

namespace vellmoor {

/// The player's `GameSettings` together with their file. Whoever changes a field saves at once; a normal
/// close adds only what it pays for the play in flight, in one write.
class PlayerRecord {
public:
    static constexpr const char* fileName = "gamesettings.json";

    /// Loads, repairs or creates the record and upgrades it for this launch. A damaged file is copied before
    /// it is touched. Throws std::runtime_error when the file exists but cannot be read or copied.
    PlayerRecord(const JsonStore& storage, Seconds now, const Console& console);
    ~PlayerRecord();

    GameSettings gameSettings;

    GameSettings* operator->() { return &gameSettings; }
    const GameSettings* operator->() const { return &gameSettings; }

    /// Writes the whole record. False when that failed: the file then still holds the last good save.
    bool save();
    /// Runs `changes` with their own saves held back and then saves, so that the file gets all or none of
    /// them.
    bool saveAsOne(const std::function<void()>& changes);
    /// The record as `save` would write it now, with the keys of the file that this build does not know.
    [[nodiscard]] nlohmann::json toJson() const;

private:
    void load(Seconds now, const Console& console);

    const JsonStore& storage_;
    std::unique_ptr<nlohmann::json> document_;
    /// What the file holds, so that saving an unchanged record costs no write.
    std::optional<GameSettings> saved_;
    bool isSaveHeld_ = false;
};

} // namespace vellmoor
