/*
 * Checks how winning symbols look while their effects run, and that a new spin clears those looks.
 * The first fixture puts the reel sprites alone on an empty scene, plays an effect on one cell and
 * compares its scale, corners, opacity and frame at set times. The second plays a whole board,
 * stops several effects halfway by starting the next spin, and expects plain symbols from then on.
 * Both use the reference board with a different effect on each of four faces.
 */
#include "board/dirizo_dudi_wheel.hpp"
#include "board/view/reel_sprites.hpp"
#include "tests/support/board_fixture.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

constexpr Cell played{1, 3}; // reel 1, row 2

/// The reference board, with faces that show their wins in each of the other ways. A frame of its symbol
/// sheet is 420 by 360 pixels.
BoardDescription withEveryLook() {
    BoardDescription board = dirizoDudiWheel();
    // This replaces the whole table. A face without an entry, such as 1 or 4, falls back to the
    // zoom.
    board.sequenceIndex = {{5, {.effect = EffectKind::Spin}},
                           {6, {.effect = EffectKind::Rotate}},
                           {7, {.effect = EffectKind::Dim}},
                           {8, {.frames = {4, 5, 8}}}};
    return board;
}

/// How a symbol looks; `scale` is in its base scale.
struct Look {
    double scale = 1;
    Corners corners{};
    double alpha = 1;
    Face frame = noFace; ///< `noFace`: the symbol's own
};

void expectLook(const Sprite& sprite, Scale base, Face face, const Look& look) {
    // Symbols are drawn at a scale that fits the reels, so the expected zoom multiplies that base
    // instead of replacing it.
    EXPECT_NEAR(sprite.xScale, base.x * look.scale, 1e-9);
    EXPECT_NEAR(sprite.yScale, base.y * look.scale, 1e-9);
    for (std::size_t corner = 0; corner < look.corners.size(); ++corner) {
        EXPECT_NEAR(sprite.corners[corner].x, look.corners[corner].x, 1e-6) << "corner " << corner + 1;
        EXPECT_NEAR(sprite.corners[corner].y, look.corners[corner].y, 1e-6) << "corner " << corner + 1;
    }
    EXPECT_NEAR(sprite.alpha, look.alpha, 1e-6);
    EXPECT_EQ(sprite.frame(), look.frame == noFace ? face : look.frame);
}

/// The reel sprites of a board alone, on an empty scene.
class SymbolEffects : public testing::Test, public GameFixture {
protected:
    SymbolEffects() : GameFixture({.scene = emptyScene}) {}

    [[nodiscard]] Sprite& sprite(Cell cell) const {
        std::vector<Sprite*> sprites;
        scope.view().forEachDescendant([&](DisplayObject& object) {
            if (auto* each = dynamic_cast<Sprite*>(&object)) {
                sprites.push_back(each);
            }
        });
        // The sprites are found reel by reel, six to a reel, each reel from its first sprite down.
        // Cell {2, 3} is thus entry 6 + 2 = 8. The lookup depends on the order in which the view
        // holds its sprites.
        return *sprites.at((cell.reel - 1) * threeReels.sprites + cell.sprite - 1);
    }

    // Members are built in the order of their declaration, and reels uses both board and scope. It
    // must therefore stay last.
    const BoardDescription board = withEveryLook();
    Scene& scope = *game().scenes.scene();
    ReelSprites reels{{game(), scope, board}, scope.view()};
};

TEST_F(SymbolEffects, EachFaceShowsItsWinAsItsBoardSays) {
    struct Moment {
        Millis at; ///< since the effect began
        Look look;
    };
    struct Case {
        const char* name;
        Face face;
        bool repeat;
        std::vector<Moment> moments;
    };
    // Spin, Rotate and Dim run to the same measure. At 600 ms the width is 420 - 2 x 126 = 168,
    // the height 360 - 2 x 108 = 144 and the opacity 0.4, all 40 percent. At 2,000 ms all three
    // stand at two thirds, for example 420 - 2 x 70 = 280. In between and at the end the symbol is
    // plain.
    const std::vector<Case> cases{
        {"an unlisted face zooms once", 4, false, {{300ms, {.scale = 1.15}}, {2000ms, {}}}},
        {"an unlisted face zooms on", 4, true, {{300ms, {.scale = 1.15}}, {1800ms, {.scale = 1.15}}}},
        {"spinEffect",
         5,
         false,
         {{600ms, {.corners = {{{126, 0}, {126, 0}, {-126, 0}, {-126, 0}}}}},
          {1500ms, {}},
          {2000ms, {.corners = {{{70, 0}, {70, 0}, {-70, 0}, {-70, 0}}}}},
          {3100ms, {}}}},
        {"rotateEffect",
         6,
         false,
         {{600ms, {.corners = {{{0, 108}, {0, -108}, {0, -108}, {0, 108}}}}},
          {1500ms, {}},
          {2000ms, {.corners = {{{0, 60}, {0, -60}, {0, -60}, {0, 60}}}}},
          {3100ms, {}}}},
        {"dimEffect",
         7,
         false,
         {{600ms, {.alpha = 0.4}}, {1500ms, {}}, {2000ms, {.alpha = 2.0 / 3}}, {3100ms, {}}}},
        {"dimEffect does not repeat", 7, true, {{600ms, {.alpha = 0.4}}, {3600ms, {}}}},
        {"several frames",
         8,
         true,
         {{500ms, {.frame = 4}}, {1500ms, {.frame = 5}}, {2500ms, {.frame = 8}}, {4000ms, {.frame = 8}}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Grid grid = gridOf(board.rules, {{{9, 9, 9}, {9, 9, 9}, {9, 9, 9}}});
        grid[played] = each.face;
        // Puts the sprites at rest with the new face before the base scale is read, so that an
        // effect of the previous case does not distort it.
        reels.rest(grid);
        const Scale base{sprite(played).xScale, sprite(played).yScale};
        CellSet cells;
        cells.add(played);

        reels.playSymbolEffect(cells, each.repeat);
        Millis elapsed{};
        for (const Moment& moment : each.moments) {
            // The moments count from the start of the effect, so just the difference from the last
            // one is waited for.
            wait(moment.at - elapsed);
            elapsed = moment.at;
            SCOPED_TRACE(testing::Message() << moment.at.count() << " ms");
            expectLook(sprite(played), base, each.face, moment.look);
            // A neighbour outside the set of cells must keep its plain look all the while.
            expectLook(sprite({2, 3}), base, 9, {});
        }
    }
}

/// The reference board with the looks above, played whole.
class SymbolReset : public testing::Test, public BoardFixture {
protected:
    SymbolReset() : BoardFixture(withEveryLook()) {}
};

TEST_F(SymbolReset, TheNextSpinPutsBackEveryEffectStoppedHalfway) {
    // Lines 1, 2 and 4 win, so every marked cell plays its look once and the cycle begins.
    ASSERT_TRUE(waitUntilIdle());
    // The inner lists are rows from the top. Row 1 lands on sprite 2 of each reel and row 2 on
    // sprite 3, so face 5 is found at {1, 3}.
    rig({{{8, 1, 9}, {5, 6, 7}, {9, 9, 9}}});
    spin();
    // Taken from a blank that plays no effect; the symbols share one base scale.
    const Scale base{sprite({1, 1}).xScale, sprite({1, 1}).yScale};
    wait(600ms);
    expectLook(sprite({1, 2}), base, 8, {.frame = 4});
    expectLook(sprite({2, 2}), base, 1, {.scale = 1.12});
    expectLook(sprite({1, 3}), base, 5, {.corners = {{{126, 0}, {126, 0}, {-126, 0}, {-126, 0}}}});
    expectLook(sprite({2, 3}), base, 6, {.corners = {{{0, 108}, {0, -108}, {0, -108}, {0, 108}}}});
    expectLook(sprite({3, 3}), base, 7, {.alpha = 0.4});

    // The coming grid wins nothing, so no new effect can start and hide one that was not put back.
    rig({{{9, 9, 9}, {4, 5, 6}, {9, 9, 9}}});
    press("Spin");
    release();
    // Listed by reel and then by sprite. The faces are still those of the old grid, because the
    // looks must be reset at the very start of the spin, before the reels bring new symbols.
    const std::vector<std::vector<Face>> faces{{9, 8, 5, 9, 9, 9}, {9, 1, 6, 9, 9, 9}, {9, 9, 7, 9, 9, 9}};
    threeReels.forEachCell([&](Cell cell) {
        SCOPED_TRACE(testing::Message() << "reel " << cell.reel << ", sprite " << cell.sprite);
        expectLook(sprite(cell), base, faces[cell.reel - 1][cell.sprite - 1], {});
    });
    // Through the rest of the looks' time, while the reels turn and stop on a grid that wins nothing.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        threeReels.forEachCell([&](Cell cell) {
            ASSERT_NEAR(sprite(cell).xScale, base.x, 1e-9) << frame;
            ASSERT_EQ(sprite(cell).corners, Corners{}) << frame;
            ASSERT_EQ(sprite(cell).alpha, 1) << frame;
        });
    }
}

} // namespace
} // namespace vellmoor
