/*
 * Drives the lobby as a player would, by tapping named buttons and reading what shows, what is
 * logged and what is saved. It covers the paging of stage icons, their locks and downloads, the
 * bonus panel, the ad slides and the lobby's own buttons. The Lobby fixture starts a game at a
 * chosen level, and a stage is opened from its icon and left through the board's menu button. Time
 * passes only by steps, waits and clock jumps, so timed states can be reached exactly.
 */
#include "lobby/menu/stage_icon.hpp"
#include "lobby/menu/stage_pages.hpp"
#include "tests/support/art_server.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

#include <set>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* downloading = "     DOWNLOADING...";

/// A player of this level, in the lobby.
class Lobby : public GameFixture {
public:
    // The score lands in the middle of a level's hundred points, 150 for level 2, so a small gain
    // during a test does not change the level.
    explicit Lobby(int level = 1, std::string serverLink = {})
        : GameFixture({.scene = "SceneMenu",
                       .edit = [level](GameSettings& record) { record.totalScore = 100 * level - 50; },
                       .serverLink = std::move(serverLink)}) {
        step();
    }

    /// The boards whose icons show, without "SceneBoard".
    [[nodiscard]] std::vector<std::string> page() const {
        // Names follow stageOrder, not the place on the screen, so a test that compares the list
        // in order relies on that table.
        std::vector<std::string> names;
        for (const StageRecord& stage : GlobalVariable::stageOrder) {
            if (shows(fmt::format("{}.png", stage.name))) {
                names.emplace_back(stage.name.substr(10));
            }
        }
        return names;
    }

    /// The bonus panel's five fills, as "###--".
    [[nodiscard]] std::string fills() const {
        std::string lamps;
        for (int fill = 1; fill <= 5; ++fill) {
            lamps += shows(fmt::format("fill{}.png", fill)) ? '#' : '-';
        }
        return lamps;
    }

    // The listeners come last on purpose for the download tests, which read them with back().
    [[nodiscard]] std::array<std::size_t, 4> liveCounts() const {
        const Scheduler::Counts tasks = game().engine.scheduler.pending();
        return {objectCount(), tasks.timers, tasks.transitions, tasks.listeners};
    }

    // Taps the icon whether or not the stage can open; the wait leaves time for a change of scene,
    // and callers check which scene they are in.
    void open(std::string_view stage) {
        tap(fmt::format("SceneBoard{}.png", stage));
        wait(200ms);
    }

    void returnFromBoard() {
        tap("Menu");
        wait(200ms);
    }
};

TEST(StagePaging, WrapsRoundWhateverTheNumberOfStages) {
    struct Case {
        int stages, first, next, back;
    };
    // A page is named by its first stage. With seven stages the pages begin at 1, 4 and 7, so
    // going forward from 7 wraps to 1 and going back from 1 wraps to 7; with three or fewer there
    // is only one page.
    for (const auto [stages, first, next, back] :
         {Case{7, 1, 4, 7}, Case{7, 7, 1, 4}, Case{9, 1, 4, 7}, Case{3, 1, 1, 1}, Case{1, 1, 1, 1}}) {
        EXPECT_EQ(StagePages::pageAfter(first, 1, stages), next) << first << " of " << stages;
        EXPECT_EQ(StagePages::pageAfter(first, -1, stages), back) << first << " of " << stages;
    }
}

TEST(StagePaging, ShowsThreeStagesAndLeavesTheLastSlotEmpty) {
    Lobby player;
    EXPECT_THAT(player.page(), ElementsAre("DirizoDudiWheel", "QuickFireFreeGame", "VavEravEzi"));
    // Going back from the first page wraps to the last, which has only two stages to show.
    player.tap("Back");
    EXPECT_THAT(player.page(), ElementsAre("QuickFirePlatinum", "DudAzavu"));
    EXPECT_THAT(player.texts(), IsSupersetOf({"Unlocks on Level 8", "Unlocks on Level 10"}));
    // Two lock texts in all, so the empty third slot brings none of its own.
    EXPECT_THAT(player.texts(), Contains(testing::StartsWith("Unlocks")).Times(2));
    EXPECT_FALSE(player.shows("playnow.png"));
    player.tap("Next");
    player.tap("Next");
    EXPECT_THAT(player.page(), ElementsAre("DirizoDudi", "TripleRWBFreeGame", "QuickFireWheel"));
}

TEST(StagePaging, ThePageOutlastsAVisitToABoardButNotARestart) {
    // DirizoDudi unlocks on level 2, so a level 1 player could not make this visit.
    Lobby player(2);
    player.tap("Next");
    player.open("DirizoDudi");
    player.returnFromBoard();
    EXPECT_THAT(player.page(), Contains("DirizoDudi"));
    // The page is remembered by the running game and not by the saved record, so a restart begins
    // at the first page again.
    player.restart();
    EXPECT_THAT(player.page(), Contains("DirizoDudiWheel"));
}

TEST(StageIcons, EveryLayerButTheArtworkBlinks) {
    Lobby player;
    for (int page = 0; page < 4; ++page) {
        // Collects each distinct alpha that an image file shows during the 90 steps; a file with
        // more than one value has blinked.
        std::map<std::string, std::set<double>> alphas;
        for (int frame = 0; frame < 90; ++frame) {
            player.step();
            player.game().scenes.scene()->view().forEachDescendant([&](const DisplayObject& object) {
                if (const auto* image = dynamic_cast<const Image*>(&object)) {
                    alphas[image->file().name].insert(image->alpha);
                }
            });
        }
        for (const std::string& name : player.page()) {
            const StageIcon& icon = StageIcon::of("SceneBoard" + name);
            for (int layer = 1; layer < icon.iconImageTotal(); ++layer) {
                // A layer that was never drawn gets an empty set from operator[] and so fails here
                // as well.
                EXPECT_GT(alphas[icon.layerFile(layer)].size(), 1) << icon.layerFile(layer);
            }
            // The highest layer number is the artwork itself, which has to stay fully opaque
            // throughout.
            EXPECT_THAT(alphas[icon.layerFile(icon.iconImageTotal())], ElementsAre(1));
        }
        player.tap("Next");
    }
}

TEST(StageLocks, ALockedStageIgnoresTapsUntilTheLevelOrItsRecordOpensIt) {
    Lobby player;
    player.tap("Next");
    // Clears the log of the paging tap, so that the exact comparison below sees only the icon's
    // own lines.
    player.takeLog();
    player.open("DirizoDudi");
    EXPECT_THAT(player.log(),
                ElementsAre("SceneBoardDirizoDudi icon pressed.", "SceneBoardDirizoDudi icon released."));

    // One point past 100 makes level 2. The icons must notice the new score on the next step,
    // without the lobby being opened again.
    player.settings().totalScore = 101;
    player.step();
    EXPECT_THAT(player.texts(), Not(Contains("Unlocks on Level 2")));
    EXPECT_THAT(player.texts(), Contains("Unlocks on Level 3"));
    EXPECT_TRUE(player.shows("lock.png") && player.shows("playnow.png") &&
                player.shows("playnowDownload.png"));

    EXPECT_EQ(player.saved().boards, player.settings().boards)
        << "the records of the boards on show are saved";
    // At level 2 this is the only stage on the page still locked, so opening it through its record
    // takes away the last lock without a new level.
    player.settings().boards["SceneBoardQuickFireWheel"].unlock = true;
    player.step();
    EXPECT_FALSE(player.shows("lock.png"));
}

TEST(StageLocks, OpeningAStageIsSavedAndTakesItsBadgeAway) {
    Lobby player(2);
    player.tap("Next");
    player.open("DirizoDudi");
    EXPECT_EQ(player.scene(), "SceneBoardDirizoDudi");
    EXPECT_TRUE(player.logged("openStage_SceneBoardDirizoDudi"));
    // Reads the stored record and not the live settings, so the opening must already have been
    // saved when the board appears.
    EXPECT_TRUE(player.saved().boards["SceneBoardDirizoDudi"].hasOpened);
    player.returnFromBoard();
    EXPECT_FALSE(player.shows("playnow.png"));
    EXPECT_FALSE(player.game().chrome.isStageObjectVisible());
    EXPECT_TRUE(player.game().chrome.isBonusObjectVisible());
}

TEST(LobbyVisits, AHundredRoundTripsLeaveNothingBehind) {
    Lobby player;
    const auto roundTrip = [&] {
        player.tap("Next");
        player.tap("Back");
        player.open("DirizoDudiWheel");
        ASSERT_EQ(player.scene(), "SceneBoardDirizoDudiWheel");
        player.returnFromBoard();
        // On to the same moment of the chrome's six-second pulse.
        player.step(180 - player.game().engine.clock.frame() % 180);
    };
    // The first trip differs from later ones, for instance because opening the stage takes its
    // badge away, so the counts to compare with are taken only after two trips.
    roundTrip();
    roundTrip();
    const auto before = player.liveCounts();
    for (int trip = 0; trip < 100; ++trip) {
        roundTrip();
    }
    // Objects, timers, transitions and listeners must all match exactly, so even one object left
    // behind per visit would show as a hundred.
    EXPECT_EQ(player.liveCounts(), before);
}

/// Fifteen of a stage's sixteen files have arrived, and the server holds back the last.
class StageDownload : public testing::Test {
protected:
    static constexpr const char* heldFile = "zevuZozivBackground2.png";

    void SetUp() override {
        // The server must know to hold this file back before the tap on the stage asks for it.
        web.answer(heldFile, {.delivery = ArtServer::Delivery::Held});
        player.tap("Next");
        player.tap("Next");
        player.open("ZevuZoziv");
        ASSERT_TRUE(player.waitUntil([this] {
            return std::ranges::count_if(player.log(), [](const std::string& line) {
                       return line.starts_with("Download complete");
                   }) == 15;
        }));
        // One more step lets the bar take up the file that arrived last.
        player.step();
    }

    // Must be declared before the player, whose initialiser asks for the link; it also outlives
    // the player, which is destroyed first.
    ArtServer web;
    Lobby player{5, web.link()};
};

TEST_F(StageDownload, TheBarFollowsTheFilesAndALaterTapOpensTheBoard) {
    const auto fill = [this] {
        // The bar is measured against its frame, so the result is the filled share whatever the
        // size of the icon.
        return player.find("downloadBar.png")->xScale / player.find("downloadBarFrame.png")->xScale;
    };
    // Fifteen of sixteen files make 0.9375.
    EXPECT_DOUBLE_EQ(fill(), 0.9375);
    const std::size_t listeners = player.liveCounts().back();
    player.open("ZevuZoziv");
    // A second tap during the download must not add another listener, or each impatient tap would
    // leave one more at work.
    EXPECT_EQ(player.liveCounts().back(), listeners);
    EXPECT_THAT(player.texts(), Contains(downloading));

    web.release();
    ASSERT_TRUE(player.waitUntil([this] { return !player.shows("downloadBar.png"); }));
    EXPECT_EQ(web.requestsFor(heldFile), 1);
    // The end of the download does not move the player: the lobby stays until the stage is tapped
    // again.
    EXPECT_EQ(player.scene(), "SceneMenu");
    player.open("ZevuZoziv");
    EXPECT_EQ(player.scene(), "SceneBoardZevuZoziv");
}

TEST_F(StageDownload, PagingAwayHidesTheBarWhileTheFilesKeepArriving) {
    player.tap("Next");
    EXPECT_THAT(player.texts(), Not(Contains(downloading)));
    // Coming back to the page does not bring the download text back, although the last file is
    // still on its way.
    player.tap("Back");
    EXPECT_THAT(player.texts(), Not(Contains(downloading)));
    // Leaves the lobby altogether before the file is released, so its arrival cannot depend on the
    // scene that asked for it.
    player.gotoScene(GlobalVariable::firstBoard);
    web.release();
    EXPECT_TRUE(player.waitUntil([this] { return player.folder().has(heldFile); }));
}

TEST_F(StageDownload, AStoredFileThatProvesDamagedIsFetchedAgain) {
    web.release();
    // This file is among the fifteen that have already arrived, so releasing the held one does not
    // replace the damaged copy.
    player.folder().write("zevuZozivBackground1.png", "damaged");
    ASSERT_TRUE(player.waitUntil([this] { return player.folder().has(heldFile); }));
    player.open("ZevuZoziv");
    // The damage comes to light during the first opening, so the lobby has to be entered again
    // before the second tap can fetch the file anew.
    player.returnFromBoard();
    player.open("ZevuZoziv");
    ASSERT_TRUE(player.waitUntil([this] { return !player.shows("downloadBar.png"); }));
    EXPECT_EQ(player.folder().read("zevuZozivBackground1.png"), ArtServer::picture());
}

TEST(MenuBonus, TheWheelComesFirstAndThenAfterEveryFourHourlyBonuses) {
    Lobby player(12);
    // A new player starts with all five fills lit and the wheel due at once.
    EXPECT_EQ(player.fills(), "#####");
    EXPECT_TRUE(player.shows("menuWheel.png") && player.shows("bonusTextMega.png"));
    player.tap("bonus");
    EXPECT_EQ(player.overlay(), "SceneMiniWheelMenuMega");
    EXPECT_TRUE(player.logged("bonus_MegaWheel"));
    // Taking the wheel empties the fills and starts a wait of two hours, the 7200 seconds that the
    // loop below jumps over.
    EXPECT_THAT(player.texts(), Contains("02:00:00"));
    EXPECT_EQ(player.fills(), "-----");
    EXPECT_TRUE(player.shows("bonusTextSpecial.png"));
    player.game().scenes.hideOverlay();

    for (const char* fills : {"#----", "##---", "###--", "####-"}) {
        // While the wait lasts, the panel offers no bonus button at all.
        EXPECT_THAT(player.buttons(), Not(Contains("bonus")));
        const Coins balance = player.saved().totalAmount;
        player.jumpClock(7200);
        player.step();
        player.tap("bonus");
        EXPECT_EQ(player.overlay(), "SceneBonusMegaWin");
        EXPECT_EQ(player.saved().totalAmount, balance + 300);
        EXPECT_EQ(player.fills(), fills);
        // The win overlay closes by itself; the next round of the loop has to wait for that before
        // it can tap the panel.
        ASSERT_TRUE(player.waitForOverlay(""));
    }
    EXPECT_TRUE(player.shows("bonusTextMega.png"));
    // Four bonuses announce the wheel by its text, but the wheel itself stays hidden until the
    // next wait is over.
    EXPECT_FALSE(player.shows("menuWheel.png"));
    // The restart also shows that the count of four and the start of the wait come from the saved
    // record.
    player.restart(7200);
    player.tap("bonus");
    EXPECT_EQ(player.overlay(), "SceneMiniWheelMenuMega");
}

TEST(MenuBonus, TheSaveThatHoldsTheCoinsAlsoHoldsTheClockAndTheCount) {
    // A count of 4 brings the wheel and falls back to 0, while a count of 1 brings the plain bonus
    // and rises to 2.
    for (const auto& [count, countAfter] : {std::pair{4, 0}, std::pair{1, 2}}) {
        Lobby player;
        player.settings().totalBonusCount = count;
        // What a kill would leave on the disk once the overlay, like the wheel, has credited a prize.
        GameSettings atKill;
        for (const char* overlay : {"SceneMiniWheelMenuMega", "SceneBonusMegaWin"}) {
            player.game().scenes.add(overlay, [&](const std::any&) {
                player.game().chrome.addScore(1);
                atKill = player.saved();
                return std::make_unique<Scene>(player.game().engine.scheduler);
            });
        }
        player.tap("bonus");
        EXPECT_EQ(atKill.totalBonusCount, countAfter);
        EXPECT_EQ(atKill.menuBonusStartTime, GameFixture::startTime);
    }
}

TEST(MenuBonus, ThePanelOpensTheShopOnlyAfterThirtySeconds) {
    Lobby player;
    // Exactly 30 seconds into the wait the panel still ignores the tap; one second more, at 31,
    // opens the shop.
    player.settings().menuBonusStartTime = GameFixture::startTime - 30;
    player.step();
    player.tap("bonusBuyPage");
    EXPECT_EQ(player.overlay(), "");
    player.jumpClock(1);
    player.tap("bonusBuyPage");
    EXPECT_EQ(player.overlay(), "SceneBuyCoins");
}

TEST(MenuBonus, AClockSetBackUnderTheFingerOpensTheShopInstead) {
    Lobby player;
    player.press("bonus");
    // The bonus was ready when the finger went down, but with the clock a day earlier it no longer
    // is at the release. The count must stay at 4, so the wheel is not used up.
    player.jumpClock(-86'400);
    player.release();
    EXPECT_EQ(player.overlay(), "SceneBuyCoins");
    EXPECT_EQ(player.settings().totalBonusCount, 4);
}

TEST(MenuAdSlides, TakeTurnsEveryFiveSecondsAndEachOpensItsOffer) {
    struct Case {
        const char *image, *overlay, *event;
    };
    Lobby player;
    for (const auto& [image, overlay, event] : {
             Case{"adUpdate.png", "", "clickAdPage_Update_FromMenuAd"},
             Case{"adPiggy.png", "SceneBuyAdPiggy", "clickAdPage_Piggy_FromMenuAd"},
             Case{"adVip.png", "SceneBuyAdVip", "clickAdPage_Vip_FromMenuAd"},
             Case{"adWheel.png", "SceneBuyAdWheel", "clickAdPage_Wheel_FromMenuAd"},
             Case{"adBonus.png", "SceneBuyCoins", "clickAdPage_Buy_FromMenuAd"},
         }) {
        player.tap(image);
        EXPECT_EQ(player.overlay(), overlay);
        EXPECT_TRUE(player.logged(event)) << event;
        player.game().scenes.hideOverlay();
        // Five seconds bring the next slide, so each tap in the loop finds its own image; after
        // the fifth slide the first is back.
        player.wait(5s);
        EXPECT_FALSE(player.shows(image));
    }
    EXPECT_TRUE(player.shows("adUpdate.png"));
    // The update slide opens no overlay and leads to the rating page instead, which the log shows.
    EXPECT_TRUE(player.logged(player.game().buildSettings.rateURL));
}

TEST(LobbyButtons, ReviewReplacesFreeCoinsOnHalfTheDrawsWhileThePromptIsOn) {
    struct Case {
        bool showReview;
        int draw;
        const char *shown, *hidden, *event;
    };
    for (const Case& each : {Case{true, 50, "Review", "FreeCoins", "clickAdPage_Review_FromMenu"},
                             Case{true, 51, "FreeCoins", "Review", "viewFreeCoinsAd_FromMenu"},
                             Case{false, 1, "FreeCoins", "Review", "viewFreeCoinsAd_FromMenu"}}) {
        Lobby player;
        // The constructor has already built one lobby from an unscripted draw. The setting and the
        // draw therefore have to be in place before gotoScene builds the lobby again.
        player.settings().showReview = each.showReview;
        player.scriptDraws(1, 100, {each.draw});
        player.gotoScene("SceneMenu");
        // A draw of 50 still gives the review button and 51 the free coins. With the prompt off,
        // even a draw of 1 gives free coins.
        EXPECT_THAT(player.buttons(), Not(Contains(each.hidden)));
        player.tap(each.shown);
        EXPECT_TRUE(player.logged(each.event));
    }
}

TEST(LobbyButtons, TheVipBarOpensTheVipOffer) {
    Lobby player;
    player.tap("VipStatus");
    EXPECT_EQ(player.overlay(), "SceneBuyAdVip");
    // The bar opens the same offer as the VIP slide, but its event ends in FromMenu and not
    // FromMenuAd, which keeps the two sources apart.
    EXPECT_TRUE(player.logged("clickAdPage_Vip_FromMenu"));
}

} // namespace
} // namespace vellmoor
