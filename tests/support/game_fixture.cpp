/*
 * Launches the game on a private data folder with a fixed clock and controllable random draws,
 * then offers waits and lookups for tests. The constructor settles the record's text and writes
 * its file before the launch, so that the game finds it as a saved one. A restart launches again
 * with the same folder and the same draws, so saved progress, leftover scripted values and the
 * position in the seeded sequence all carry over.
 */
#include "tests/support/game_fixture.hpp"

#include "app/launch_options.hpp"
#include "core/record/settings_json.hpp"
#include "core/utility_basic.hpp"

#include <nlohmann/json.hpp>

namespace vellmoor {

GameFixture::GameFixture() : GameFixture(Options{}) {}

GameFixture::GameFixture(Options options) : options_(std::move(options)), draws_(options_.seed) {
    // An edit takes precedence: its result replaces any `recordText` given beside it.
    if (options_.edit) {
        GameSettings record = GameSettings::firstRun(startTime);
        options_.edit(record);
        nlohmann::json document;
        writeSettings(record, document);
        options_.recordText = document.dump();
    }
    if (options_.recordText) {
        folder_.write(PlayerRecord::fileName, *options_.recordText);
    }
    start(startTime);
}

GameFixture::~GameFixture() {
    // The game uses the folder and the draws, which go before it.
    quit();
}

void GameFixture::start(Seconds now) {
    launch({.dataDirectory = folder_.path(), .size = options_.size, .serverLink = options_.serverLink},
           options_.platformName, now, draws_);
    game().scenes.add(emptyScene,
                      [this](const std::any&) { return std::make_unique<Scene>(game().engine.scheduler); });
    // A launch that already stands at the wanted scene is left there, which is how the loading
    // page can be tested.
    if (scene() != options_.scene) {
        gotoScene(options_.scene);
    }
}

void GameFixture::restart(Seconds later) {
    start(now() + later);
}

void GameFixture::become(int level, VipPoints points) {
    // Level 1 gives a score of 1 and level 3 gives 201.
    settings().totalScore = 100 * (level - 1) + 1;
    settings().totalVp = points;
    step();
}

GameSettings GameFixture::saved() const {
    return readSettings(nlohmann::json::parse(folder_.read(PlayerRecord::fileName)), now()).settings;
}

bool GameFixture::logged(std::string_view text) const {
    return std::any_of(log().begin(), log().end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool GameFixture::showsText(std::string_view text) const {
    return UtilityBasic::isValueInArray(text, texts());
}

bool GameFixture::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The limit is counted in game frames, not real time. The condition is tested before the
    // limit, so one that comes true on the last step still counts, and a limit of zero tests it
    // once without stepping.
    for (Millis waited{}; !condition(); waited += frameTime) {
        if (waited >= limit) {
            return false;
        }
        step();
    }
    return true;
}

bool GameFixture::waitUntilIdle(Millis limit) {
    return waitUntil([this] { return game().stage.get() != nullptr && game().stage.get()->isIdle(); }, limit);
}

bool GameFixture::waitForOverlay(std::string_view name, Millis limit) {
    return waitUntil([&] { return overlay() == name; }, limit);
}

void GameFixture::scriptDraws(std::int64_t low, std::int64_t high, const std::vector<std::int64_t>& values) {
    std::copy(values.begin(), values.end(), std::back_inserter(draws_.byRange[{low, high}]));
}

void GameFixture::scriptDraws(const std::vector<std::int64_t>& values) {
    std::copy(values.begin(), values.end(), std::back_inserter(draws_.next));
}

std::int64_t GameFixture::Draws::draw(std::int64_t low, std::int64_t high) {
    const auto range = byRange.find({low, high});
    // A script for exactly this range goes first, then the general one, then the seed. It must be
    // a reference, so that the `pop_front` below uses up the value in the real queue. Scripted
    // values leave the seeded sequence where it was.
    std::deque<std::int64_t>& script =
        range != byRange.end() && !range->second.empty() ? range->second : next;
    if (script.empty()) {
        return seeded_.draw(low, high);
    }
    const std::int64_t value = script.front();
    script.pop_front();
    if (value < low || value > high) {
        throw std::logic_error(fmt::format("{} was scripted for a draw from {} to {}", value, low, high));
    }
    return value;
}

} // namespace vellmoor
