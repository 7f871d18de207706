/*
 * Connects the chrome's buttons to the rest of the game. The constructor looks each button up by
 * id and gives it a touch handler, and from then on the handlers call into scenes, ads, analytics,
 * sounds and settings through the one game reference. Bet changes, whether from a button or from
 * the per-frame minimum check, pass through setBet(), which keeps the setting, the tournament and
 * the saved record in step.
 */
#include "core/chrome/chrome_controls.hpp"

#include "core/game.hpp"
#include "core/overlay/overlay_params.hpp"
#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

constexpr const char* plusBetSound = "assets/sound/plusBetSound.mp3";
constexpr const char* minusBetSound = "assets/sound/minusBetSound.mp3";
constexpr const char* maxBetSound = "assets/sound/maxBetSound.mp3";
constexpr const char* buttonSound = "assets/sound/buttonSound.mp3";

} // namespace

// The buttons must already exist in the chrome when this runs. The handlers capture this object,
// so it has to stay in place for as long as the buttons can be touched.
ChromeControls::ChromeControls(Game& game) : game_(game) {
    wirePageButtons();
    wireBetButtons();
    wireBuyBottom();
}

void ChromeControls::wirePageButtons() {
    const auto openPiggy = [this] {
        game_.scenes.showOverlay("SceneBuyAdPiggy");
        game_.analytics.logAdPageClick("Piggy", "InterfaceTop");
    };
    const auto openSale = [this] {
        game_.ads.showAdSale();
        game_.analytics.logAdPageClick("Sale", "InterfaceTop");
    };
    const auto offerFreeCoins = [this] {
        game_.ads.createFreeCoinsInterstitial();
        game_.analytics.logFreeCoins("Stage");
    };
    const auto openPaytable = [this] {
        // The button can be pressed while no stage exists; then there is no board name to show and
        // nothing happens.
        if (const Stage* stage = game_.stage.get()) {
            game_.scenes.showOverlay("ScenePaytable",
                                     {.params = OverlayParams{.sceneName = stage->boardName()}});
        }
    };
    const auto openLobby = [this] {
        // Leaves only from an idle stage, so a press in the middle of a spin is ignored.
        if (const Stage* stage = game_.stage.get(); stage != nullptr && stage->isIdle()) {
            game_.scenes.gotoScene("SceneMenu", {SceneEffect::Fade, 100ms});
        }
    };
    onRelease(
        "BuyTopLarge", [this] { openShop("InterfaceTop"); }, maxBetSound);
    onRelease("Option", [this] { game_.scenes.showOverlay("SceneOption"); });
    onRelease("Piggy", openPiggy);
    onRelease("Vip", openSale);
    onRelease("FreeCoins", offerFreeCoins);
    onRelease("PayTable", openPaytable, buttonSound);
    onRelease("Menu", openLobby, buttonSound);
}

void ChromeControls::wireBetButtons() {
    // Takes the step first and limits it afterwards, so the bet can land between steps: if the
    // next step is 500 and the maximum 400, the bet becomes 400. Lowering works the same way
    // against the minimum.
    const auto raise = [this] {
        setBet(std::min(UtilityBasic::increaseLineMultiplier(game_.gameSettings.totalBet),
                        game_.bonus.calculateMaxBet()));
    };
    const auto lower = [this] {
        setBet(std::max(UtilityBasic::decreaseLineMultiplier(game_.gameSettings.totalBet),
                        game_.bonus.calculateMinBet()));
    };
    const auto raiseToTop = [this] {
        // The top is the smaller of what the balance allows and the game's own maximum. A bet
        // already at or above it is left alone, so this button never lowers a bet.
        const Coins top = std::min(UtilityBasic::calculateMaxBet(game_.gameSettings.totalAmount),
                                   game_.bonus.calculateMaxBet());
        if (game_.gameSettings.totalBet < top) {
            setBet(top);
        }
    };
    onBetRelease("PlusBet", raise, plusBetSound);
    onBetRelease("MinusBet", lower, minusBetSound);
    onBetRelease("MaxBet", raiseToTop, maxBetSound);
}

void ChromeControls::wireBuyBottom() {
    const TouchListener act =
        game_.image.onRelease([this] { openShop("InterfaceBottom"); }, [this] { click(maxBetSound); });
    game_.chrome.button("BuyBottom").onTouch([this, act](const TouchEvent& event) {
        // Began shows the pressed look, and any other phase that gets here restores the resting
        // one. Moved is skipped because it would count as not pressed and drop the look while the
        // finger is still down.
        if (event.phase != TouchPhase::Moved) {
            game_.chrome.stageBar().setBuyBottomPressed(event.phase == TouchPhase::Began);
        }
        // The ordinary release handling still sees every event, Moved included, after the look has
        // been updated.
        act(event);
    });
}

void ChromeControls::onRelease(const std::string& id, Callback action, const char* pressSound) {
    game_.chrome.button(id).onTouch(
        game_.image.onRelease(std::move(action), [this, pressSound] { click(pressSound); }));
}

// The bet buttons log their press only.
void ChromeControls::onBetRelease(const std::string& id, Callback action, const char* pressSound) {
    // Reads the phases itself instead of going through the image kit's release handler: the sound
    // and the log line come on Began, the bet changes on Ended, and other phases do nothing.
    game_.chrome.button(id).onTouch([this, action = std::move(action), pressSound](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            game_.console.print("{} pressed", event.target.id);
            click(pressSound);
        } else if (event.phase == TouchPhase::Ended) {
            action();
        }
    });
}

void ChromeControls::click(const char* sound) const {
    // Buttons registered without a sound pass null and stay silent.
    if (sound != nullptr) {
        game_.sounds.play(sound, GlobalVariable::soundChannel);
    }
}

// The source tells the top and bottom Buy buttons apart in the analytics.
void ChromeControls::openShop(std::string_view source) {
    game_.chrome.openBuyCoinsPage();
    game_.analytics.logAdPageClick("Buy", source);
}

// The new bet is stored before the record is saved, so the save includes it.
void ChromeControls::setBet(Coins bet) {
    game_.gameSettings.totalBet = bet;
    game_.tournament.checkTournament(bet);
    game_.record.save();
}

void ChromeControls::keepBetAboveMinimum() {
    // Acts only when the bet is below the minimum, which keeps the per-frame call from saving each
    // time. With a minimum of 100, a bet of 50 is raised and saved once; on the next frame 100 <
    // 100 is false.
    if (const Coins floor = game_.bonus.calculateMinBet(); game_.gameSettings.totalBet < floor) {
        setBet(floor);
    }
}

} // namespace vellmoor
