/*
 * Holds the player's record in memory and keeps its JSON file in step. Construction loads or
 * creates the record, adjusts it for this launch and saves it. Later saves merge `gameSettings`
 * into `document_`, the JSON as last read or written, which carries unknown keys from one save to
 * the next.
 */
#include "core/record/player_record.hpp"

#include "core/record/settings_json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace vellmoor {

PlayerRecord::PlayerRecord(const JsonStore& storage, Seconds now, const Console& console)
    : storage_(storage), document_(std::make_unique<nlohmann::json>()) {
    load(now, console);

    gameSettings.boards.try_emplace(GlobalVariable::firstBoard);
    AdTrackingRecord& ads = gameSettings.adTracking;
    // A stored time later than the launch delay stays; an earlier one is pushed back.
    ads.thirdPartyNextShowTime =
        std::max(ads.thirdPartyNextShowTime, now + GlobalVariable::bootupThirdPartyAdDelay);
    ads.freeCoinsNextShowTime = now;
    save();
}

PlayerRecord::~PlayerRecord() = default;

void PlayerRecord::load(Seconds now, const Console& console) {
    std::optional<nlohmann::json> stored = storage_.load(fileName);
    if (!stored) {
        gameSettings = GameSettings::firstRun(now);
        console.print("Default settings created");
        return;
    }
    auto [settings, repairs] = readSettings(*stored, now);
    if (!repairs.empty()) {
        const std::string copy = storage_.keepCopy(fileName);
        console.print("{} is damaged; kept a copy as {} and repaired {}", fileName, copy,
                      fmt::join(repairs, ", "));
    }
    gameSettings = std::move(settings);
    *document_ = std::move(*stored);
}

bool PlayerRecord::save() {
    // `saved_` is empty after loading, so the constructor's save is not skipped. While saves are
    // held, this returns true without writing.
    if (!isSaveHeld_ && saved_ != gameSettings) {
        writeSettings(gameSettings, *document_);
        if (!storage_.save(fileName, *document_)) {
            return false;
        }
        // Set after success alone, so the next save tries a failed write again.
        saved_ = gameSettings;
    }
    return true;
}

bool PlayerRecord::saveAsOne(const std::function<void()>& changes) {
    // Restoring the earlier value lets calls nest: an inner one leaves the write to the outermost.
    const bool wasHeld = std::exchange(isSaveHeld_, true);
    changes();
    isSaveHeld_ = wasHeld;
    return save();
}

nlohmann::json PlayerRecord::toJson() const {
    nlohmann::json document = *document_;
    writeSettings(gameSettings, document);
    return document;
}

} // namespace vellmoor
