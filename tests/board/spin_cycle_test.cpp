/*
 * Drives whole spins through the buttons of a running board: stake, rolling reels, settlement, the
 * short pause before the buttons return, and auto spin. Timings are counted in steps of a
 * thirtieth of a second, and a tap uses up one step itself, which is why 1 is added to some
 * counts. Windows are rigged before the spin that uses them and are taken in order. Balances start
 * at 2000 with a bet of 50 unless a test sets its own. The later tests cover what must not happen:
 * double starts, spins without credit, and timers that outlive their board.
 */
#include "board/scene/scene_board.hpp"
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SpinCycleTest : public testing::Test, public BoardFixture {
protected:
    SpinCycleTest() : BoardFixture(dirizoDudiWheel()) {}

    // Counts a spin as soon as it is staked, while settledSpins() counts it when it is paid. The
    // two differ while reels are rolling.
    [[nodiscard]] std::int64_t spinsStarted() const {
        return settings().boards[GlobalVariable::firstBoard].totalSpinTimes;
    }
};

TEST_F(SpinCycleTest, ASpinIsStakedAtOnceAndPaidOnceItsReelsHaveStopped) {
    rig(windows::twoBets);
    tap("Spin");
    EXPECT_EQ(saved().totalAmount, 1950);
    EXPECT_EQ(saved().totalPiggyCoins, 125);
    EXPECT_EQ(saved().boards.at("SceneBoardDirizoDudiWheel").totalSpinTimes, 1);
    EXPECT_THAT(buttons(), IsEmpty());

    // 80 steps are 2667 ms, the first step at or after 2660 ms.
    EXPECT_EQ(1 + waitForSettlement(), 80) << "2660 ms";
    EXPECT_EQ(saved().totalAmount, 2050);
    EXPECT_EQ(saved().totalScore, 3);
    EXPECT_EQ(shownFaces(), stage().snapshot().grid);
    EXPECT_THAT(log(), Contains("spin #1 total win: 100 total bet 50"));

    // The buttons come back on the ninth step after the settlement, 300 ms later.
    step(8);
    EXPECT_THAT(buttons(), IsEmpty());
    step();
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"Spin", "PlusBet"}));
}

TEST_F(SpinCycleTest, EveryClassOfOutcomePlaysThroughToAnIdleBoard) {
    using enum OutcomeClass;
    for (const OutcomeClass outcome : {None, Effect, Small, Low, Medium, High, Bonus}) {
        SCOPED_TRACE(toString(outcome));
        const Coins before = settings().totalAmount;
        rig(outcome);
        spin();
        const Coins win = game().tempParameter.lastWin;
        EXPECT_EQ(shownFaces(), stage().snapshot().grid);
        // For a bonus this is checked before the wheel is played, so win holds only what the reels
        // paid. The wheel's prize enters the next round through before.
        EXPECT_EQ(saved().totalAmount, before - 50 + win);
        // A bonus window may pay on its lines as well or pay nothing, so the sign of the win is
        // not fixed for it, and Low is left open too.
        if (outcome != Low && outcome != Bonus) {
            EXPECT_EQ(win > 0, outcome != None && outcome != Effect);
        }
        if (outcome == Bonus) {
            ASSERT_TRUE(waitForOverlay("SceneMiniWheel"));
            tap("wheel.png");
        }
        ASSERT_TRUE(waitUntilIdle());
    }
}

TEST_F(SpinCycleTest, SpritesRollDownByHalfRowsAndRestInTheirCells) {
    // A design unit is three quarters of a content point, counted from (240, 160).
    const Sprite& topLeft = sprite(Cell::inRow(1, 1));
    rig(windows::nothing);
    tap("Spin");
    // The first step puts the sprite half a row, 22.5 of 45 units, below its resting place at
    // -48.6.
    EXPECT_NEAR(topLeft.y, 160 + (-48.6 + 22.5) * 0.75, 1e-9);

    waitForSettlement();
    EXPECT_NEAR(topLeft.x, 240 - 95.8 * 0.75, 1e-9);
    EXPECT_NEAR(topLeft.y, 160 - 48.6 * 0.75, 1e-9);
}

TEST_F(SpinCycleTest, TwoWildsPopAndSendTheLastReelRoundFast) {
    rig(windows::wildTease);
    tap("Spin");
    step(24);
    // inRow() takes the reel and then the row, so this compares the wild in the middle of the
    // first reel with the 9 above it.
    EXPECT_GT(sprite(Cell::inRow(1, 2)).xScale, sprite(Cell::inRow(1, 1)).xScale);
    EXPECT_EQ(playing(3), "assets/sound/specialSymbolSound.mp3");

    // With the tap this makes 50 steps; the light and the fast sound begin on the 51st.
    step(25);
    EXPECT_THAT(litLights(), IsEmpty());
    step();
    EXPECT_THAT(litLights(), ElementsAre("frameBigRight"));
    EXPECT_EQ(playing(1), "assets/sound/fastSpinSound.mp3");

    // The fast last reel adds 67 steps to the usual 80.
    EXPECT_EQ(51 + waitForSettlement(), 147) << "4900 ms";
    wait(1s);
    EXPECT_THAT(litLights(), IsEmpty());
}

TEST_F(SpinCycleTest, StopEndsTheSpinAtOnceAndSettlesItOnce) {
    rig(windows::wheelAndSixteenBets);
    tap("Spin");
    step(7);
    EXPECT_FALSE(shows("spinFontStop.png"));
    step(50);
    // Two wheel symbols open the top line, so the last reel is already running fast when Stop is
    // pressed.
    EXPECT_THAT(litLights(), ElementsAre("frameSpecialRight"));

    // The finger stays down until after the wheel has opened over it.
    press("spinFontStop.png");
    EXPECT_EQ(shownFaces(), stage().snapshot().grid);
    EXPECT_THAT(litLights(), IsEmpty());
    EXPECT_FALSE(shows("spinFontStop.png"));
    // Stopping shortens the reels, but the settlement still waits its 300 ms.
    EXPECT_EQ(waitForSettlement(), 9) << "300 ms";
    wait(5s);
    release();
    // Lifting the finger over the open wheel must neither start a spin nor settle this one again:
    // 2000 - 50 + 800 is paid once.
    wait(1s);
    EXPECT_EQ(settledSpins(), 1);
    EXPECT_EQ(saved().totalAmount, 2750);
}

TEST_F(SpinCycleTest, TheSpinSoundsTakeTurns) {
    rig(windows::nothing, 3);
    for (const char* number : {"2", "1", "2"}) {
        tap("Spin");
        EXPECT_EQ(playing(1), fmt::format("assets/sound/spinSound{}.mp3", number));
        ASSERT_TRUE(waitUntilIdle());
    }
}

TEST_F(SpinCycleTest, AnUnsettledSpinCannotBeStartedAgain) {
    auto& board = dynamic_cast<SceneBoard&>(*game().scenes.scene());
    rig(windows::twoBets, 2);
    tap("Spin");
    board.startSpin();
    step(77); // The reels have stopped, and the spin is still to be paid.
    // Nothing is staked here although the reels stand still. A second stake would leave 2000
    // instead of 2050 after the win.
    board.startSpin();
    waitForSettlement();
    EXPECT_EQ(spinsStarted(), 1);
    EXPECT_EQ(saved().totalAmount, 2050);

    // A spin that does start keeps the last one from giving the buttons back under it.
    board.startSpin();
    // The 300 ms after the last settlement run out during this wait, and the buttons must stay
    // away because a new spin is rolling.
    wait(2s);
    EXPECT_THAT(buttons(), IsEmpty());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(saved().totalAmount, 2100);
}

TEST_F(SpinCycleTest, ABetEqualToTheBalanceSpinsAndOneCoinMoreDoesNot) {
    settings().totalAmount = 49;
    tap("Spin");
    EXPECT_EQ(overlay(), "SceneBuyOutOfCredit");
    EXPECT_EQ(settings().totalAmount, 49);
    EXPECT_EQ(spinsStarted(), 0);
    // No spin sound has played, so the refusal comes before anything of the spin begins.
    EXPECT_EQ(playing(1), "");

    game().scenes.hideOverlay();
    settings().totalAmount = 50;
    tap("Spin");
    EXPECT_EQ(saved().totalAmount, 0);
}

TEST_F(SpinCycleTest, APressThatSlidesOffStartsNothing) {
    press("Spin");
    slide("0,0");
    release();
    // Longer than the hold time of one second, so this also shows that the slide has ended the
    // hold.
    wait(2s);
    EXPECT_EQ(spinsStarted(), 0);
    EXPECT_TRUE(stage().isIdle());
}

TEST_F(SpinCycleTest, HoldingLongerThanASecondStartsAutoSpin) {
    rig(windows::twoBets);
    rig(windows::nothing, 2);
    press("Spin");
    step(15);
    slide("246,144");
    // The finger has moved within the button, which keeps the hold alive. After exactly 1000 ms
    // nothing has started; one more step is needed.
    step(15);
    EXPECT_EQ(spinsStarted(), 0);
    step();
    EXPECT_TRUE(stage().snapshot().isAutospin);
    release();

    wait(1s);
    EXPECT_EQ(spinsStarted(), 1);
    // Auto spin shows its own label in place of Stop.
    EXPECT_FALSE(shows("spinFontStop.png"));
    EXPECT_FALSE(stage().isIdle());
    waitForSettlement();
    EXPECT_EQ(waitForSettlement(), 45 + 80) << "a winning line shows for 1500 ms";
    EXPECT_EQ(waitForSettlement(), 15 + 80) << "a loss for 500 ms";
}

TEST_F(SpinCycleTest, AutoSpinTurnedOffInMidSpinEndsWithThatSpin) {
    rig(windows::nothing, 2);
    startAutoSpin();
    tap("spinFontAutoSpin.png");
    EXPECT_TRUE(shows("spinFont.png"));
    ASSERT_TRUE(waitUntilIdle());
    // Far longer than the 500 ms after which auto spin would follow a loss.
    wait(2s);
    EXPECT_EQ(spinsStarted(), 1);
}

TEST_F(SpinCycleTest, AutoSpinTurnedOffBetweenSpinsPlaysOneMoreByHand) {
    rig(windows::nothing, 3);
    startAutoSpin();
    waitForSettlement();
    tap("spinFontAutoSpin.png");
    // The 500 ms of the loss are over by now, and the pending spin has started as an ordinary one
    // that can be stopped.
    wait(1s);
    EXPECT_TRUE(shows("spinFontStop.png"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(spinsStarted(), 2);
}

TEST_F(SpinCycleTest, AutoSpinCanBeStoppedAfterAVeryLongPress) {
    rig(windows::nothing, 4);
    press("Spin");
    // Long enough for the first automatic spin to settle and the second to start, so the tap that
    // follows lands in the middle of the second.
    wait(6s);
    release();
    tap("spinFontAutoSpin.png");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(spinsStarted(), 2);
}

TEST_F(SpinCycleTest, AutoSpinEndsWhenTheCreditDoes) {
    settings().totalAmount = 120;
    rig(windows::nothing, 2);
    startAutoSpin();
    // Two spins bring 120 down to 20, and the third cannot be staked.
    ASSERT_TRUE(waitForOverlay("SceneBuyOutOfCredit"));
    EXPECT_EQ(saved().totalAmount, 20);

    game().scenes.hideOverlay();
    EXPECT_TRUE(stage().isIdle());
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"Spin", "PlusBet"}));
}

TEST_F(SpinCycleTest, ALongPressWithoutCreditOpensTheOutOfCreditPageOnce) {
    settings().totalAmount = 0;
    startAutoSpin();
    wait(1s);
    EXPECT_EQ(overlay(), "SceneBuyOutOfCredit");
    // Neither the end of the press nor the second after it may ask for the page again.
    EXPECT_THAT(log(), Contains(testing::HasSubstr("openAdPage_OutOfCredit")).Times(1));
    EXPECT_FALSE(stage().snapshot().isAutospin);
}

TEST_F(SpinCycleTest, LeavingEndsAllThatTheBoardStartedAndTheNextVisitStartsAfresh) {
    // Taken before the first spin, so a listener that the spins left behind would show as a higher
    // count after leaving.
    const std::size_t listeners = game().engine.scheduler.pending().listeners;
    rig(windows::twoBets, 2);
    startAutoSpin();
    waitForSettlement();
    // The win shows for 1500 ms, so the board is left half a second into the second spin.
    wait(2s);

    gotoScene(emptyScene);
    EXPECT_EQ(playing(1), "");
    EXPECT_EQ(game().stage.get(), nullptr);
    EXPECT_EQ(game().engine.scheduler.pending().listeners, listeners);
    wait(10s);
    // 2000 - 50 + 100 - 50: the second stake is gone, and its rigged win of 100 never arrives.
    EXPECT_EQ(saved().totalAmount, 2000) << "the second spin is forfeited";

    gotoScene(GlobalVariable::firstBoard);
    EXPECT_TRUE(stage().isIdle());
    EXPECT_THAT(stage().snapshot().grid, IsEmpty());
    EXPECT_EQ(game().tempParameter.lastWin, 0);
    EXPECT_THAT(buttons(), testing::IsSupersetOf({"Spin", "PlusBet"}));
}

} // namespace
} // namespace vellmoor
