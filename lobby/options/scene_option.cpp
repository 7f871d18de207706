/*
 * Builds a column of buttons over a veil and gives each its action: opening the shop, opening a
 * link, showing the terms or switching the sound. The sound switch is two buttons on the same
 * spot, of which one is visible at a time. Both take their state from gameSettings.soundOn, so
 * setSoundOn writes that, saves the record and then has showSoundSwitch refresh the pair.
 */
#include "lobby/options/scene_option.hpp"

#include "platform/services/alerts.hpp"
#include "platform/services/links.hpp"

namespace vellmoor {
namespace {

// Everything lies between the chrome's bars, which stay visible.
constexpr double columnTop = -113;
// Place 0 stands at -113 and place 5, the last one used, at -113 + 5 * 39 = 82.
constexpr double columnPitch = 39;
constexpr DesignPoint closeLocation{292, -114};
constexpr double veilAlpha = 0.6;

ButtonFiles art(std::string_view name) {
    return withClick(fmt::format("assets/graphics/{}", name));
}

} // namespace

SceneOption::SceneOption(Game& owner) : GameOverlay(owner, ChromeTreatment::DisableButtons) {
    game.console.print("1: createScene event");
    game.image.createVeil(view(), veilAlpha);
    game.image.newGeneralButton(view(), {.name = "Back",
                                         .file = art("close"),
                                         .location = closeLocation,
                                         .event = game.image.onRelease([this] { hide(); }),
                                         .scale = game.design.evenScale()});
    addButton("BuyMore", unchanging(art("optionBuyMoreCredit").normal), 1, [this] { buyMore(); });
    addButton("Rate", art("optionRate"), 2, [this] { rate(); });
    addButton("MailFriend", art("optionInviteFriend"), 3,
              [this] { mail("Join%20Me%20and%20Play%20Vellmoor%20Now!", game.buildSettings.rateURL); });
    addButton("MailUs", art("optionCustomerSupport"), 4,
              [this] { mail("Please%20Add%20Me%20To%20The%20Mailing%20List", ""); });
    addButton("Terms", art("optionTerms"), 5, [this] { showTerms(); });
    // Each of the two buttons shows the present state, and its action sets the opposite one: a tap
    // on SoundOn turns the sound off.
    soundOn_ = &addButton("SoundOn", art("optionSoundOn"), 0, [this] { setSoundOn(false); });
    soundOff_ = &addButton("SoundOff", art("optionSoundOff"), 0, [this] { setSoundOn(true); });
    // This dereferences both pointers, so it must follow the creation of both buttons. Without it
    // the two would lie on top of each other at place 0 until the first tap.
    showSoundSwitch();
}

void SceneOption::destroy() {
    game.console.print("4: destroyScene sceneBoard event");
}

// The buttons of the column share x = 0 and differ in height by their place. The returned
// reference lets the constructor keep hold of the two sound buttons; the other calls drop it.
Button& SceneOption::addButton(std::string id, ButtonFiles files, int place, Callback action) {
    return game.image.newGeneralButton(view(), {.name = std::move(id),
                                                .file = std::move(files),
                                                .location = {0, columnTop + place * columnPitch},
                                                .event = game.image.onRelease(std::move(action)),
                                                .scale = game.design.evenScale()});
}

void SceneOption::setSoundOn(bool isOn) {
    game.gameSettings.soundOn = isOn;
    game.record.save();
    showSoundSwitch();
}

void SceneOption::showSoundSwitch() {
    soundOn_->isVisible = game.gameSettings.soundOn;
    soundOff_->isVisible = !game.gameSettings.soundOn;
}

void SceneOption::buyMore() {
    game.scenes.showOverlay("SceneBuyCoins", {.effect = SceneEffect::ZoomOutIn});
    game.analytics.logAdPageClick("Buy", "OptionPage");
}

void SceneOption::rate() {
    // The flag is cleared and saved before the link opens, so it is already stored when the player
    // leaves the game.
    game.gameSettings.showReview = false;
    game.record.save();
    game.links.openUrl(game.buildSettings.rateURL);
}

// Only the body is encoded here. The subject must arrive encoded, since a second pass would turn
// its %20 into %2520. The body may be a link, whose own characters such as & would otherwise be
// read as part of the mailto query.
void SceneOption::mail(std::string_view encodedSubject, std::string_view body) const {
    game.links.openUrl(fmt::format("mailto:{}?subject={}&body={}", game.buildSettings.supportMailbox,
                                   encodedSubject, percentEncode(body)));
}

void SceneOption::showTerms() const {
    game.alerts.show({.title = "Terms Of Service",
                      .message =
                          "By playing this game, you acknowledge and agree that you have read, "
                          "understand and agree to be bounded by our Terms of Service and Privacy Policy.",
                      .buttons = {"Terms Of Service", "Privacy Policy", "Close"},
                      // The alert may outlive the page.
                      .onComplete = [&links = game.links, &settings = game.buildSettings](int button) {
                          // The buttons count from 1 in the order they are listed, so 3, which is
                          // Close, and any other value open nothing.
                          if (button == 1) {
                              links.openUrl(settings.termsURL);
                          } else if (button == 2) {
                              links.openUrl(settings.privacyURL);
                          }
                      }});
}

} // namespace vellmoor
