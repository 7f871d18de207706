/*
 * Follows a purchase from the tap on a package to the credit in the player's record, with scripted
 * store answers on both platforms. The player's record and the store's own file are saved
 * separately, and a payment is finished only after its credit has been saved. The tests therefore
 * make one of the two saves fail, restart the game and check that the payment is still credited
 * once. The later groups cover the using up of purchases on Android and the exact calls and
 * refusals of a hand-written store.
 */
#include "tests/lobby/shop/shopper.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using enum TransactionState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* success = "Transaction successful! Your purchase has been added to your balance.";
constexpr const char* unavailable = "This product is currently unavailable.";
constexpr const char* consumed = "This purchase has already been used.";

/// While it lives, every save of the file fails.
class FailingSaves {
public:
    FailingSaves(const GameFixture& player, const std::string& file)
        : obstacle_(player.folder().path() / (file + ".tmp")) {
        // A directory now stands at the file's name plus ".tmp". The entry inside keeps it from
        // being empty, so a plain remove cannot clear it away.
        std::filesystem::create_directories(obstacle_ / "occupied");
    }
    // A copy would remove the obstacle in its destructor while the original still counts on it.
    FailingSaves(const FailingSaves&) = delete;
    FailingSaves& operator=(const FailingSaves&) = delete;
    ~FailingSaves() { std::filesystem::remove_all(obstacle_); }

private:
    std::filesystem::path obstacle_;
};

/// Runs on both stores. A new player has 2,000 coins and 1 VIP point.
class Purchase : public testing::TestWithParam<const char*>, public Shopper {
protected:
    // Payments succeed unless a test scripts another answer. A restart drops the script, and the
    // store then asks in a dialog.
    Purchase() : Shopper({.platformName = GetParam()}) { storeAnswers(Purchased); }

    // The string_view makes this a comparison of the text and not of two pointers.
    static bool isGoogle() { return GetParam() == std::string_view("Android"); }
    static std::string productId(const std::string& name) {
        return (isGoogle() ? "android.quindle." : "com.quindle.") + name;
    }

    void buy(const std::string& page, const std::string& target) {
        // Uses browse, because a page that was opened a moment ago sells nothing yet.
        browse(page);
        tap(target);
    }

    /// Gives the store two more runs in which to deliver whatever it still holds.
    void visitShopInLaterRuns() {
        // The first run lets a held payment arrive, and the second would reveal one that arrives
        // again.
        for (int run = 0; run < 2; ++run) {
            restart();
            browse("SceneBuyCoins");
        }
    }
};

INSTANTIATE_TEST_SUITE_P(BothStores, Purchase, testing::Values("Linux", "Android"),
                         [](const auto& test) { return test.param; });

TEST_P(Purchase, CreditsThePackageWithItsLastingFavours) {
    browse("SceneBuyCoins");
    tap("6");

    const GameSettings record = saved();
    // Package 6 brings 2,500 coins and 25 points: 2,000 + 2,500 here, and 1 + 25 below.
    EXPECT_EQ(record.totalAmount, 4'500);
    EXPECT_EQ(record.totalVp, 26);
    EXPECT_FALSE(record.showReview);
    EXPECT_EQ(record.menuBonusFastEndTime, now() + 604'800);
    EXPECT_EQ(record.adTracking.thirdPartyNextShowTime, now() + 259'200);
    // The note of a credited transaction is needed just until the store has finished the payment,
    // after which the key is gone from the file.
    EXPECT_THAT(folder().read(PlayerRecord::fileName), testing::Not(HasSubstr("creditedTransactions")));
    EXPECT_EQ(overlay(), "SceneBonusMegaWin");
    EXPECT_THAT(takeAlerts(), ElementsAre(success));
    EXPECT_TRUE(logged("select product 1.99: coin 2500 vp 25"));
    EXPECT_TRUE(logged("checkoutStart_" + productId("coins1.99") + "_FromBuy"));
    EXPECT_TRUE(logged("purchase_" + productId("coins1.99") + "_FromBuy"));

    browse("SceneBuyCoins");
    // Opening the next page uses up the purchase on Android. Comparing with isGoogle() also
    // demands that it does not happen on the other platform.
    EXPECT_EQ(logged("Transaction consumed!"), isGoogle());
    EXPECT_EQ(takeAlerts(), isGoogle() ? std::vector<std::string>{consumed} : std::vector<std::string>{});
    visitShopInLaterRuns();
    EXPECT_EQ(saved().totalAmount, 4'500);
}

TEST_P(Purchase, DialogSaysThatNothingIsChargedAndAnswersOnALaterStep) {
    // Drops the scripted answer of the constructor, so that the dialog appears.
    restart();
    buy("SceneBuyCoins", "5");
    EXPECT_THAT(takeAlerts(), ElementsAre(testing::AllOf(HasSubstr("Medium Package for $4.99"),
                                                         HasSubstr("no money is charged"))));
    // Taking the alert without choosing a button counts as a refusal, which is reported on the
    // next step.
    step();
    EXPECT_THAT(takeAlerts(), ElementsAre("Transaction cancelled by user."));

    tap("5");
    pressAlert(1);
    // Pressing the button alone credits nothing. The payment arrives with the following step, as
    // 2,000 + 7,500.
    EXPECT_EQ(settings().totalAmount, 2'000);
    step();
    EXPECT_EQ(saved().totalAmount, 9'500);
}

TEST_P(Purchase, AnyOtherAnswerIsReportedAndChangesNothing) {
    const std::map<TransactionState, std::string> reports{
        {Cancelled, "Transaction cancelled by user."},
        {Failed, "Transaction failed, type: declined The payment was declined."},
        {Unknown, "Unknown event"}};
    browse("SceneBuyCoins");
    // The whole record is compared afterwards, so a refused payment may not touch any compared
    // field.
    const GameSettings before = settings();
    for (const auto& [state, report] : reports) {
        storeAnswers(state);
        tap("1");
        EXPECT_THAT(takeAlerts(), ElementsAre(report));
        EXPECT_EQ(overlay(), "SceneBuyCoins");
        EXPECT_EQ(settings(), before);
    }
}

TEST_P(Purchase, NothingIsOnSaleInAPagesFirstSecond) {
    showOverlay("SceneBuyCoins");
    wait(800ms);
    // The first page's timer, which is nearly due, must not open the second page's sale.
    showOverlay("SceneBuyAd");
    wait(800ms);
    // By now 1,600 ms have passed since the first page opened, but only 800 ms since the second.
    // The 200 ms that follow complete the second page's own second.
    tap("1");
    EXPECT_THAT(takeAlerts(), ElementsAre(unavailable));
    wait(200ms);
    tap("1");
    EXPECT_THAT(takeAlerts(), ElementsAre(success));
}

TEST_P(Purchase, InterleavedPaymentsEachCreditTheirOwnPackage) {
    storeAnswers(Purchased, 2s);
    buy("SceneBuyCoins", "6");
    tap("6");
    // Applies to payments started from here on, so package 1 overtakes the two that still wait.
    storeAnswers(Purchased, 1s);
    tap("1");
    wait(1100ms);
    // 2,000 + 500,000 from package 1 alone.
    EXPECT_EQ(saved().totalAmount, 502'000);
    wait(1s);
    // As shown on the page, though the first payment has lifted the player two tiers.
    EXPECT_EQ(saved().totalAmount, 507'000);
    // 1 + 2,800 + 25 + 25.
    EXPECT_EQ(saved().totalVp, 2'851);
}

TEST_P(Purchase, LatePaymentIsCreditedOnceWhateverIsOnScreen) {
    storeAnswers(Purchased, 5s);
    buy("SceneBuyAd", "3");
    tap("Back");
    gotoScene("SceneMenu");
    browse("SceneBuyAdPiggy");
    browse("SceneBuyCoins");
    // The payment is still on its way, although its page has been closed and two others have
    // opened since.
    EXPECT_EQ(settings().totalAmount, 2'000);
    wait(3s);
    EXPECT_EQ(saved().totalAmount, 67'000);
    // The piggy page was open in between, yet a payment for coins must leave the bank's 100 coins
    // alone.
    EXPECT_EQ(saved().totalPiggyCoins, 100);
    // The event names the page where the purchase began, not the one that is open when the payment
    // arrives.
    EXPECT_TRUE(logged("purchase_" + productId("coins19.99") + "_FromSales"));
    EXPECT_THAT(takeAlerts(), ElementsAre(success));
}

TEST_P(Purchase, PaymentOfAnEarlierRunCreditsTheCurrentAmounts) {
    storeAnswers(Purchased, 5s);
    buy("SceneBuyCoins", "6");
    restart();
    // What the page showed is lost with the earlier run, so the credit follows the tier of this
    // moment. With 250 points package 6 brings 3,750 coins and 50 points: 2,000 + 3,750 and 250 +
    // 50.
    settings().totalVp = 250;
    browse("SceneBuyCoins");
    EXPECT_THAT(takeAlerts(), ElementsAre(success));
    visitShopInLaterRuns();
    EXPECT_EQ(saved().totalAmount, 5'750);
    EXPECT_EQ(saved().totalVp, 300);
}

TEST_P(Purchase, CreditThatWasNeverSavedComesAgain) {
    {
        const FailingSaves full(*this, PlayerRecord::fileName);
        buy("SceneBuyCoins", "6");
        browse("SceneBuyCoins");
        // The credit exists in memory only, so the payment must stay unfinished and must not be
        // used up.
        EXPECT_EQ(settings().totalAmount, 4'500);
        EXPECT_FALSE(logged("Transaction consumed!"));
    }
    // The file still holds the old balance. A restart therefore forgets the credit, and the store
    // has to deliver the payment again.
    ASSERT_EQ(saved().totalAmount, 2'000);
    visitShopInLaterRuns();
    EXPECT_EQ(saved().totalAmount, 4'500);
    EXPECT_EQ(saved().totalVp, 26);
}

TEST_P(Purchase, CreditThatALaterSaveCarriedIsNotRepeated) {
    {
        const FailingSaves full(*this, PlayerRecord::fileName);
        buy("SceneBuyCoins", "6");
    }
    // With the obstacle gone, an ordinary save writes the credit together with the note of its
    // transaction. The note is what stops the repeated delivery from paying again.
    ASSERT_TRUE(game().record.save());
    visitShopInLaterRuns();
    EXPECT_EQ(saved().totalAmount, 4'500);
}

TEST_P(Purchase, SavedButUnfinishedPaymentIsOnlyFinished) {
    storeAnswers(Purchased, 1s);
    // The store has to note the payment before its file is blocked, or the payment would fail
    // outright.
    buy("SceneBuyAdWheel", "0,0");
    {
        const FailingSaves full(*this, LocalStore::fileName);
        wait(1s);
    }
    const Coins withPrize = saved().totalAmount;
    // The landing is not scripted here, so this is the lowest possible balance: 2,000 plus ten
    // times the smallest segment of 300.
    ASSERT_GE(withPrize, 5'000);
    restart();
    browse("SceneBuyCoins");
    EXPECT_TRUE(logged("state: purchased"));
    // The delivery comes again but opens no second wheel, since credit and prize are already in
    // the record.
    EXPECT_EQ(overlay(), "SceneBuyCoins");
    EXPECT_THAT(takeAlerts(), IsEmpty());
    EXPECT_EQ(saved().totalAmount, withPrize);
    EXPECT_EQ(saved().totalVp, 76);
    // The note goes once the store has managed to finish the payment.
    EXPECT_THAT(saved().creditedTransactions, IsEmpty());
}

TEST_P(Purchase, NoPartOfAWheelsCreditIsSavedBeforeItsPrize) {
    std::optional<GameSettings> beforePrize;
    // Takes the place of the wheel's maker and reads the saved file at the moment when the wheel
    // is about to be built.
    game().scenes.add("SceneMiniWheelMenuPay", [&](const std::any&) {
        beforePrize = saved();
        return std::make_unique<Scene>(game().engine.scheduler);
    });
    browse("SceneBuyAdWheel");
    const GameSettings beforePurchase = saved();
    tap("0,0");
    // An empty optional would not be equal, so this also proves that the wheel was opened. The 75
    // points may not be in the file by then, because a crash between two saves would keep the
    // points and lose the prize.
    EXPECT_EQ(beforePrize, beforePurchase);
    EXPECT_EQ(saved().totalVp, 76);
    EXPECT_THAT(takeAlerts(), ElementsAre("Transaction successful!"));
}

TEST_P(Purchase, PaymentThatTheStoreCannotRecordFails) {
    const FailingSaves full(*this, LocalStore::fileName);
    buy("SceneBuyCoins", "6");
    EXPECT_THAT(takeAlerts(), ElementsAre(HasSubstr("Transaction failed, type: storage")));
    // Another visit must not bring the payment back, since it was reported as failed.
    browse("SceneBuyCoins");
    EXPECT_EQ(settings().totalAmount, 2'000);
}

TEST_P(Purchase, UnknownProductCreditsNothingAndIsReportedOnce) {
    // Plants an unfinished payment for a product that is not on sale. The game reads the file when
    // it restarts.
    folder().write(LocalStore::fileName, R"({"paymentCount": 1, "unfinished": {"7-1": "com.quindle.pony"}})");
    restart();
    browse("SceneBuyCoins");
    // The second visit shows that the payment was finished after its one report.
    browse("SceneBuyCoins");
    EXPECT_THAT(takeAlerts(), ElementsAre("Unknown event"));
    EXPECT_EQ(saved().totalAmount, 2'000);
    EXPECT_TRUE(saved().showReview);
}

TEST_P(Purchase, DamagedStoreFileIsKeptAsideAndTheStoreStillSells) {
    folder().write(LocalStore::fileName, R"({"unfinished": )");
    restart();
    // The restart was needed to load the damaged file, and it dropped the script, so the answer is
    // set again.
    storeAnswers(Purchased);
    buy("SceneBuyCoins", "6");
    EXPECT_EQ(saved().totalAmount, 4'500);
    EXPECT_EQ(folder().read("store.json.damaged-1"), R"({"unfinished": )");
}

TEST_P(Purchase, PiggyKeepsWhatItSavedUnderTheBanner) {
    settings().totalPiggyCoins = 9'000;
    game().ads.showAdPiggySmall();
    tap("Spin");
    // Lets the banner's first second pass, in which it sells nothing.
    wait(1100ms);
    tap("1");
    EXPECT_TRUE(logged("select piggy 4.99: coin 9000 vp 75"));
    // The spin added 25 coins while the banner offered 9,000. The purchase takes out the 9,000
    // that were shown, so 25 remain.
    EXPECT_EQ(saved().totalPiggyCoins, 25);
}

TEST_P(Purchase, PiggyPaidTwiceCreditsTwiceAndEndsEmpty) {
    storeAnswers(Purchased, 1s);
    buy("SceneBuyAdPiggy", "1");
    tap("1");
    wait(1s);
    // Both payments were promised the 100 coins on show: 2,000 + 100 + 100. The bank stops at zero
    // and does not fall to -100.
    EXPECT_EQ(saved().totalAmount, 2'200);
    EXPECT_EQ(saved().totalPiggyCoins, 0);
}

/// On Google Play every selling page that opens has the store use up the finished purchases of its products.
class Consumption : public testing::Test, public Shopper {
protected:
    Consumption() : Shopper({.platformName = "Android"}) { storeAnswers(Purchased); }
};

TEST_F(Consumption, IsToldInANoticeAndNeitherRepeatsNorLosesACredit) {
    browse("SceneBuyCoins");
    tap("6");
    EXPECT_THAT(takeAlerts(), ElementsAre(success));
    ASSERT_EQ(saved().totalAmount, 4'500);

    browse("SceneBuyCoins");
    // Looks at the waiting alert itself, because takeAlerts gives back just the messages.
    const Alert* notice = game().alerts.front();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "Notice");
    EXPECT_EQ(notice->message, consumed);
    EXPECT_THAT(notice->buttons, ElementsAre("OK"));
    pressAlert(1);
    EXPECT_EQ(game().alerts.front(), nullptr);
    EXPECT_TRUE(logged("product identifier\tandroid.quindle.coins1.99"));
    EXPECT_EQ(overlay(), "SceneBuyCoins");
    EXPECT_EQ(saved().totalAmount, 4'500);

    // A used-up product can be bought again, and the new payment counts as a credit of its own.
    tap("6");
    EXPECT_THAT(takeAlerts(), ElementsAre(success));
    for (int run = 0; run < 2; ++run) {
        restart();
        browse("SceneBuyCoins");
        EXPECT_THAT(takeAlerts(), IsEmpty());
    }
    // 4,500 + 2,500. The two later runs added nothing.
    EXPECT_EQ(saved().totalAmount, 7'000);
    EXPECT_EQ(saved().totalVp, 51);
}

/// A store that says no to whatever a test chooses, and notes the call forms that it is given.
class MoodyStore : public InAppStore {
public:
    bool hasApple = true;
    bool active = true;
    bool allowed = true;
    std::vector<std::string> calls;

    [[nodiscard]] bool isAvailable(std::string_view) const override { return hasApple; }
    [[nodiscard]] bool isActive() const override { return active; }
    [[nodiscard]] bool canMakePurchases() const override { return allowed; }
    // The listener is dropped, so this store never delivers a payment and the tests see calls and
    // alerts alone.
    void init(std::string_view name, Listener) override { calls.push_back(fmt::format("init {}", name)); }
    void init(Listener) override { calls.emplace_back("init"); }
    // The brackets in the note tell the list form from the single-product form below.
    void purchase(const ProductList& list) override { calls.push_back("purchase [" + list.at(0) + "]"); }
    void purchase(const std::string& product) override { calls.push_back("purchase " + product); }
    void consumePurchase(const ProductList& list) override { calls.push_back("consume " + list.at(0)); }
    bool finishTransaction(const Transaction&) override { return true; }
};

class StoreChecks : public testing::Test, public Shopper {
protected:
    /// Opens a piggy page, lets the store change its mind, and presses the buy button.
    void pressBuy(
        bool isGoogleStore, const Callback& meanwhile = [] {}) {
        // Forgets the calls of earlier presses, so that a check sees just this one.
        store.calls.clear();
        StorePurchaseFlow flow(game(), store, isGoogleStore);
        Scope page(game().engine.scheduler);
        flow.open(page, PackageSet::Piggy, "Piggy");
        wait(1100ms);
        // Runs after the page has opened and its first second has passed, but before the button is
        // pressed.
        meanwhile();
        flow.buy(packageRow(game().bonus, PackageSet::Piggy, 1), "Piggy");
    }

    MoodyStore store;
};

TEST_F(StoreChecks, EachStoreIsCalledInItsOwnForm) {
    pressBuy(false);
    EXPECT_THAT(store.calls, ElementsAre("init apple", "purchase [com.quindle.piggy4.99]"));
    pressBuy(true);
    EXPECT_THAT(store.calls, ElementsAre("init", "consume android.quindle.piggy4.99",
                                         "purchase android.quindle.piggy4.99"));
    // Without the store there is neither a call nor an alert, not even the first init.
    store.hasApple = false;
    pressBuy(false);
    EXPECT_THAT(store.calls, IsEmpty());
    EXPECT_THAT(takeAlerts(), IsEmpty());
}

TEST_F(StoreChecks, EachRefusalHasItsOwnAlert) {
    store.allowed = false;
    pressBuy(false);
    EXPECT_THAT(store.calls, ElementsAre("init apple"));
    // The flags carry over from press to press, so purchases stay forbidden in all three. Here the
    // store goes inactive after the page has opened, and that is reported ahead of the ban.
    pressBuy(false, [this] { store.active = false; });
    // The store is still inactive when this page opens, so nothing goes on sale. Becoming active
    // before the press comes too late.
    pressBuy(false, [this] { store.active = true; });
    EXPECT_THAT(takeAlerts(), ElementsAre("Store purchases are not available, please try again later",
                                          "In-app purchases is not supported on this device.", unavailable));
}

} // namespace
} // namespace vellmoor
