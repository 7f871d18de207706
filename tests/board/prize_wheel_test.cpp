/*
 * Turns the prize wheels in a running game and checks which segment pays, when the coins arrive,
 * and what is seen and heard meanwhile. Most tests show the wheel directly as an overlay with a
 * list of allowed segments and a multiplier, touch it, and step through the turn, the win cover
 * and the hand-over to the total. The prize is the segment's value times the multiplier and must
 * be paid exactly once, also when another overlay replaces the wheel or the game closes early.
 */
#include "boards/catalog.hpp"
#include "tests/support/board_fixture.hpp"
#include "tests/support/overlay_fixture.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

constexpr int wheelChannel = 3;
constexpr const char* totalWin = "SceneBonusFreeSpinTotalWin";
/// Segment 13 of the three-reel wheel, at a line bet of 10, pays 2,000.
const OverlayParams twoThousand{.wheelNormalIndex = {13}, .winMultiplier = 10};

TEST(PrizeWheel, PaysTheSegmentThatRestsUnderTheMarker) {
    using Values = std::array<Coins, 20>;
    // In segment order, but counted from 0: segment 13 is entry 12, worth 200.
    const Values threeReel{1000, 20, 300, 50, 125, 60, 250, 35, 75,  40,
                           500,  25, 200, 65, 100, 30, 400, 55, 150, 45};
    const Values quickFire{50000, 400, 150, 4000, 500, 1000, 200, 3000, 150, 750,
                           10000, 400, 200, 5000, 300, 800,  500, 2000, 600, 250};
    struct Wheel {
        const char* scene;
        const char* disc;
        Values values;
    };
    // The quick-fire wheel's art has not been downloaded here; it must turn and pay all the same.
    for (const Wheel& wheel :
         {Wheel{"SceneMiniWheel", "wheel.png", threeReel}, Wheel{"SceneMiniRwbWheel", "wheel.png", threeReel},
          Wheel{"SceneMiniQuickFireWheel", "wheelBrasquelWheel.png", quickFire}}) {
        OverlayFixture player;
        // One game plays all twenty segments, so each payment is measured against the balance just
        // before it.
        for (int offset = 0; offset < 20; ++offset) {
            SCOPED_TRACE(fmt::format("{}, segment {}", wheel.scene, offset + 1));
            const Coins before = player.saved().totalAmount;
            // Keeps the tournament from ending, and paying, during the test.
            player.jumpClock(GameFixture::startTime - player.now());
            player.showOverlay(wheel.scene, {.wheelNormalIndex = {offset + 1}, .winMultiplier = 4});

            // Each segment further round takes two more frames and 18 degrees, a twentieth of a
            // turn, after two full turns. Segment 13 needs 147 + 24 = 171 frames and stops at 720
            // + 216 = 936 degrees.
            EXPECT_EQ(player.turnWheel(wheel.disc), 147 + 2 * offset);
            EXPECT_EQ(player.find(wheel.disc)->rotation, 720 + 18 * offset);
            ASSERT_TRUE(player.waitForOverlay(totalWin));
            EXPECT_EQ(player.saved().totalAmount - before, 4 * wheel.values.at(offset));
        }
    }
}

TEST(PrizeWheel, DrawsOnlyFromTheAllowedSegments) {
    OverlayFixture player;
    // 99 is no segment and drops out, leaving 2, 4 and 19. The draw is therefore from 1 to 3, and
    // the scripted 3 picks segment 19, worth 150.
    player.scriptDraws(1, 3, {3});
    player.showOverlay("SceneMiniWheel", {.wheelNormalIndex = {2, 99, 4, 19}, .winMultiplier = 1});
    EXPECT_TRUE(player.logged("wheel spin result 150"));
}

TEST(PrizeWheel, WaitsForOneReleaseAndPaysAfterShowingTheWin) {
    OverlayFixture player;
    const UtilityInterface& chrome = player.game().chrome;
    player.game().tempParameter.lastWin = 30;
    player.showOverlay("SceneMiniWheel", twoThousand);
    // Holding the wheel down must not turn it, however long it lasts; the release starts the turn.
    player.press("wheel.png");
    player.wait(20s);
    EXPECT_EQ(player.find("wheel.png")->rotation, 0);
    EXPECT_FALSE(chrome.isGlobalObjectVisible() || chrome.isStageObjectVisible());
    player.release();
    player.step(10);

    // Segment 13 turns for 171 frames and 10 have passed. The touch made here must neither restart
    // nor lengthen the turn.
    EXPECT_EQ(player.turnWheel(), 161) << "a second touch changes nothing";
    // The win cover appears in the 30th frame after the wheel stops, so 29 frames show nothing
    // yet.
    player.step(29);
    EXPECT_FALSE(player.shows("winCover.png"));
    player.step();
    EXPECT_TRUE(player.shows("winCover.png"));
    EXPECT_EQ(player.saved().totalAmount, 2000);

    EXPECT_EQ(player.framesUntilClosed(), 45);
    EXPECT_EQ(player.overlay(), totalWin);
    // The 2,000 coins are paid as the wheel closes, not when the cover shows. They are also added
    // to the 30 already in lastWin.
    EXPECT_EQ(player.saved().totalAmount, 4000);
    EXPECT_EQ(player.saved().tracking.totalSpinTimes, 1);
    EXPECT_EQ(player.game().tempParameter.lastWin, 2030);
    EXPECT_TRUE(chrome.isGlobalObjectVisible() && chrome.isStageObjectVisible());
    EXPECT_EQ(player.resumes(), 0) << "that is for the total to do";
}

TEST(PrizeWheel, LoopsThenTicksSoftlyThenEndsAtFullVolume) {
    OverlayFixture player;
    const Audio& audio = player.game().engine.audio;
    player.showOverlay("SceneMiniWheel", twoThousand);
    player.wait(20s);
    EXPECT_EQ(audio.playing(wheelChannel), "assets/sound/wheelStartSound.mp3");

    player.press("wheel.png");
    player.release();
    std::string ticks;
    for (int frame = 0; frame < 9; ++frame) {
        player.step();
        ticks += audio.isPlaying(wheelChannel) ? 'x' : '.';
    }
    // A tick sounds in every third frame: the 3rd, 6th and 9th.
    EXPECT_EQ(ticks, "..x..x..x");
    EXPECT_EQ(audio.volume(wheelChannel), 0.4);

    ASSERT_TRUE(player.waitUntil([&] { return player.shows("winCover.png"); }));
    EXPECT_EQ(audio.playing(wheelChannel), "assets/sound/wheelEndSound.mp3");
    // The ticks lowered the channel to 0.4, so the end sound needs the volume put back.
    EXPECT_EQ(audio.volume(wheelChannel), 1);
}

TEST(PrizeWheel, IsSilentWithSoundOff) {
    OverlayFixture player([](GameSettings& settings) { settings.soundOn = false; });
    player.showOverlay("SceneMiniWheel", twoThousand);
    player.tap("wheel.png");
    // Running out of time is the pass here: the channel must stay quiet for the whole wait.
    EXPECT_FALSE(player.waitUntil([&] { return player.game().engine.audio.isPlaying(wheelChannel); }, 12s));
}

TEST(PrizeWheel, ReplacedWheelPaysItsPrizeOnce) {
    // Waiting, turning, showing its win, and already handed over.
    for (const int framesAfterTouch : {0, 60, 210, 260}) {
        SCOPED_TRACE(framesAfterTouch);
        OverlayFixture player;
        player.showOverlay("SceneMiniWheel", twoThousand);
        if (framesAfterTouch > 0) {
            player.tap("wheel.png");
            player.step(framesAfterTouch);
        }
        player.showOverlay("SceneBonusMegaWin");
        EXPECT_EQ(player.saved().totalAmount, 4000);
        EXPECT_TRUE(player.game().chrome.isGlobalObjectVisible());
        // A wheel replaced during its ticks must not leave the channel at their lower volume for
        // later sounds.
        EXPECT_EQ(player.game().engine.audio.volume(wheelChannel), 1);

        player.wait(15s);
        EXPECT_FALSE(player.game().engine.audio.isPlaying(wheelChannel));
        EXPECT_EQ(player.overlay(), "");
        EXPECT_TRUE(player.game().chrome.isButtonEnabled());
        // A second payment could also come from state kept for the next start, so the balance is
        // read again after one.
        player.restart();
        EXPECT_EQ(player.saved().totalAmount, 4000);
    }
}

TEST(PrizeWheel, ClosingTheGameBanksTheDrawnPrize) {
    OverlayFixture player;
    player.showOverlay("SceneMiniWheel", twoThousand);
    player.tap("wheel.png");
    // The wheel is still turning here, with its segment drawn but its coins not yet paid.
    player.restart();
    EXPECT_EQ(player.settings().totalAmount, 4000);
}

TEST(PrizeWheel, BoardGoesOnAfterItsWheelWasReplaced) {
    BoardFixture player(allBoards().front());
    player.rig(OutcomeClass::Bonus);
    player.spin();
    // Read once the spin has taken its stake, so that the difference at the end is the prize
    // alone.
    const Coins before = player.saved().totalAmount;
    player.scriptDraws(1, 15, {1});
    ASSERT_TRUE(player.waitForOverlay("SceneMiniWheel"));

    player.showOverlay("SceneBonusMegaWin");
    // The board waits for its wheel's result. It becomes idle only if the replaced wheel still
    // lets it continue.
    ASSERT_TRUE(player.waitUntilIdle());
    EXPECT_EQ(player.saved().totalAmount - before, 200);
}

} // namespace
} // namespace vellmoor
