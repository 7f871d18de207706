/*
 * Checks the prize wheel in its two kinds, the mega one and the bought one, by running it inside a
 * simulated player. A scripted draw picks the segment before the wheel opens, and the tests then
 * compare the angle at rest, the texts and the saved balance with fixed tables. A bought wheel's
 * prize is in the saved record before the wheel turns, so turning or replacing it must neither add
 * to that sum nor lose it.
 */
#include "tests/lobby/shop/shopper.hpp"
#include "tests/support/overlay_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The audio channel that must be silent and back at volume 1 once a wheel has been replaced.
constexpr int wheelChannel = 3;
constexpr const char* mega = "SceneMiniWheelMenuMega";
constexpr const char* bought = "SceneMiniWheelMenuPay";
constexpr const char* collect = "winCollectButton.png";

/// Opens a wheel on the landing segment at this place, from 1, of the sixteen.
void open(OverlayFixture& player, const char* scene, int landing) {
    // The script has to be in place first, because the wheel draws its segment while it opens.
    player.scriptDraws(1, 16, {landing});
    player.showOverlay(scene);
}

TEST(MenuWheel, BoughtWheelPaysTheTierThatItsOwnPointsReach) {
    // 200 points and the wheel's 75 make 275: the silver tier, whose bought prizes are half as much again.
    Shopper player({.edit = [](GameSettings& settings) { settings.totalVp = 200; }});
    player.storeAnswers(TransactionState::Purchased);
    player.browse("SceneBuyAdWheel");
    // The purchase itself opens the wheel, so its draw is scripted before the tap.
    player.scriptDraws(1, 16, {1});
    player.tap("0,0");
    ASSERT_EQ(player.overlay(), bought);
    EXPECT_TRUE(player.shows("multiplierSilver.png"));
    // Nobody has turned the wheel yet. Segment 1 is worth 800, a bought wheel pays ten times that,
    // and silver adds half of the 8,000.
    EXPECT_EQ(player.saved().totalAmount, 2'000 + 8'000 + 4'000);
}

TEST(MenuWheel, PaysTheSegmentThatRestsUnderTheMarker) {
    // Listed by landing place. Each angle is two full turns plus a multiple of 18 degrees, leaving
    // out the multiples of 90: place 4 rests at 720 + 72 = 792 and place 5 at 720 + 108 = 828.
    const std::vector<std::pair<double, Coins>> anglesAndValues{
        {738, 800}, {756, 300}, {774, 1500}, {792, 700}, {828, 600},  {846, 1000}, {864, 400},   {882, 500},
        {918, 600}, {936, 800}, {954, 1500}, {972, 300}, {1008, 500}, {1026, 700}, {1044, 1000}, {1062, 400}};
    for (const auto& [scene, factor] : {std::pair{mega, 1}, {bought, 10}}) {
        OverlayFixture player;
        int landing = 0;
        for (const auto& [angle, value] : anglesAndValues) {
            // One player takes all sixteen spins of a kind, so only the difference shows what this
            // spin paid.
            const Coins before = player.saved().totalAmount;
            open(player, scene, ++landing);
            player.turnWheel();
            EXPECT_EQ(player.find("wheel.png")->rotation, angle) << scene;
            EXPECT_EQ(player.saved().totalAmount - before, factor * value) << scene << " at " << angle;
        }
    }
}

TEST(MenuWheel, AddsTheLevelAndVipBonusesOfItsKind) {
    struct Case {
        const char* scene;
        int level;
        VipPoints points;
        int landing;
        const char* badge;
        std::array<const char*, 4> sum;
        Coins total;
    };
    const std::vector<Case> cases{
        {mega, 4, 1, 1, "multiplierBronze.png", {"800", "0", "0", "800"}, 800},
        {mega, 10, 250, 1, "multiplierSilver.png", {"800", "400", "240", "1,440"}, 1440},
        {mega, 100, 5'198'950, 3, "multiplierDiamond.png", {"1,500", "7,500", "6,000", "15,000"}, 15'000},
        {bought, 12, 1'950, 3, "multiplierGold.png", {"15,000", "15,000", "11,250", "41,250"}, 41'250},
        {bought,
         220,
         5'198'950,
         3,
         "multiplierDiamond.png",
         {"15,000", "60,000", "37,500", "112,500"},
         112'500},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.total);
        OverlayFixture player([&](GameSettings& settings) {
            // Turns the level into a score, for example level 4 into 350.
            settings.totalScore = 100 * each.level - 50;
            settings.totalVp = each.points;
        });
        open(player, each.scene, each.landing);
        EXPECT_TRUE(player.shows(each.badge));
        player.turnWheel();
        player.wait(6s);

        const std::vector<std::string> texts = player.texts();
        // The three parts of the sum are the last texts and their total is the first. The second
        // case reads 800 + 400 + 240 = 1,440.
        EXPECT_THAT(std::vector(texts.end() - 3, texts.end()),
                    ElementsAre(each.sum[0], each.sum[1], each.sum[2]));
        EXPECT_EQ(texts.front(), each.sum[3]);
        EXPECT_EQ(player.saved().totalAmount, 2000 + each.total);
    }
}

TEST(MenuWheel, UnveilsTheSumInTurnAndCollectCountsItUpOnce) {
    OverlayFixture player;
    open(player, mega, 1);
    player.turnWheel();
    // The win panel appears on exactly the 46th step after the wheel has been turned, and the
    // amounts follow later, one by one.
    player.step(45);
    EXPECT_FALSE(player.shows("winBackground.png"));
    player.step();
    EXPECT_TRUE(player.shows("winBackground.png"));
    EXPECT_THAT(player.texts(), IsEmpty());
    player.wait(500ms);
    EXPECT_THAT(player.texts(), ElementsAre("800"));
    player.wait(1600ms);
    EXPECT_THAT(player.texts(), ElementsAre("800", "0", "0"));
    // The collect button is still absent after 50 further steps and can be pressed after the 51st.
    player.step(50);
    EXPECT_THAT(player.buttons(), IsEmpty());
    player.step();

    player.press(collect);
    player.release();
    EXPECT_EQ(player.overlay(), "SceneBonusMegaWin");
    EXPECT_TRUE(player.showsText("2,000")) << "the count starts from the old balance";
    player.tap("0,0");
    EXPECT_EQ(player.framesUntilClosed(), 148);
    EXPECT_TRUE(player.showsText("2,800"));
    // 2,000 + 800, not 3,600: the count on the screen must not pay the prize a second time.
    EXPECT_EQ(player.saved().totalAmount, 2800);
    // A wheel is no spin of the board, so it leaves the spin count and the last win alone.
    EXPECT_EQ(player.saved().tracking.totalSpinTimes, 0);
    EXPECT_EQ(player.game().tempParameter.lastWin, 0);
}

TEST(MenuWheel, ReplacedWheelKeepsItsPrizeAndRestoresTheLobby) {
    for (const bool isTurning : {false, true}) {
        OverlayFixture player;
        UtilityInterface& chrome = player.game().chrome;
        const Audio& audio = player.game().engine.audio;
        // An unusual starting state, with the stage bar hidden and the VIP bar shown, tells a true
        // restore from one that merely shows everything.
        chrome.hideStageObject();
        chrome.showBonusObject();
        open(player, bought, 1);
        EXPECT_FALSE(chrome.isGlobalObjectVisible() || chrome.isBonusObjectVisible());
        if (isTurning) {
            player.tap("wheel.png");
            // Twenty steps leave the wheel in mid-turn, with its sound started.
            player.step(20);
        }

        player.showOverlay("SceneBonusMegaWin");
        EXPECT_TRUE(chrome.isGlobalObjectVisible() && chrome.isBonusObjectVisible());
        EXPECT_FALSE(chrome.isStageObjectVisible());
        EXPECT_FALSE(audio.isPlaying(wheelChannel));
        EXPECT_EQ(audio.volume(wheelChannel), 1);
        player.wait(15s);
        player.restart();
        // 2,000 + 8,000, read after a restart: the prize was kept and was paid once, whether or
        // not the wheel had begun to turn.
        EXPECT_EQ(player.settings().totalAmount, 10'000);
    }
}

} // namespace
} // namespace vellmoor
