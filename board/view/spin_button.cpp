/*
 * Lays four looks over one button and shows one of them at a time through setLook. Touches of the
 * button go to spinEvent, which uses the current look to tell a short press from a long one and
 * passes either to the owner's actions. The stop and auto-spin letterings listen for themselves,
 * so they still answer while the button is disabled. The idle glow runs beside all this and gives
 * way to a press.
 */
#include "board/view/spin_button.hpp"

#include "board/bonus/layout.hpp"
#include "board/view/board_sounds.hpp"
#include "core/chrome/bars.hpp"
#include "core/chrome/layout.hpp"

namespace vellmoor {
namespace {

constexpr const char* glowTag = "spinButtonLight";
/// A press must last longer than a second to turn auto spin on.
constexpr Millis autospinTime{1001};

// The action is not told the phase and runs for each one that arrives: a tap that brings Began and
// Ended runs it twice. What the owner passes in must bear such repeats.
TouchListener onAnyPhase(Callback action) {
    return [action = std::move(action)](const TouchEvent&) { action(); };
}

} // namespace

void SpinButton::Plate::setLit(bool isLit) const {
    color->alpha = isLit ? buttonLightMaxAlpha : 0;
    font->alpha = isLit ? 1 : 0;
}

void SpinButton::PressableLook::setPressed(bool isPressed) const {
    resting.setLit(!isPressed);
    pressed.setLit(isPressed);
}

SpinButton::SpinButton(const BoardContext& context, Group& parent, Actions actions)
    : context_(context), actions_(std::move(actions)) {
    // The handler keeps `this`, so a SpinButton must stay at its address for as long as the button
    // can be touched.
    button_ = &context.game.image.newGeneralButton(
        parent, {.name = "Spin",
                 .file = withClick("assets/interface/spinButton"),
                 .location = chromeLayout::spin,
                 .event = [this](const TouchEvent& event) { spinEvent(event); }});
    spin_ = createPressable(addLook(parent, Look::Spin), "spinColorBlue", "spinFont");
    autoSpin_ = createPressable(addLook(parent, Look::AutoSpin), "spinColorPurple", "spinFontAutoSpin");
    createFreeSpinLook(addLook(parent, Look::FreeSpin));
    const Plate stop = createPlate(addLook(parent, Look::Stop), "spinColorRed", "spinFontStop");

    // Neither holds on to a touch, so each hears nothing once its look has gone.
    autoSpin_.resting.font->onTouch(onAnyPhase(actions_.onAutoSpinTouch), TouchMode::PassOn);
    stop.font->onTouch(onAnyPhase(actions_.onStopPressed), TouchMode::PassOn);
    // Only now are all four groups in the map, so this hides every look but Spin.
    setLook(Look::Spin);
}

void SpinButton::setLook(Look look) {
    look_ = look;
    for (const auto& [each, group] : looks_) {
        group->isVisible = each == look;
    }
}

// Needs a board with free games; on any other the text was never created and the pointer is null.
void SpinButton::setFreeSpinCount(int left, int total) {
    freeSpinLeft_->string = fmt::format("{}/{}", left, total);
}

void SpinButton::glowSpinButton() {
    stopGlow();
    // A cancelled pulse or a press may have left the light at another alpha; this gives each new
    // pulse the same start.
    spin_.setPressed(false);
    pulse();
}

void SpinButton::stopGlow() {
    context_.scope.cancelTag(glowTag);
}

void SpinButton::enableBoardButtons() {
    setEnabled(true);
    context_.game.chrome.enableAllButton();
}

void SpinButton::disableBoardButtons() {
    setEnabled(false);
    context_.game.chrome.disableAllButton();
}

Group& SpinButton::addLook(Group& parent, Look look) {
    return *(looks_[look] = &parent.add<Group>());
}

SpinButton::Plate SpinButton::createPlate(Group& group, const std::string& color,
                                          const std::string& font) const {
    return {&context_.createLayer(group, {interfaceArt(color), chromeLayout::spin}),
            &context_.createLayer(group, {interfaceArt(font), chromeLayout::spin})};
}

SpinButton::PressableLook SpinButton::createPressable(Group& group, const std::string& color,
                                                      const std::string& font) const {
    // The held plate takes the same art names with Click added, so `spinFont` becomes
    // `spinFontClick`. Both plates stay in the group and only their alpha changes.
    const PressableLook look{createPlate(group, color, font),
                             createPlate(group, color + "Click", font + "Click")};
    look.setPressed(false);
    return look;
}

void SpinButton::createFreeSpinLook(Group& group) {
    if (!context_.board.freeGames) {
        return;
    }
    // This look does not react to a press, so it is lit once and left alone.
    createPlate(group, "spinColorYellow", "spinFontFreeSpin").setLit(true);
    const UtilityImage& kit = context_.game.image;
    kit.createImageMulti(
        group, {"assets/bonus/freespin/stageBackground.png", "assets/bonus/freespin/stageText.png"});
    freeSpinLeft_ = &kit.createText(
        group,
        {.fontSize = 13, .color = GlobalVariable::RouletteGold, .location = bonusLayout::freeSpinLeft});
}

void SpinButton::spinEvent(const TouchEvent& event) {
    const Game& game = context_.game;
    const bool isPressed = event.phase == TouchPhase::Began;
    // Read before any action runs, because an action may change the look; the whole event is
    // judged by the look it found.
    const bool isManual = look_ == Look::Spin;
    spin_.setPressed(isPressed);
    autoSpin_.setPressed(isPressed);
    if (isPressed) {
        game.console.print("{} pressed", event.target.id);
        stopGlow();
        if (isManual) {
            longPress_ = context_.scope.after(autospinTime, actions_.onLongPress);
        }
        game.sounds.playIfIdle(boardSounds::spinButtonSound, boardSounds::popupChannel);
    } else if (event.phase != TouchPhase::Moved && isManual) {
        // Any phase but Began and Moved stops the timer, so a finger that slides a little can
        // still reach the long press.
        longPress_.cancel();
        game.console.print("press start time reset");
    }
    if (event.phase == TouchPhase::Ended) {
        game.console.print("{} released ", event.target.id);
        // If the owner changed the look when the long press fired, the release of that same touch
        // no longer counts as a short press.
        if (isManual) {
            actions_.onRelease();
        }
    }
}

void SpinButton::pulse() {
    // Passes itself on as the follow-up, so the glow repeats until stopGlow cancels the tag.
    pulseButtonLight(context_.scope, *spin_.resting.color, glowTag, [this] { pulse(); });
}

} // namespace vellmoor
