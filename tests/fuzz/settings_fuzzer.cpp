#include "core/economy/steering.hpp"
#include "core/record/settings_json.hpp"
#include "platform/services/json_store.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>

/// Whatever the file holds, the record read from it can be played on, and saves as one that needs no repair.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace vellmoor;
    constexpr Seconds now = 1'700'000'000;
    nlohmann::json document = JsonStore::parse({data, size});
    GameSettings settings = readSettings(document, now).settings;

    writeSettings(settings, document);
    const ReadSettings again = readSettings(JsonStore::parse(document.dump()), now);
    if (!again.repairs.empty() || again.settings != settings) {
        std::abort();
    }

    steering::recordSpin(settings.tracking, settings.totalBet, 20 * settings.totalBet, now);
    if (!std::isfinite(settings.tracking.score + settings.tracking.painPoint)) {
        std::abort();
    }
    return 0;
}
