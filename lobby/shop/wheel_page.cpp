/*
 * Builds the page that sells a wheel spin and animates its pitch. The package is chosen once, by
 * whether the page was opened from the bonus, and then the scenery, the wheel's layers, the pitch
 * and the back button are added in that order, later ones on top. A touch on the background buys
 * the package, while the pitch fades in step by step and ends in an arrow that keeps bobbing.
 */
#include "lobby/shop/wheel_page.hpp"

#include "lobby/wheels/layout.hpp"
#include "lobby/wheels/menu_wheels.hpp"

namespace vellmoor {
namespace {

namespace layout = shopLayout::wheelOffer;

/// The bottom banner, the sale tag and the arrow appear this far apart.
constexpr Millis entranceStep{500};
constexpr Millis fadeTime{50};

constexpr Point bobOffset{10, -7}; ///< content points
constexpr Millis bobTime{400};
// 2.3 times 400 ms is 920 ms: the way out and back takes 800, which leaves a rest of 120 before
// the next bob.
constexpr Millis bobCycle = 2.3 * bobTime;

constexpr double faint = 0.7;

} // namespace

SceneBuyAdWheel::SceneBuyAdWheel(Game& owner, StorePurchaseFlow& flow, const OverlayParams& params)
    : SellingPage(owner, flow, sellingPages::wheel) {
    const PackageRow package = row(params.isFromBonus ? bonusWheelIndex : 1);
    game.console.print("vpAmount {}", package.vipPoints);
    addScenery(package);
    for (const char* layer : {"wheel", "wheelFrame", "wheelFrameGlow", "wheelFrameCover", "wheelMarkBase",
                              "wheelMark", "spinBase", "spinCover"}) {
        addImage(layer, {.scale = game.design.evenScale(wheelPixelsPerUnit)});
    }
    addPitch(package);
    addBackButton(unchanging(file("ad/cancel")), layout::close);
}

void SceneBuyAdWheel::addScenery(const PackageRow& package) {
    const MenuWheelDescription& wheel = menuPayWheel();
    Image& background = game.image.createImage(view(), {.file = wheel.wheel.backgroundImage});
    UtilityImage::fitWidth(background, GlobalVariable::boardBackgroundWidth, game.design.fullScale());
    // The purchase waits until the finger lifts. The package is captured by value, since touches
    // arrive long after the constructor's local is gone.
    background.onTouch([this, package](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            game.console.print("pressed");
        } else if (event.phase == TouchPhase::Ended) {
            game.console.print("released");
            buy(package);
        }
    });
    addImage("effect/background3", {.location = menuWheelLayout::decorations, .alpha = faint});
    addImage("effect/background4", {.location = menuWheelLayout::decorations});
    for (const char* layer : {"effect/background2", "effect/background5"}) {
        addImage(layer, {.location = menuWheelLayout::table, .alpha = faint});
    }
    game.image.createImage(view(), {.file = wheel.badgeImage(game.bonus.getVipLevelIndex()),
                                    .location = menuWheelLayout::table});
}

void SceneBuyAdWheel::addPitch(const PackageRow& package) {
    Image& arrow = addImage("ad/arrow", {.location = layout::arrow});
    // The package's index is part of the picture's name, here and in the bottom text, so each
    // index on sale needs both pictures.
    addImage(fmt::format("spinPrice{}", package.index), {.scale = game.design.evenScale(wheelPixelsPerUnit)});

    auto& bottomGroup = view().add<Group>();
    addImage(bottomGroup, "ad/bottomBackground");
    addImage(bottomGroup, fmt::format("ad/bottomText{}", package.index));

    auto& saleGroup = view().add<Group>();
    addImage(saleGroup, "ad/saleTop");
    addImage(saleGroup, "ad/saleBottom");
    Text& worth = addText(layout::worth, priceText(package.worth));
    worth.rotation = layout::worthAngle;
    // Moved into the group so that the text fades in together with the sale tag.
    saleGroup.insert(worth);

    // The delay grows before each use, so the parts start to fade at 500, 1000 and 1500 ms. It
    // ends at 1500, and the bobbing begins along with the arrow's own fade.
    Millis delay{};
    for (DisplayObject* part : std::to_array<DisplayObject*>({&bottomGroup, &saleGroup, &arrow})) {
        delay += entranceStep;
        part->alpha = 0;
        transition(*part, {.delay = delay, .time = fadeTime, .alpha = 1});
    }
    after(delay, [this, &arrow] { bob(arrow); });
}

// Starts three transitions at once: out, back after 400 ms, and one that moves nothing and only
// calls bob again at the end of the cycle. Both targets are worked out from the arrow's position
// at the call, so it must be at rest by then, or it would drift.
void SceneBuyAdWheel::bob(Image& arrow) {
    transition(arrow, {.time = bobTime, .x = arrow.x + bobOffset.x, .y = arrow.y + bobOffset.y});
    transition(arrow, {.delay = bobTime, .time = bobTime, .x = arrow.x, .y = arrow.y});
    transition(arrow, {.time = bobCycle, .onComplete = [this, &arrow] { bob(arrow); }});
}

} // namespace vellmoor
