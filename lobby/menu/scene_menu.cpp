/*
 * Puts the lobby together from its stage pages, ad slides, bottom buttons and bonus panel, and
 * ties them to the scene's life. The constructor creates the parts; willShow fills the stage page
 * and starts the per-frame refresh and the slide timer; willHide stops the page's lights and
 * download bars, silences audio and shows a spinner.
 */
#include "lobby/menu/scene_menu.hpp"

#include "lobby/menu/layout.hpp"

namespace vellmoor {
namespace {

namespace layout = menuLayout;

/// How often the review button takes the place of the free coins, while the rating prompt is on.
constexpr int reviewPercent = 50;

} // namespace

// Members are initialised in the order the class declares them, which is also the drawing order.
// The background and button groups take their places here while empty, so filling them in the body
// does not bring them to the front.
SceneMenu::SceneMenu(Game& owner, UtilityServer& server)
    : GameScene(owner), background_(view().add<Group>()), pages_(game, server, view()),
      menuAds_(game, view()), bottomButtons_(view().add<Group>()), bonusPanel_(game, view()),
      spinner_(game.image.createSpinner(view())) {
    game.console.print("1: createScene event");
    game.image.createImage(background_, {.file = layout::folder + "backgroundMenu.jpg"});
    createBottomButtons();
}

void SceneMenu::createBottomButtons() {
    const std::string& folder = layout::bottomRowFolder;
    const auto add = [&](const char* id, const ButtonFiles& files, DesignPoint place, Callback action) {
        game.image.newGeneralButton(bottomButtons_,
                                    {id, files, place, game.image.onRelease(std::move(action))});
    };
    add("VipStatus", unchanging(folder + "vipStatus.png"), layout::vipStatus, [this] {
        game.ads.showAdVip();
        game.analytics.logAdPageClick("Vip", "Menu");
    });
    // The draw happens only while the prompt is on, and once per scene object, so the chosen
    // button stays for as long as this scene exists.
    if (game.gameSettings.showReview && game.random(1, 100) <= reviewPercent) {
        add("Review", withClick(folder + "reviewButton"), layout::freeCoins, [this] {
            game.ads.showBonusReview();
            game.analytics.logAdPageClick("Review", "Menu");
        });
        // Created after the button at the same location, as a separate picture that the button's
        // press art does not replace.
        game.image.createImage(bottomButtons_,
                               {.file = folder + "reviewButtonBonus.png", .location = layout::freeCoins});
    } else {
        add("FreeCoins", withClick(folder + "freeCoinsButton"), layout::freeCoins, [this] {
            game.ads.createFreeCoinsInterstitial();
            game.analytics.logFreeCoins("Menu");
        });
    }
}

void SceneMenu::willShow() {
    game.console.print("2: will enter menu");
    pages_.buildStagePage();
    game.chrome.hideStageObject();
    game.chrome.showBonusObject();
    // Locks and the bonus countdown can change while the lobby is open, so both are read afresh on
    // each frame.
    onFrame([this] {
        pages_.updateStageBadges();
        bonusPanel_.updateBonusPanel();
    });
    every(MenuAds::slideTime, [this] { menuAds_.showNextMenuAd(); });
}

void SceneMenu::didShow() {
    game.console.print("2: did enter menu");
}

void SceneMenu::willHide() {
    game.console.print("3: will exit scene menu");
    // Stops the slots without clearing them, so their icons remain in view while the scene leaves.
    pages_.stop();
    game.engine.audio.stopAll();
    spinner_.isVisible = true;
    spinner_.start();
}

void SceneMenu::destroy() {
    game.console.print("4: destroyScene event");
}

} // namespace vellmoor
