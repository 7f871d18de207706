/*
 * Settles a menu wheel's prize and plays the show around it. The constructor takes the opener's
 * prize or draws and credits one, then builds the scenery and a wheel aimed at the prize's
 * segment. Once the wheel halts, a delay leads to the panel, where the parts, the total and the
 * Collect button appear in turn. Nothing after the constructor changes `prize_`.
 */
#include "lobby/wheels/scene_menu_wheel.hpp"

#include "board/bonus/amount_text.hpp"
#include "board/bonus/reveal.hpp"
#include "core/utility_basic.hpp"
#include "lobby/wheels/layout.hpp"

namespace vellmoor {
namespace {

namespace layout = menuWheelLayout;

constexpr const char* panelFolder = "assets/wheelEffect/";
constexpr Millis revealDelay{1505}; ///< from the moment the wheel stands still
constexpr Millis beat{400};
// Seven beats make 2800 ms, one beat past the last frame change in `revealPrize`.
constexpr Millis totalTime = 7 * beat;
constexpr Millis collectTime = totalTime + 1000ms;

std::string amountString(Coins amount) {
    return UtilityBasic::PrintNumber2(static_cast<double>(amount));
}

} // namespace

// `prize_` is set after the base, whose `game` the draw uses, and before the body, which needs the
// segment. `drawAndCredit` runs only when the opener passed no prize, so a prize that came with
// `params` is not credited again.
SceneMenuWheel::SceneMenuWheel(Game& owner, const MenuWheelDescription& description,
                               const OverlayParams& params)
    : WheelOverlay(owner, description.wheel),
      prize_(params.menuWheelPrize ? *params.menuWheelPrize : drawAndCredit(description)) {
    createScenery(description);
    createWheel(prize_.segment);
}

// Runs while `prize_` is still being initialised, so it must return the prize and not touch the
// member.
MenuWheelPrize SceneMenuWheel::drawAndCredit(const MenuWheelDescription& description) {
    const MenuWheelPrize prize = drawMenuWheelPrize(description, game.bonus, game.random, game.console);
    game.chrome.addScore(prize.total());
    return prize;
}

void SceneMenuWheel::createScenery(const MenuWheelDescription& description) {
    const std::string stem = description.folder + "effect/background";
    game.image.createImageMulti(view(), {stem + "3.png", stem + "4.png"}, {.location = layout::decorations});
    game.image.createImageMulti(
        view(), {stem + "2.png", stem + "5.png", description.badgeImage(game.bonus.getVipLevelIndex())},
        {.location = layout::table});
}

void SceneMenuWheel::wheelStopped() {
    after(revealDelay, [this] {
        showWinEffect();
        revealPrize();
    });
}

void SceneMenuWheel::revealPrize() {
    const auto layer = [this](const std::string& name) {
        return &game.image.createImage(view(),
                                       {.file = panelFolder + name + ".png", .location = layout::panel});
    };
    layer("winBackground");
    Image* winFrame = layer("winFrame");
    layer("winText");
    layer("winTotalBackground");
    Image* winTotalFrame = layer("winTotalFrame");
    layer("winTotalText");

    AmountText total(game.image, view(), layout::total, AmountText::Edge::Outline);
    total.show(amountString(prize_.total()));
    total.group().alpha = 0;

    // The segment's value shows at 400 ms. `winFrame` dims at 800 and comes back at 1200 with the
    // level bonus, then dims at 1600 and comes back at 2000 with the VIP bonus.
    playReveal(*this, {{1 * beat, &createPart(layout::segmentValue, prize_.segmentValue)},
                       {2 * beat, winFrame, 0.3},
                       {3 * beat, &createPart(layout::levelBonus, prize_.levelBonus)},
                       {3 * beat, winFrame},
                       {4 * beat, winFrame, 0.3},
                       {5 * beat, &createPart(layout::vipBonus, prize_.vipBonus)},
                       {5 * beat, winFrame},
                       {6 * beat, winTotalFrame, 0.3},
                       {totalTime, &total.group(), 1, 0ms},
                       {collectTime, &createCollectButton(), 1, 0ms}});
    after(totalTime, [this, winTotalFrame] { blinkLight(*this, *winTotalFrame); });
}

Text& SceneMenuWheel::createPart(const Label& label, Coins amount) {
    Text& text = game.image.createLabel(view(), label, amountString(amount));
    text.alpha = 0;
    return text;
}

// The coins are already in the score, so a press only shows the credit, and skips even that when
// `isCountedUp` is set. The button starts at alpha 0, which `isShown` treats as hidden.
Button& SceneMenuWheel::createCollectButton() {
    const auto collectWheelPrize = [this] {
        if (!prize_.isCountedUp) {
            game.chrome.showCredit(prize_.total());
        }
        openMegaWinOverlay(game.scenes);
    };
    return game.image.newGeneralButton(view(),
                                       {.file = withClick(std::string(panelFolder) + "winCollectButton"),
                                        .location = layout::panel,
                                        .event = game.image.onRelease(collectWheelPrize),
                                        .alpha = 0});
}

void SceneMenuWheel::willHide() {
    releaseChannel();
    WheelOverlay::willHide();
}

} // namespace vellmoor
