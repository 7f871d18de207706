/*
 * Opens the selling pages one after another and compares what they show, what they credit, which
 * event they log and which page follows. The expected amounts depend on the player's level, points
 * and piggy bank, so the tests set these before a page opens. Several tests also check what a page
 * leaves behind: the bars and buttons around it, a queued offer, or a timer that outlives its
 * page.
 */
#include "tests/lobby/shop/shopper.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class SellingPages : public testing::Test, public Shopper {
protected:
    SellingPages() { storeAnswers(TransactionState::Purchased); }

    /// Top bar, stage bar, VIP bar, points to the next tier, buttons.
    [[nodiscard]] std::array<bool, 5> chromeState() const {
        const UtilityInterface& chrome = game().chrome;
        return {chrome.isGlobalObjectVisible(), chrome.isStageObjectVisible(), chrome.isBonusObjectVisible(),
                chrome.isBuyPageOpen(), chrome.isButtonEnabled()};
    }

    void runOutOfCoins() {
        settings().totalAmount = 0;
        tap("Spin");
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_EQ(overlay(), "SceneBuyOutOfCredit");
    }
};

TEST_F(SellingPages, EachLeavesTheChromeAsItFoundIt) {
    for (const char* beneath : {GlobalVariable::firstBoard, "SceneMenu"}) {
        gotoScene(beneath);
        // Closes whatever the scene may have opened on entering, so that the state noted next is
        // that of the bare scene.
        game().scenes.hideOverlay();
        const auto found = chromeState();
        // The empty braces set all five flags to false.
        const std::array<bool, 5> hidden{};
        const std::map<std::string, std::array<bool, 5>> whileOpen{
            {"SceneBuyCoins", {false, false, true, true, false}},
            {"SceneBuyOutOfCredit", {false, false, found[2], false, false}},
            {"SceneBuyAd", hidden},
            {"SceneBuyAdPiggy", hidden},
            {"SceneBuyAdVip", hidden},
            {"SceneBuyAdVipInfo", hidden},
            {"SceneBuyAdWheel", hidden},
            {"SceneBuyAdPiggySmall", found},
            {"SceneBuyAdVipSmall", found},
            {"SceneOption", {found[0], found[1], found[2], false, false}}};
        for (const auto& [page, expected] : whileOpen) {
            SCOPED_TRACE(page + " over " + beneath);
            showOverlay(page);
            EXPECT_EQ(chromeState(), expected);
            tap("Back");
            // The first Back leads from the info page to the VIP page, which needs a Back of its
            // own.
            if (page == "SceneBuyAdVipInfo") {
                tap("Back");
            }
            EXPECT_EQ(overlay(), "");
            EXPECT_EQ(chromeState(), found);
        }
    }
}

TEST_F(SellingPages, EachCreditsWhatItShows) {
    struct Case {
        const char* page;
        const char* button;
        std::vector<std::string> texts;
        Coins coins;
        VipPoints points;
        const char* event;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"SceneBuyCoins", "1", {"1.0M", "+5,600 VIP PTS", "$1.0K"}, 1'000'000, 5'600, "coins99.99_FromBuy"},
        {"SceneBuyOutOfCredit", "3", {"130,000", "+800 VIP PTS", "$130.99"}, 130'000, 800,
         "coins19.99_FromOutOfCredit"},
        {"SceneBuyAd", "2", {"360,000", "+2,400 VIP PTS", "150%"}, 360'000, 2'400, "coins49.99_FromSales"},
        {"SceneBuyAdPiggy", "1", {"7,000", "+150 VIP PTS", "$4.99", "$7.99"}, 7'000, 150, "piggy4.99_FromPiggy"},
        {"SceneBuyAdPiggySmall", "1", {"7,000", "$4.99"}, 7'000, 150, "piggy4.99_FromPiggySmall"},
        {"SceneBuyAdVip", "2", {"+75%", "+60%", "+60%", "+360,000", "ONLY $49.99"}, 360'000, 2'400,
         "coins49.99_FromVip"},
        {"SceneBuyAdVipInfo", "2", {"1%", "0/1,700"}, 360'000, 2'400, "coins49.99_FromVipInfo"},
        {"SceneBuyAdVipSmall", "2", {}, 360'000, 2'400, "coins49.99_FromVipSmall"},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        // Set anew for each case, since the purchase before it changed both points and bank. After
        // the first case the player would hold 250 + 5,600 points and be shown the prices of a
        // higher tier.
        become(5, 250);
        settings().totalPiggyCoins = 7'000;
        const GameSettings before = settings();
        browse(test.page);
        // The pages show other texts too, so the listed ones need only be among them.
        EXPECT_THAT(texts(), IsSupersetOf(test.texts));
        tap(test.button);
        EXPECT_EQ(saved().totalAmount - before.totalAmount, test.coins);
        EXPECT_EQ(saved().totalVp - before.totalVp, test.points);
        EXPECT_TRUE(logged(std::string("purchase_com.quindle.") + test.event));
        // Clears the success message before the next page opens.
        takeAlerts();
    }
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(SellingPages, WheelOfferSellsToATouchAnywhereAndIsCheaperAfterABonus) {
    browse("SceneBuyAdWheel");
    EXPECT_THAT(texts(), Contains("$100.99"));
    // A spot well away from the centre, to show that the whole page acts as the button.
    tap("-300,170");
    EXPECT_TRUE(logged("select wheel 4.99 vp 75"));
    EXPECT_EQ(overlay(), "SceneMiniWheelMenuPay");
    takeAlerts();

    browse("SceneBuyAdWheel", {.isFromBonus = true});
    EXPECT_TRUE(shows("bottomText2.png"));
    tap("0,0");
    EXPECT_TRUE(logged("purchase_com.quindle.wheel1.99_FromWheel"));
    // The cheaper wheel brings 25 points where the first brought 75: 1 + 75 + 25.
    EXPECT_EQ(saved().totalVp, 101);
}

TEST_F(SellingPages, QueuedOfferFollowsACloseButNotAPurchase) {
    runOutOfCoins();
    tap("Back");
    EXPECT_TRUE(logged("closeAdPage_OutOfCredit"));
    EXPECT_EQ(overlay(), "SceneBuyAdPiggy");
    tap("Back");

    runOutOfCoins();
    tap("More");
    EXPECT_EQ(overlay(), "SceneBuyCoins");
    tap("Back");
    // The offer was queued by the first page and survives the change to the coin shop.
    EXPECT_EQ(overlay(), "SceneBuyAdPiggy");
    tap("Back");

    runOutOfCoins();
    // The page came up through a spin and not through browse, so its first second has to be waited
    // out before it sells.
    wait(1s);
    tap("5");
    takeAlerts();
    // Gives the win page time to close. The queued offer must be dropped after a purchase and not
    // appear then.
    wait(6s);
    EXPECT_EQ(overlay(), "");
    EXPECT_THAT(buttons(), IsSupersetOf({"Spin", "Option"}));
}

TEST_F(SellingPages, CoinShopQueuesTheSaleOnceItIsDue) {
    jumpClock(900);
    browse("SceneBuyCoins");
    // The sale that is due waits for the shop to close and does not push it aside.
    EXPECT_EQ(overlay(), "SceneBuyCoins");
    tap("Back");
    EXPECT_EQ(overlay(), "SceneBuyAd");
}

TEST_F(SellingPages, FreeCoinsLeaveTheOutOfCreditPageOpen) {
    runOutOfCoins();
    tap("FreeCoins");
    // The balance was zero, so these are the free coins alone.
    EXPECT_EQ(saved().totalAmount, 100);
    EXPECT_EQ(overlay(), "SceneBuyOutOfCredit");
    EXPECT_TRUE(logged("viewFreeCoinsAd_FromOutOfCredit"));
}

TEST_F(SellingPages, BannerClosesItselfButNeverItsSuccessor) {
    for (const char* banner : {"SceneBuyAdPiggySmall", "SceneBuyAdVipSmall"}) {
        showOverlay(banner);
        // The banner lives for about ten seconds: still there after 9.9, gone after 10.1.
        wait(9900ms);
        EXPECT_EQ(overlay(), banner);
        wait(200ms);
        EXPECT_EQ(overlay(), "");

        showOverlay(banner);
        showOverlay("SceneOption");
        // Longer than the banner's life, so a timer left over from it would have closed the
        // options page by now.
        wait(11s);
        EXPECT_EQ(overlay(), "SceneOption");
    }
    EXPECT_TRUE(logged("closeAdPage_PiggySmall"));
    EXPECT_TRUE(logged("closeAdPage_VipSmall"));
}

TEST_F(SellingPages, PiggySaysItsAmountAndARemarkInTurns) {
    settings().totalPiggyCoins = 6'999;
    showOverlay("SceneBuyAdPiggy");
    EXPECT_FALSE(shows("assets/buyPage/piggyBank/sale.png"));
    wait(1600ms);
    // After 1.6 seconds the remark stands in place of the amount, and after 3.1 seconds the amount
    // is back.
    EXPECT_THAT(texts(), Not(Contains("6,999")));
    EXPECT_TRUE(shows("text2.png"));
    wait(1500ms);
    EXPECT_THAT(texts(), Contains("6,999"));

    // At this sum the remark gives way to the pictures of a full bank, and the sale sign appears,
    // which was absent at 6,999.
    settings().totalPiggyCoins = 65'000;
    showOverlay("SceneBuyAdPiggy");
    wait(1600ms);
    for (const char* picture : {"textMaxout.png", "arrowText2.png", "maxout.png", "sale.png"}) {
        EXPECT_TRUE(shows(picture)) << picture;
    }
}

TEST_F(SellingPages, VipPagesOpenEachOtherWhileAPackageReachesTheNextTier) {
    become(1, 100);
    showOverlay("SceneBuyAdVip");
    EXPECT_TRUE(shows("joinHeader.png"));
    tap("MoreInfo");
    // The count runs within the present tier. Here it is 100 of the 250 points that lead to
    // silver, while a player with exactly 250 sees 0 of the 1,700 that lead on to gold at 1,950.
    EXPECT_THAT(texts(), IsSupersetOf({"41%", "100/250"}));
    tap("Back");
    EXPECT_EQ(overlay(), "SceneBuyAdVip");
    EXPECT_TRUE(logged("closeAdPage_VipInfo"));

    // From here no package reaches the next tier, so both buttons lead to the coin shop instead of
    // a package or the VIP page.
    become(1, 1'950);
    for (const char* button : {"1", "Back"}) {
        browse("SceneBuyAdVipInfo");
        tap(button);
        EXPECT_EQ(overlay(), "SceneBuyCoins");
    }

    // The top tier has no next one to count towards, so both texts read 100% and just the diamond
    // picture is shown.
    become(1, 5'198'950);
    showOverlay("SceneBuyAdVipInfo");
    EXPECT_THAT(texts(), ElementsAre("100%", "100%"));
    EXPECT_FALSE(shows("diamondText.png"));
    EXPECT_TRUE(shows("vipInfo/diamond.png"));
    EXPECT_FALSE(shows("vipInfo/ruby.png"));
}

} // namespace
} // namespace vellmoor
