/*
 * Holds every board that the lobby lists to the same demands: it is in the catalog, its lights and
 * art can be found, its feature fits its rules, and it can be played at its minimum bet. The
 * checks run once per lobby record, and SetUp() looks up the matching description first. The wheel
 * check goes through the catalog itself instead.
 */
#include "boards/catalog.hpp"

#include "core/server_image.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;

// Gathers the loops by hand, so a loop added to BoardLightLoops has to be added here too, or its
// light names go unchecked.
std::vector<LightLoop> loopsOf(const BoardLightLoops& lights) {
    std::vector loops{lights.glowSmallWin, lights.glowBigWin, lights.glowBonusWin, lights.glowFastSpinWild,
                      lights.glowFastSpinBonus};
    for (const ScatterLights& scatter : lights.scatterWins) {
        loops.push_back(scatter.loop);
    }
    return loops;
}

class EveryBoard : public testing::TestWithParam<StageRecord> {
protected:
    void SetUp() override {
        board = findBoard(GetParam().name);
        // A fatal failure in SetUp() keeps the test body from running, so the bodies may use board
        // without a check of their own.
        ASSERT_NE(board, nullptr) << "the lobby lists a board that the catalog lacks";
    }

    const BoardDescription* board = nullptr;
};

TEST_P(EveryBoard, HasEveryLightThatItsLoopsName) {
    std::vector<std::string> layers;
    for (const Layer& layer : board->art.layers) {
        layers.push_back(layer.name);
    }
    for (const LightLoop& loop : loopsOf(board->lights)) {
        for (const Blink& blink : loop.blinks) {
            EXPECT_THAT(blink.lights, testing::IsSubsetOf(layers));
        }
        for (const Steady& steady : loop.steady) {
            EXPECT_THAT(steady.lights, testing::IsSubsetOf(layers));
        }
    }
}

TEST_P(EveryBoard, DrawsOnlyStageArtThatTheLobbyDownloads) {
    for (const std::string& file : board->art.files()) {
        if (isStageArt(file)) {
            EXPECT_TRUE(GetParam().isServerStage);
            EXPECT_THAT(ServerImage::of(board->boardName), Contains(testing::Pair(testing::_, file)));
        }
    }
}

TEST_P(EveryBoard, HasAFeatureJustWhenItHasABonusSymbol) {
    const int features = (board->wheel ? 1 : 0) + (board->freeGames ? 1 : 0);
    // The features are added up so that a board with both a wheel and free games fails as well.
    EXPECT_EQ(features, board->rules.bonusIndex == noFace ? 0 : 1);
}

TEST(Catalog, EveryWheelPaysWhatItsBoardDescribes) {
    for (const BoardDescription& board : allBoards()) {
        if (board.wheel) {
            GameFixture player({.scene = GameFixture::emptyScene});
            // With a multiplier of 1 the prize is the plain value of the segment. The overlay is
            // hidden without a tap, and the prize must be paid all the same.
            player.showOverlay(board.wheel->sceneName, {.wheelNormalIndex = {2}, .winMultiplier = 1});
            player.game().scenes.hideOverlay();
            EXPECT_EQ(player.saved().totalAmount, 2000 + board.wheel->values.of(2)) << board.boardName;
        }
    }
}

TEST_P(EveryBoard, PlaysAtItsMinimumBetWithoutItsStageArt) {
    GameFixture player({.scene = board->boardName});
    player.step();
    player.tap("Spin");
    EXPECT_EQ(player.saved().totalAmount, 2000 - GetParam().minBet);
    player.wait(1s);
    // Draws in the middle of the spin, while the reels are rolling.
    player.draw();
    EXPECT_TRUE(player.waitUntilIdle());
}

// GoogleTest builds the test names from these, so each name must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalog, EveryBoard, testing::ValuesIn(GlobalVariable::stageOrder),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace vellmoor
