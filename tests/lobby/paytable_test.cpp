/*
 * Checks the pages that explain a board's prizes: leafing with wrap-around, the place from which
 * pictures are loaded, and the choice and order of the pictures from a board's table of names.
 * Most tests drive the page through a simulated player, while pagesOf is called directly with a
 * table.
 */
#include "lobby/paytable/scene_paytable.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Paytable, LeafsBothWaysThroughTheBoardsPicturesWhileTheChromeRests) {
    GameFixture player;
    player.tap("PayTable");
    // The full list shows that none of the board's own buttons can be tapped while the page is
    // open.
    EXPECT_THAT(player.buttons(), ElementsAre("Back", "next", "prev"));
    EXPECT_TRUE(player.shows("assets/dirizoDudiWheel/paytable1.png"));
    // Leafing back from picture 1 of 3 wraps to 3, and leafing on from 3 wraps to 1.
    player.tap("prev");
    EXPECT_TRUE(player.logged("current image 3 total image 3"));
    EXPECT_TRUE(player.shows("paytable3.png"));
    EXPECT_FALSE(player.shows("paytable1.png"));
    player.tap("next");
    EXPECT_TRUE(player.logged("current image 1 total image 3"));
    EXPECT_FALSE(player.shows("paytable3.png"));
    player.tap("Back");
    EXPECT_EQ(player.overlay(), "");
    EXPECT_THAT(player.buttons(), Contains("PayTable"));
}

TEST(Paytable, ADownloadedBoardShowsItsDownloadedPictures) {
    GameFixture player;
    player.showOverlay("ScenePaytable", {.sceneName = "SceneBoardZevuZoziv"});
    const auto* page = dynamic_cast<const Image*>(player.find("zevuZozivPaytable1.png"));
    // The cast gives null both for a missing picture and for a node of another type, so the test
    // stops here before it reads the file.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->file().directory, Directory::Documents);
}

TEST(Paytable, ValidKeysCountInRisingOrderAndOthersAreSkipped) {
    // Keys are sorted by number, so 10 comes after 5, although as text it would come before 2.
    // Gaps are allowed. A key is skipped if its number is missing, zero, negative, followed by
    // letters or too large for a 32-bit int, or if its prefix differs even in case.
    EXPECT_THAT(ScenePaytable::pagesOf({{"Paytable10", "last"},
                                        {"Paytable2", "first"},
                                        {"Paytable5", "middle"},
                                        {"Paytable", "x"},
                                        {"Paytable0", "x"},
                                        {"Paytable-1", "x"},
                                        {"Paytable3b", "x"},
                                        {"Paytable99999999999", "x"},
                                        {"paytable1", "x"},
                                        {"light1", "x"}}),
                ElementsAre("first", "middle", "last"));
}

TEST(Paytable, WithoutAnyPictureItsButtonsStillWork) {
    GameFixture player;
    player.showOverlay("ScenePaytable");
    // With no pictures there is nothing to wrap around to, and leafing must cope with a count of
    // zero.
    player.tap("next");
    player.tap("prev");
    player.tap("Back");
    EXPECT_EQ(player.overlay(), "");
}

} // namespace
} // namespace vellmoor
