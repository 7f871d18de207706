/*
 * Builds the lobby's bonus panel and handles its taps. The constructor creates the pictures once
 * and keeps plain pointers to those that change; updateBonusPanel then derives their visibility
 * from the saved bonus count and the time left, so the panel holds no bonus state of its own.
 * Collecting advances that count and restarts the clock, and the next update shows the result.
 * Taps that do not collect may lead to the shop.
 */
#include "lobby/menu/bonus_panel.hpp"

#include "core/overlay/game_overlay.hpp"
#include "core/utility_basic.hpp"
#include "lobby/menu/layout.hpp"

namespace vellmoor {
namespace {

namespace layout = menuLayout;

/// For so long after a collect, a stray second tap on the panel does not open the shop.
constexpr Seconds shopDelay = 30;

std::string art(const std::string& name) {
    return layout::bottomRowFolder + name + ".png";
}

} // namespace

// The touch callbacks capture this, so the panel must stay at one address and outlive the
// callbacks.
BonusPanel::BonusPanel(Game& game, Group& view) : game_(game) {
    const auto layer = [&](const std::string& name) {
        return &game.image.createImage(view, {.file = art(name), .location = layout::bonusPanel});
    };
    const auto onFrameTouch = [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) {
            onFrameReleased();
        }
    };
    wheel_ = &game.image.createImage(
        view, {.file = art("menuWheel"), .location = layout::menuWheel, .scale = game.design.evenScale()});
    game.image.newGeneralButton(view,
                                {"bonusBuyPage", unchanging(art("frame")), layout::bonusPanel, onFrameTouch});
    layer("base");
    specialCaption_ = layer("bonusTextSpecial");
    megaCaption_ = layer("bonusTextMega");
    collect_ = &game.image.newGeneralButton(
        view, {"bonus", withClick(layout::bottomRowFolder + "collectButton"), layout::collectButton,
               game.image.onRelease([this] { onCollectReleased(); })});
    for (int fill = 1; fill <= fillCount; ++fill) {
        fills_.push_back(layer(fmt::format("fill{}", fill)));
    }
    countdown_ = &game.image.createText(view, {.fontSize = 14,
                                               .color = GlobalVariable::RouletteGold,
                                               .location = layout::countdown,
                                               .maxWidth = layout::countdownWidth});
    // Sets captions, lamps and button from the record at once, without waiting for the first
    // frame.
    updateBonusPanel();
}

// Stores nothing between calls, so it can run on each frame and after any change to the count or
// start time.
void BonusPanel::updateBonusPanel() {
    const Seconds timeLeft = game_.bonus.calculateTimeLeftToBonus();
    const bool isDue = timeLeft <= 0;
    const bool isWheelDue = isDue && isMegaNext();
    countdown_->string = isDue ? "" : UtilityBasic::printTime(timeLeft);
    megaCaption_->isVisible = isMegaNext();
    specialCaption_->isVisible = !isMegaNext();
    collect_->isVisible = isDue;
    collect_->isEnabled = isDue;
    wheel_->isVisible = isWheelDue;
    for (int fill = 0; fill < fillCount; ++fill) {
        // A count of 2 lights the first two lamps. The count normally stops at
        // menuBonusMegaNumber, one short of fillCount, so the last lamp lights through isWheelDue,
        // when the wheel can be collected.
        fills_[fill]->isVisible = fill < game_.gameSettings.totalBonusCount || isWheelDue;
    }
}

bool BonusPanel::isMegaNext() const {
    return game_.gameSettings.totalBonusCount >= GlobalVariable::menuBonusMegaNumber;
}

void BonusPanel::onFrameReleased() {
    // The comparison is strict: exactly 30 seconds after the collect, the tap is still ignored.
    if (game_.clock.now() - game_.gameSettings.menuBonusStartTime > shopDelay) {
        openShop();
    }
}

void BonusPanel::onCollectReleased() {
    // Asks the clock again, because the button's state dates from the last update. With time still
    // left, the release opens the shop without the shopDelay check.
    if (game_.bonus.calculateTimeLeftToBonus() <= 0) {
        collectMenuBonus();
    } else {
        openShop();
    }
}

void BonusPanel::collectMenuBonus() {
    GameSettings& settings = game_.gameSettings;
    // Read before the count changes, since isMegaNext looks at that count. Asking again after the
    // reset would choose the wrong branch below.
    const bool isMega = isMegaNext();
    // Before the coins, which are saved as they are credited: the file must never hold one without the other.
    settings.totalBonusCount = isMega ? 0 : settings.totalBonusCount + 1;
    settings.menuBonusStartTime = game_.clock.now();

    game_.analytics.logBonus(isMega ? "MegaWheel" : "HourlyBonus");
    if (isMega) {
        game_.scenes.showOverlay("SceneMiniWheelMenuMega");
    } else {
        game_.chrome.updateScore(game_.bonus.calculateSpecialBonus());
        openMegaWinOverlay(game_.scenes);
    }
    // The mega branch credits no coins here, so this call explicitly saves its reset count and new
    // start time.
    game_.record.save();
}

void BonusPanel::openShop() {
    // A second tap must not open another buy page over the one already showing.
    if (!game_.chrome.isBuyPageOpen()) {
        game_.chrome.openBuyCoinsPage();
    }
}

} // namespace vellmoor
