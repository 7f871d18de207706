/*
 * Sets up a game that benchmarks can drive without running out of coins, and sorts scene names
 * into boards, the menu and overlays. The constructor enriches the record and links the art;
 * `open` then brings up a scene, and `startSpinning` after it sets that scene going. The sorting
 * rests on the names alone, so a new scene must fit the pattern.
 */
#include "benchmarks/player.hpp"

#include "platform/sdl/system.hpp"
#include "platform/services/alerts.hpp"

#include <ctime>

namespace vellmoor {
namespace {

constexpr const char* loadingPage = "SceneLoadingPage";

void makeRich(GameSettings& settings) {
    settings.totalAmount = 1'000'000'000;
    settings.showReview = false;
}

} // namespace

Player::Player() : GameFixture({.edit = makeRich}) {
    // Links instead of copies keep the setup cheap. The art sits directly in the data folder,
    // under its own file names.
    for (const auto& file : std::filesystem::directory_iterator(programFolder() / "stage-art")) {
        std::filesystem::create_symlink(file.path(), folder().path() / file.path().filename());
    }
}

void Player::open(const std::string& name) {
    if (!isOverlay(name)) {
        gotoScene(name);
        return;
    }
    showOverlay(name, {.wheelNormalIndex = {1},
                       .winMultiplier = 10,
                       .freeSpinNumber = 10,
                       .freeSpinTotalWin = 12'500,
                       .megaWinTotal = 12'500,
                       .levelUpBonus = 500,
                       .levelUpVpBonus = 5,
                       .sceneName = GlobalVariable::firstBoard});
}

void Player::startSpinning() {
    game().alerts.press(1);
    // The overlay is tried first, because a wheel may lie over a board. With any other overlay in
    // front, the board's Spin is left alone.
    if (overlay().starts_with("SceneMini")) {
        press("0,0");
        release();
    } else if (overlay().empty() && isBoard(scene())) {
        press("Spin");
        release();
    }
}

bool isBoard(const std::string& name) {
    return name.starts_with("SceneBoard");
}

bool isOverlay(const std::string& name) {
    // Whatever is neither a board nor the menu counts as an overlay, even the loading page.
    return !isBoard(name) && name != "SceneMenu";
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names = GameFixture({.scene = loadingPage}).game().scenes.names();
    std::erase(names, loadingPage);
    std::erase(names, GameFixture::emptyScene);
    return names;
}

Millis processorTime() {
    return Millis{1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
}

benchmark::internal::Benchmark* addOnce(const std::string& name,
                                        const std::function<void(benchmark::State&)>& run) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what it registers
    return benchmark::RegisterBenchmark(name.c_str(), run)
        ->Iterations(1)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace vellmoor
