#include "app/app.hpp"
#include "boards/quickfire/quickfire_boards.hpp"
#include "boards/wheelfree/wheelfree_boards.hpp"
#include "core/overlay/game_overlay.hpp"
#include "tests/board/reference_windows.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* banner = "SceneBuyAdPiggySmall";
constexpr const char* bigWin = "SceneBonusMegaWinWithTotal";
constexpr const char* levelUp = "SceneBonusLevelClear";
constexpr const char* wheelTotal = "SceneBonusFreeSpinTotalWin";
constexpr const char* boughtWheel = "SceneMiniWheelMenuPay";
constexpr const char* collect = "winCollectButton.png";
constexpr const char* coinsCredited = "Transaction successful! Your purchase has been added to your balance.";
constexpr const char* wheelCredited = "Transaction successful!";

/// Each overlay that shows in turn as the game steps until `done` holds: the one on screen first, and "" for
/// none. It ends in "still waiting" when `done` does not hold after a minute.
std::vector<std::string> overlaysUntil(GameFixture& player, const std::function<bool()>& done) {
    std::vector<std::string> shown{player.overlay()};
    const bool isDone = player.waitUntil([&] {
        if (player.overlay() != shown.back()) {
            shown.push_back(player.overlay());
        }
        return done();
    });
    if (!isDone) {
        shown.emplace_back("still waiting");
    }
    return shown;
}

std::vector<std::string> overlaysDuring(GameFixture& player, Millis time) {
    const Millis end = player.game().engine.clock.now() + time;
    return overlaysUntil(player, [&] { return player.game().engine.clock.now() >= end; });
}

std::vector<std::string> overlaysUntilIdle(GameFixture& player) {
    return overlaysUntil(player, [&] { return player.game().stage.get()->isIdle(); });
}

/// Closes the alert on screen, and gives its title and message.
std::vector<std::string> takeAlert(GameFixture& player) {
    const Alert* alert = player.game().alerts.front();
    if (alert == nullptr) {
        return {};
    }
    std::vector<std::string> said{alert->title, alert->message};
    player.pressAlert(1);
    return said;
}

/// The bought wheel will stop on the first of its landing segments, which pays 10 times 800 to a player of
/// level 1 and the lowest VIP tier.
void landBoughtWheelOnItsFirstSegment(GameFixture& player) {
    player.scriptDraws(1, 16, {1});
}

BoardDescription onSegment13(BoardDescription board) {
    board.wheel->wheelNormalIndex = {13};
    return board;
}

/// A board whose wheel stops on segment 13, which pays 200 line bets.
struct WheelBoard {
    const char* name;
    BoardDescription (*board)();
    WindowRows trigger;
    const char* wheel;
    const char* disc;
    Coins triggerWin; ///< at a bet of 500
    Coins prize;      ///< at a bet of 500
};

void PrintTo(const WheelBoard& board, std::ostream* out) {
    *out << board.name;
}

/// 10,000 coins at a bet of 500, at level 1 and the lowest VIP tier, where the packages pay as listed, and
/// no rating prompt.
void betting500(GameSettings& settings) {
    settings.totalAmount = 10'000;
    settings.totalBet = 500;
    settings.showReview = false;
}

/// A player who asks the store for a package, closes the page, and spins a trigger. The store answers
/// twenty seconds after the request, while the wheel waits for its touch.
class LatePurchaseUnderABoardWheel : public testing::TestWithParam<WheelBoard>, public BoardFixture {
protected:
    LatePurchaseUnderABoardWheel() : BoardFixture(onSegment13(GetParam().board()), betting500) {
        app().store.answerWith({TransactionState::Purchased, 20s});
    }

    /// Spins the trigger, and steps until the store has answered under the wheel.
    void spinIntoTheWheelAndAwaitPayment() {
        rig(GetParam().trigger);
        tap("Spin");
        ASSERT_TRUE(waitForOverlay(GetParam().wheel));
        ASSERT_EQ(game().alerts.front(), nullptr) << "the payment came before the wheel";
        ASSERT_EQ(saved().totalAmount, 9'500 + GetParam().triggerWin);
        ASSERT_TRUE(waitUntil([this] { return game().alerts.front() != nullptr; }));
    }

    /// Leaves the wheel waiting for a long while, and then turns it.
    void turnTheWheelLate(Coins balance) {
        EXPECT_THAT(overlaysDuring(*this, 20s), ElementsAre(GetParam().wheel));
        EXPECT_EQ(saved().totalAmount, balance) << "the wheel pays only once it has turned";
        tap(GetParam().disc);
        ASSERT_TRUE(waitForOverlay(wheelTotal));
        EXPECT_EQ(saved().totalAmount, balance + GetParam().prize);
    }
};

// Three bonus symbols each. The first pays nothing, as 9 is a blank; the second 100 on line 1.
const WindowRows rwbTrigger{{{9, 9, 9}, {8, 8, 8}, {9, 9, 9}}};
const WindowRows quickFireTrigger{{{7, 10, 10, 10, 2}, {9, 9, 9, 10, 2}, {7, 10, 10, 10, 2}}};

INSTANTIATE_TEST_SUITE_P(
    WheelBoards, LatePurchaseUnderABoardWheel,
    testing::Values(WheelBoard{"DirizoDudi", dirizoDudiWheel, windows::wheel, "SceneMiniWheel", "wheel.png",
                               0, 20'000},
                    WheelBoard{"Rwb", rwbWheel, rwbTrigger, "SceneMiniRwbWheel", "wheel.png", 0, 20'000},
                    WheelBoard{"QuickFire", quickFireWheel, quickFireTrigger, "SceneMiniQuickFireWheel",
                               "wheelBrasquelWheel.png", 100, 4'000}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_P(LatePurchaseUnderABoardWheel, CoinsLandBesideTheWaitingWheelAndTheirShowerFollowsItsTotal) {
    tap("BuyTopLarge");
    ASSERT_EQ(overlay(), "SceneBuyCoins");
    wait(1100ms);
    tap("6");
    tap("Back");
    ASSERT_NO_FATAL_FAILURE(spinIntoTheWheelAndAwaitPayment());

    const Coins credited = 12'000 + GetParam().triggerWin; // less the stake of 500, and 2,500 bought
    EXPECT_EQ(saved().totalAmount, credited);
    EXPECT_EQ(overlay(), GetParam().wheel);
    EXPECT_THAT(takeAlert(*this), ElementsAre("Notice", coinsCredited));

    ASSERT_NO_FATAL_FAILURE(turnTheWheelLate(credited));
    EXPECT_THAT(overlaysUntilIdle(*this), ElementsAre(wheelTotal, coinShower, ""));
    EXPECT_EQ(saved().totalAmount, credited + GetParam().prize);
}

TEST_P(LatePurchaseUnderABoardWheel, BoughtWheelIsCreditedAtOnceAndOpensAfterTheBoardWheelsTotal) {
    game().ads.showAdWheel();
    wait(1100ms);
    tap("0,0");
    tap("Back");
    landBoughtWheelOnItsFirstSegment(*this);
    ASSERT_NO_FATAL_FAILURE(spinIntoTheWheelAndAwaitPayment());

    const Coins credited = 17'500 + GetParam().triggerWin; // less the stake of 500, and 8,000 won
    EXPECT_EQ(saved().totalAmount, credited);
    EXPECT_EQ(saved().totalVp, 76);
    EXPECT_TRUE(logged("update score 8000")) << "the balance counts it up as the Notice tells of it";
    EXPECT_EQ(overlay(), GetParam().wheel);
    EXPECT_THAT(takeAlert(*this), ElementsAre("Notice", wheelCredited));

    ASSERT_NO_FATAL_FAILURE(turnTheWheelLate(credited));
    EXPECT_THAT(overlaysUntil(*this, [this] { return overlay() != wheelTotal; }),
                ElementsAre(wheelTotal, boughtWheel));
    EXPECT_THAT(overlaysDuring(*this, 20s), ElementsAre(boughtWheel)) << "it waits for its touch";
    tap("wheel.png");
    ASSERT_TRUE(waitUntil([this] { return shows(collect); }));
    EXPECT_TRUE(showsText("8,000"));
    takeLog();
    tap(collect);
    EXPECT_FALSE(logged("update score 8000")) << "counted up as it was paid, and not again";
    EXPECT_THAT(overlaysUntilIdle(*this), ElementsAre(coinShower, ""));
    EXPECT_EQ(saved().totalAmount, credited + GetParam().prize);
}

/// A new player whose well-filled piggy bank the board offers in its banner as it opens.
void piggyOnOffer(GameSettings& settings) {
    settings.totalPiggyCoins = 9'000;
    settings.adTracking.piggySmallNextShowTime = 0;
}

/// A player who spins a trigger under the banner and, two seconds later, while its feature is still to
/// open, buys the piggy bank there. The store asks in its dialog.
class PiggyBoughtBeforeAFeature : public testing::Test, public BoardFixture {
protected:
    explicit PiggyBoughtBeforeAFeature(BoardDescription board)
        : BoardFixture(std::move(board), piggyOnOffer) {}

    /// Leaves the dialog open for a long while, answers it, and steps until nothing covers the board.
    void buyBetweenTriggerAndFeature() {
        ASSERT_EQ(overlay(), banner);
        spin();
        wait(2s);
        tap("1");
        ASSERT_NE(game().alerts.front(), nullptr);
        ASSERT_EQ(game().alerts.front()->title, "Practice Store");

        // The banner closes itself meanwhile.
        EXPECT_THAT(overlaysDuring(*this, 10s), Each(AnyOf(banner, "")));
        EXPECT_EQ(settledSpins(), 1);
        EXPECT_EQ(saved().totalAmount, 1'950);

        pressAlert(1);
        step();
        EXPECT_EQ(saved().totalAmount, 10'950);
        EXPECT_THAT(takeAlert(*this), ElementsAre("Notice", coinsCredited));
        EXPECT_THAT(overlaysUntil(*this, [this] { return overlay().empty(); }), ElementsAre(coinShower, ""));
    }
};

class PiggyBoughtBeforeAWheel : public PiggyBoughtBeforeAFeature {
protected:
    PiggyBoughtBeforeAWheel() : PiggyBoughtBeforeAFeature(onSegment13(dirizoDudiWheel())) {}
};

TEST_F(PiggyBoughtBeforeAWheel, WheelOpensWithItsTimeLeftOnceUncoveredAndWaitsForItsTouch) {
    rig(windows::wheel);
    ASSERT_NO_FATAL_FAILURE(buyBetweenTriggerAndFeature());
    EXPECT_TRUE(waitForOverlay("SceneMiniWheel", 1500ms));
    EXPECT_THAT(overlaysDuring(*this, 20s), ElementsAre("SceneMiniWheel"));
    EXPECT_EQ(saved().totalAmount, 10'950);
    tap("wheel.png");
    EXPECT_THAT(overlaysUntilIdle(*this), ElementsAre("SceneMiniWheel", wheelTotal, ""));
    EXPECT_EQ(saved().totalAmount, 12'950) << "segment 13 pays 200 line bets of 10";
}

class PiggyBoughtBeforeFreeGames : public PiggyBoughtBeforeAFeature {
protected:
    PiggyBoughtBeforeFreeGames() : PiggyBoughtBeforeAFeature(freeGameBoard()) {}
};

TEST_F(PiggyBoughtBeforeFreeGames, IntroOpensWithItsTimeLeftOnceUncoveredAndTheGamesArePaid) {
    rig(windows::wheel);
    rig(windows::twoBets, 3);
    ASSERT_NO_FATAL_FAILURE(buyBetweenTriggerAndFeature());
    EXPECT_TRUE(waitForOverlay("SceneBonusFreeSpin", 1500ms));
    EXPECT_THAT(overlaysUntilIdle(*this), ElementsAre("SceneBonusFreeSpin", "", wheelTotal, ""));
    EXPECT_EQ(settledSpins(), 4);
    EXPECT_EQ(saved().totalAmount, 11'250) << "three games of 100";
}

TEST(LatePurchaseUnderAFreeGameIntro, LeavesTheIntroItsTimeOnViewAndShowersAfterIt) {
    BoardFixture player(freeGameBoard());
    player.app().store.answerWith({TransactionState::Purchased, 8500ms});
    player.tap("BuyTopLarge");
    player.wait(1100ms);
    player.tap("6");
    player.tap("Back");
    player.rig(windows::wheel);
    player.rig(windows::twoBets, 3);
    player.tap("Spin");
    ASSERT_TRUE(player.waitForOverlay("SceneBonusFreeSpin"));
    ASSERT_TRUE(player.waitUntil([&] { return player.game().alerts.front() != nullptr; }, 3s))
        << "the payment comes while the intro is on view";
    ASSERT_EQ(player.overlay(), "SceneBonusFreeSpin");
    EXPECT_EQ(player.saved().totalAmount, 4'450) << "2,000, less the stake of 50, and 2,500 bought";

    EXPECT_THAT(overlaysDuring(player, 20s), ElementsAre("SceneBonusFreeSpin")) << "behind the Notice";
    EXPECT_EQ(player.settledSpins(), 1);
    EXPECT_THAT(takeAlert(player), ElementsAre("Notice", coinsCredited));
    EXPECT_THAT(overlaysUntilIdle(player), ElementsAre("SceneBonusFreeSpin", coinShower, "", wheelTotal, ""));
    EXPECT_EQ(player.saved().totalAmount, 4'750) << "three games of 100";
}

/// Buys 2,500 coins from the coin shop, which the store confirms this long after the request. Gives the time
/// of the request.
Millis buyCoinsLate(GameFixture& player, Millis delay) {
    player.app().store.answerWith({TransactionState::Purchased, delay});
    player.tap("BuyTopLarge");
    player.wait(1100ms);
    const Millis asked = player.game().engine.clock.now();
    player.tap("6");
    player.tap("Back");
    return asked;
}

/// Steps until the payment comes, and shows that it left the prize in view.
void expectPaymentBeside(GameFixture& player, const char* prize, Coins balance) {
    ASSERT_TRUE(player.waitForOverlay(prize));
    ASSERT_TRUE(player.waitUntil([&] { return player.game().alerts.front() != nullptr; }))
        << "the payment comes while the prize is on view";
    EXPECT_EQ(player.overlay(), prize);
    EXPECT_EQ(player.saved().totalAmount, balance);
    EXPECT_THAT(takeAlert(player), ElementsAre("Notice", coinsCredited));
}

/// Buys the wheel package, whose wheel will stop on its first landing segment. Gives the time of the request.
Millis buyWheelLate(GameFixture& player, Millis delay) {
    player.app().store.answerWith({TransactionState::Purchased, delay});
    player.game().ads.showAdWheel();
    player.wait(1100ms);
    landBoughtWheelOnItsFirstSegment(player);
    const Millis asked = player.game().engine.clock.now();
    player.tap("0,0");
    player.tap("Back");
    return asked;
}

/// Spin and the chrome's buttons.
const std::vector<std::string> playButtons{"Spin",   "BuyTopLarge", "Option",    "Piggy",
                                           "Vip",    "PayTable",    "MinusBet",  "PlusBet",
                                           "MaxBet", "BuyBottom",   "FreeCoins", "Menu"};

/// Neither Spin nor any chrome button takes a touch. A tap on plus, where it shows, leaves the bet; over an
/// overlay that closes at a touch, it would close it.
void expectPlayDead(GameFixture& player, const std::string& under, bool tapsPlus = true) {
    SCOPED_TRACE("under " + under);
    EXPECT_FALSE(player.game().chrome.isButtonEnabled());
    EXPECT_THAT(player.buttons(), Each(Not(AnyOfArray(playButtons))));
    if (tapsPlus && player.shows("PlusBet")) {
        const Coins bet = player.settings().totalBet;
        player.tap("PlusBet");
        EXPECT_EQ(player.settings().totalBet, bet);
    }
}

/// As `overlaysUntil`, and the chrome's buttons stay disabled at every step before `done` holds.
std::vector<std::string> overlaysWhilePlayIsDead(GameFixture& player, const std::function<bool()>& done) {
    int liveSteps = 0;
    std::vector<std::string> shown = overlaysUntil(player, [&] {
        const bool isDone = done();
        liveSteps += !isDone && player.game().chrome.isButtonEnabled() ? 1 : 0;
        return isDone;
    });
    EXPECT_EQ(liveSteps, 0) << "the chrome came back under " << testing::PrintToString(shown);
    return shown;
}

/// A package that the store confirms while the last free game of a series turns. What the payment opens
/// stands over the end of the series, and what follows it, the total last, keeps play dead until it closes.
TEST(LatePurchaseOverASeriesEnd, LeavesPlayDeadUnderEachOverlayTillTheTotalHasClosed) {
    struct Case {
        const char* opened;
        Millis (*buy)(GameFixture&, Millis);
        const char* notice;
        Coins balance; ///< once the payment has come: 2,000, less the stake of 50, and what was bought
    };
    const std::vector<Case> cases{
        {coinShower, buyCoinsLate, coinsCredited, 4'450},
        {boughtWheel, buyWheelLate, wheelCredited, 9'950},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.opened);
        BoardFixture player(freeGameBoard());
        // The last of the three free games turns from 19.9 s to 22.6 s after the request.
        each.buy(player, 21s);
        player.rig(windows::wheel);
        player.rig(windows::twoBets, 3);
        player.tap("Spin");
        ASSERT_TRUE(player.waitUntil([&] { return player.game().alerts.front() != nullptr; }));
        ASSERT_EQ(player.settledSpins(), 3) << "the payment comes as the last free game turns";
        EXPECT_EQ(player.overlay(), each.opened);
        EXPECT_EQ(player.saved().totalAmount, each.balance);

        player.waitForSettlement();
        ASSERT_FALSE(player.stage().snapshot().isFreespin);
        ASSERT_EQ(player.overlay(), each.opened) << "the series has ended beneath it";
        expectPlayDead(player, "the Notice");
        EXPECT_THAT(takeAlert(player), ElementsAre("Notice", each.notice));
        expectPlayDead(player, each.opened);

        if (std::string_view(each.opened) == boughtWheel) {
            player.tap("wheel.png");
            overlaysWhilePlayIsDead(player, [&] { return player.shows(collect); });
            player.tap(collect);
        }
        EXPECT_THAT(overlaysWhilePlayIsDead(player, [&] { return player.overlay() == wheelTotal; }),
                    ElementsAre(coinShower, wheelTotal));
        expectPlayDead(player, wheelTotal, false);
        EXPECT_THAT(overlaysWhilePlayIsDead(player, [&] { return player.overlay().empty(); }),
                    ElementsAre(wheelTotal, ""));

        ASSERT_TRUE(player.waitUntilIdle());
        EXPECT_THAT(player.buttons(), IsSupersetOf({"Spin", "PlusBet", "Option", "Menu"}));
        EXPECT_EQ(player.settings().totalBet, 50);
        EXPECT_EQ(player.saved().totalAmount, each.balance + 300) << "three games of 100";
    }
}

TEST(LatePurchaseUnderAWin, ABigWinAndASeriesTotalStayAndTheShowerFollowsThem) {
    struct Case {
        const char* prize;
        BoardDescription board;
        std::vector<std::pair<WindowRows, int>> spins;
        Millis delay;
        Coins balance; ///< once the payment has come
        Coins final;
    };
    const std::vector<Case> cases{
        // 2,000, less the stake of 50, and 800 won. Its count and its linger last about 6 s.
        {bigWin, dirizoDudiWheel(), {{windows::sixteenBets, 1}}, 5s, 5'250, 5'250},
        // Three free games of 100 after the trigger, credited as the total opens, for ten seconds.
        {wheelTotal, freeGameBoard(), {{windows::wheel, 1}, {windows::twoBets, 3}}, 25s, 4'750, 4'750},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.prize);
        BoardFixture player(each.board);
        buyCoinsLate(player, each.delay);
        for (const auto& [window, count] : each.spins) {
            player.rig(window, count);
        }
        player.tap("Spin");
        ASSERT_NO_FATAL_FAILURE(expectPaymentBeside(player, each.prize, each.balance));
        EXPECT_THAT(overlaysUntilIdle(player), ElementsAre(each.prize, coinShower, ""));
        EXPECT_EQ(player.saved().totalAmount, each.final);
    }
}

TEST(LatePurchaseUnderAMenuWheel, TheWheelWaitsForItsTouchAndTheShowerFollowsItsOwn) {
    GameFixture player({.scene = "SceneMenu"});
    buyCoinsLate(player, 20s);
    player.scriptDraws(1, 16, {1});
    player.tap("bonus");
    // 2,000, the wheel's 800 as it opened, and 2,500 bought.
    ASSERT_NO_FATAL_FAILURE(expectPaymentBeside(player, "SceneMiniWheelMenuMega", 5'300));
    EXPECT_THAT(overlaysDuring(player, 20s), ElementsAre("SceneMiniWheelMenuMega"));
    player.tap("wheel.png");
    ASSERT_TRUE(player.waitUntil([&] { return player.shows(collect); }));
    player.tap(collect);
    ASSERT_EQ(player.overlay(), coinShower);
    const Millis collected = player.game().engine.clock.now();
    ASSERT_TRUE(player.waitForOverlay(""));
    // The wheel's shower and then the purchase's, each of five seconds: the name on screen stays the same.
    EXPECT_NEAR((player.game().engine.clock.now() - collected).count(), 10'000, 100);
    EXPECT_EQ(player.saved().totalAmount, 5'300);
}

TEST(BoughtWheelOverASpin, StaysUntilCollectedAndWhatTheSpinWonFollows) {
    struct Case {
        const char* follows;
        WindowRows window;
        bool levelsUp;
        Coins won; ///< on the reels, and for the level
    };
    const std::vector<Case> cases{
        {bigWin, windows::sixteenBets, false, 800},
        {levelUp, windows::nothing, true, 100},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.follows);
        BoardFixture player(dirizoDudiWheel());
        if (each.levelsUp) {
            player.settings().totalScore = 99;
        }
        buyWheelLate(player, 1s);
        player.rig(each.window);
        player.tap("Spin");

        ASSERT_TRUE(player.waitForOverlay(boughtWheel));
        EXPECT_EQ(player.settledSpins(), 0) << "the reels still turn";
        EXPECT_EQ(player.saved().totalAmount, 9'950) << "2,000, less the stake of 50, and 8,000 won";
        EXPECT_THAT(takeAlert(player), ElementsAre("Notice", wheelCredited));
        player.waitForSettlement();
        EXPECT_EQ(player.saved().totalAmount, 9'950 + each.won);
        EXPECT_THAT(overlaysDuring(player, 20s), ElementsAre(boughtWheel));

        player.tap("wheel.png");
        ASSERT_TRUE(player.waitUntil([&] { return player.shows(collect); }));
        EXPECT_EQ(player.overlay(), boughtWheel);
        player.tap(collect);
        EXPECT_THAT(overlaysUntil(player, [&] { return player.overlay().empty(); }),
                    ElementsAre(coinShower, each.follows, ""));
        EXPECT_EQ(player.saved().totalAmount, 9'950 + each.won);

        ASSERT_TRUE(player.waitUntilIdle());
        player.rig(windows::twoBets);
        player.spin();
        EXPECT_EQ(player.saved().totalAmount, 10'000 + each.won);
    }
}

/// The store answers as a board opens from the lobby, in the step in which its fade ends and it asks for its
/// piggy banner. The banner waits for what the payment opened.
TEST(LatePurchaseAsABoardOpens, ThePrizeStaysAndTheBoardsBannerFollowsIt) {
    struct Case {
        const char* opened;
        Millis (*buy)(GameFixture&, Millis);
        Coins balance; ///< 2,000, and what was bought
    };
    const std::vector<Case> cases{{coinShower, buyCoinsLate, 4'500}, {boughtWheel, buyWheelLate, 10'000}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.opened);
        GameFixture player({.scene = "SceneMenu", .edit = piggyOnOffer});
        const Millis paid = each.buy(player, 5s) + 5s;
        // So timed that the payment comes in the step in which the lobby's fade of 100 ms, which the tap's
        // release starts, ends.
        ASSERT_TRUE(
            player.waitUntil([&] { return player.game().engine.clock.now() >= paid - 3 * frameTime; }));
        player.tap("SceneBoardDirizoDudiWheel.png");
        player.step();
        ASSERT_EQ(player.game().alerts.front(), nullptr);
        player.step();
        ASSERT_NE(player.game().alerts.front(), nullptr) << "the payment comes as the fade ends";
        EXPECT_EQ(player.scene(), "SceneBoardDirizoDudiWheel");
        EXPECT_EQ(player.overlay(), each.opened);
        takeAlert(player);

        if (std::string_view(each.opened) == boughtWheel) {
            EXPECT_THAT(overlaysDuring(player, 20s), ElementsAre(boughtWheel));
            player.tap("wheel.png");
            ASSERT_TRUE(player.waitUntil([&] { return player.shows(collect); }));
            player.tap(collect);
        }
        EXPECT_THAT(overlaysUntil(player, [&] { return player.overlay().empty(); }),
                    ElementsAre(coinShower, banner, ""));
        EXPECT_EQ(player.saved().totalAmount, each.balance);
    }
}

/// Two wheel packages whose payments come together. Each prize is drawn and credited with its payment; the
/// second wheel waits for the first, and then shows its prize without counting it again.
TEST(TwoBoughtWheels, EachIsPaidWithItsPaymentAndTheSecondWaitsItsTurn) {
    BoardFixture player(dirizoDudiWheel());
    player.app().store.answerWith({TransactionState::Purchased, 5s});
    player.game().ads.showAdWheel();
    player.wait(1100ms);
    player.scriptDraws(1, 16, {1, 1});
    player.tap("0,0");
    player.tap("0,0");
    player.tap("Back");
    ASSERT_TRUE(player.waitUntil([&] { return player.saved().totalAmount == 18'000; }))
        << "2,000, and two prizes of 8,000";
    EXPECT_EQ(std::ranges::count_if(player.log(),
                                    [](const std::string& line) { return line.ends_with("final win 8000"); }),
              2)
        << "each is told as it is drawn";
    EXPECT_EQ(player.overlay(), boughtWheel);
    EXPECT_THAT(takeAlert(player), ElementsAre("Notice", wheelCredited));
    EXPECT_THAT(takeAlert(player), ElementsAre("Notice", wheelCredited));

    // The first wheel opened at once and hid the balance; the second was counted up as it was paid.
    for (const auto& [next, countsUp] : {std::pair{boughtWheel, true}, std::pair{"", false}}) {
        player.tap("wheel.png");
        ASSERT_TRUE(player.waitUntil([&] { return player.shows(collect); }));
        player.takeLog();
        player.tap(collect);
        EXPECT_EQ(player.logged("update score 8000"), countsUp);
        EXPECT_THAT(overlaysUntil(player, [&] { return player.overlay() != coinShower; }),
                    ElementsAre(coinShower, next));
    }
    EXPECT_EQ(player.saved().totalAmount, 18'000);
}

} // namespace
} // namespace vellmoor
