/*
 * Walks through the buttons of the options page and checks what each leaves behind in the saved
 * settings, in the log of opened addresses or on the screen. The fixture opens the page before
 * each test, so a test that restarts the game has to open it again.
 */
#include "platform/services/links.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OptionsPage : public testing::Test, public GameFixture {
protected:
    OptionsPage() { tap("Option"); }

    // GameFixture is a base class and so is built first, which lets this initialiser call game().
    const BuildSettings build = game().buildSettings;
};

TEST_F(OptionsPage, SoundSwitchIsKeptAcrossARestart) {
    tap("SoundOn");
    EXPECT_FALSE(saved().soundOn);
    restart();
    tap("Option");
    // The sound button is named after the present state, so tapping SoundOn turned the sound off.
    // The list must match in full and in order.
    EXPECT_THAT(buttons(),
                ElementsAre("Back", "BuyMore", "Rate", "MailFriend", "MailUs", "Terms", "SoundOff"));
    tap("SoundOff");
    EXPECT_TRUE(saved().soundOn);
    EXPECT_THAT(buttons(), Contains("SoundOn"));
}

TEST_F(OptionsPage, RatingEndsThePromptAndPaysNothing) {
    tap("Rate");
    EXPECT_THAT(log(), Contains("Opened " + build.rateURL));
    EXPECT_FALSE(saved().showReview);
    EXPECT_EQ(saved().totalAmount, 2'000);
}

TEST_F(OptionsPage, MailsCarryTheirSubjectAndAnEncodedBody) {
    const std::string mail = "Opened mailto:" + build.supportMailbox + "?subject=";
    tap("MailFriend");
    EXPECT_THAT(log(), Contains(mail + "Join%20Me%20and%20Play%20Vellmoor%20Now!&body=" +
                                percentEncode(build.rateURL)));
    tap("MailUs");
    // Contains compares whole entries, so this mail must end right after "body=".
    EXPECT_THAT(log(), Contains(mail + "Please%20Add%20Me%20To%20The%20Mailing%20List&body="));
}

TEST_F(OptionsPage, TermsAlertOpensTheChosenPage) {
    const auto choose = [this](int button) {
        tap("Terms");
        // Empties the log, so that the result holds only what the chosen button wrote.
        takeLog();
        pressAlert(button);
        return takeLog();
    };
    EXPECT_THAT(choose(1), ElementsAre("Opened " + build.termsURL));
    EXPECT_THAT(choose(2), ElementsAre("Opened " + build.privacyURL));
    // The third button may log something, but it must not open a page.
    EXPECT_THAT(choose(3), Not(Contains(HasSubstr("Opened"))));
    EXPECT_EQ(overlay(), "SceneOption");
}

TEST_F(OptionsPage, ShopTakesItsPlaceAndClosesOntoTheBoard) {
    tap("BuyMore");
    EXPECT_EQ(overlay(), "SceneBuyCoins");
    EXPECT_TRUE(logged("clickAdPage_Buy_FromOptionPage"));
    wait(200ms);
    tap("Back");
    // The options page does not come back, since the shop replaced it and was not laid on top.
    EXPECT_EQ(overlay(), "");
    EXPECT_THAT(buttons(), Contains("Option"));
}

} // namespace
} // namespace vellmoor
