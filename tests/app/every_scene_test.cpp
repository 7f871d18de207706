/*
 * Walks through every registered scene in one running game, draws each, and at the end asks the
 * fixture what was missing. The name decides the route: boards and the two full pages are gone to,
 * and the rest are shown as overlays.
 */
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

TEST(EveryScene, OpensAndDrawsWithNothingMissing) {
    GameFixture player(
        {.edit = [](GameSettings& settings) { settings.totalScore = 1000; }, .size = {640, 360}});
    std::filesystem::copy(VELLMOOR_SOURCE_DIR "/stage-art", player.folder().path());
    // Pages that turn, and wheels that build their prize panel only after they have stopped.
    const auto lookAround = [&](const char* turner) {
        // The cap ends the loop for pages that keep their turner however often they turn.
        for (int turn = 0; turn < 4 && player.find(turner) != nullptr; ++turn) {
            player.draw();
            player.tap(turner);
        }
        player.draw();
    };

    const std::vector<std::string> names = player.game().scenes.names();
    // A changed count fails here, so a scene that drops out of the list cannot pass by being
    // skipped.
    EXPECT_EQ(names.size(), 36 + 1); // With the fixture's own.
    for (const std::string& name : names) {
        if (name.starts_with("SceneBoard")) {
            player.gotoScene(name);
            player.draw();
            player.tap("PayTable");
            lookAround("next");
        } else if (name == "SceneMenu" || name == "SceneLoadingPage") {
            player.gotoScene(name);
            lookAround("Next");
            // Leaves a board current, so that overlays later in the list do not open over one of
            // these pages.
            player.gotoScene(GlobalVariable::firstBoard);
        } else {
            player.showOverlay(name, {.freeSpinTotalWin = 1, .megaWinTotal = 500});
            player.draw();
            if (name.starts_with("SceneMini")) {
                player.tap("0,60");
                // Long enough for the wheel to stop, so that the last draw includes the prize
                // panel.
                player.wait(12s);
                player.draw();
            }
        }
    }
    EXPECT_THAT(player.missing(), testing::IsEmpty());
}

} // namespace
} // namespace vellmoor
