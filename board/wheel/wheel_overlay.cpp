/*
 * Runs the wheel through three phases: waiting, turning and won. createWheel builds the disc and
 * its layers, didShow starts the waiting sound and listens for a touch, and the touch starts
 * doSpin on every frame. When the spin state comes to rest, wheelStopped hands over to the
 * subclass, which calls showWinEffect for the last phase. Each phase sets the layers' opacities
 * from the description.
 */
#include "board/wheel/wheel_overlay.hpp"
#include "board/description/board_art.hpp"

namespace vellmoor {
namespace {

constexpr const char* startSound = "assets/sound/wheelStartSound.mp3";
constexpr const char* spinSound = "assets/sound/wheelSpinSound.mp3";
constexpr const char* endSound = "assets/sound/wheelEndSound.mp3";
constexpr double tickVolume = 0.4;
constexpr const char* glowTag = "glow";

} // namespace

WheelOverlay::WheelOverlay(Game& owner, const WheelDescription& description)
    : GameOverlay(owner, ChromeTreatment::HideBars), description_(description) {
    game.console.print("1: create {} event", description.logName);
    createPicture(description.backgroundImage, GlobalVariable::boardBackgroundWidth, game.design.fullScale());
}

Image& WheelOverlay::createPicture(const std::string& file, double width, Scale unit) {
    Image& image = game.image.createImage(view(), {.file = file, .directory = isStageArt(file)});
    UtilityImage::fitWidth(image, width, unit);
    return image;
}

void WheelOverlay::createWheel(int segment) {
    // A higher segment brakes later: segment 1 runs 12 frames before its braking begins, segment 3
    // runs 12 + 2 * 2 = 16.
    spin_ = WheelSpinState(segment);
    const auto createPart = [this](const std::string& file) {
        // The canvas is square, so the board's height serves as the width.
        return &createPicture(file, GlobalVariable::boardBackgroundHeight, game.design.evenScale(1));
    };
    wheel_ = createPart(description_.wheelImage);
    for (const WheelLayer& layer : description_.layers) {
        // The order must match the description's, since enterPhase and startPulses pair the two
        // lists by index.
        layers_.emplace_back(createPart(layer.file))->alpha = layer.waiting;
    }
    startPulses(WheelPulse::Waiting);
}

void WheelOverlay::willShow() {
    // Read first, so that it tells the state before the base class's willShow has run.
    const bool disablesButtons = game.chrome.isButtonEnabled();
    GameOverlay::willShow();
    if (disablesButtons && description_.logsButtons) {
        game.console.print("should enable button");
    }
}

void WheelOverlay::didShow() {
    GameOverlay::didShow();
    game.sounds.play(startSound, wheelChannel, Audio::loopForever);
    wheel_->onTouch([this](const TouchEvent& event) { onWheelTouch(event); });
}

void WheelOverlay::destroy() {
    game.console.print("4: destroyScene {} event", description_.logName);
}

void WheelOverlay::onWheelTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) {
        return;
    }
    game.console.print("Button released.");
    stopSound();
    // This must come before startPulses: it cancels everything under the glow tag, new pulses
    // included.
    enterPhase(&WheelLayer::turning);
    startPulses(WheelPulse::Turning);
    spinListener_ = onFrame([this] { doSpin(); });
    // With the handler emptied, a second touch cannot start another run.
    wheel_->onTouch({});
}

void WheelOverlay::doSpin() {
    // The last advance brings the speed to 0 and still sets the angle; the stop is noticed here
    // one frame later.
    if (!spin_.isTurning()) {
        spinListener_.cancel();
        wheelStopped();
        return;
    }
    const bool ticks = spin_.advance();
    wheel_->rotation = spin_.angle();
    stopSound();
    if (ticks && game.gameSettings.soundOn) {
        // The lowered volume stays on the channel after the tick, so showWinEffect and
        // releaseChannel set it back to 1.
        game.engine.audio.setVolume(wheelChannel, tickVolume);
        game.sounds.play(spinSound, wheelChannel);
    }
}

void WheelOverlay::showWinEffect() {
    enterPhase(&WheelLayer::won);
    game.engine.audio.setVolume(wheelChannel, 1);
    game.sounds.play(endSound, wheelChannel);
}

void WheelOverlay::releaseChannel() const {
    stopSound();
    game.engine.audio.setVolume(wheelChannel, 1);
}

void WheelOverlay::stopSound() const {
    if (game.engine.audio.isPlaying(wheelChannel)) {
        game.sounds.stop(wheelChannel);
    }
}

void WheelOverlay::enterPhase(std::optional<double> WheelLayer::*alpha) {
    // A pulse still running would write over the opacities set below.
    cancelTag(glowTag);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // A layer without a value for this phase keeps the opacity it has now, even one that a
        // pulse left midway.
        layers_[i]->alpha = (description_.layers[i].*alpha).value_or(layers_[i]->alpha);
    }
}

void WheelOverlay::startPulses(WheelPulse pulse) {
    const auto glow = pulse == WheelPulse::Waiting ? &WheelOverlay::glowSpin : &WheelOverlay::glowWheel;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (description_.layers[i].pulse == pulse) {
            (this->*glow)(*layers_[i]);
        }
    }
}

void WheelOverlay::glowSpin(Image& glow) {
    const auto again = [this, &glow] { glowSpin(glow); };
    // One round takes 500 ms: 250 of rest, 125 down to 0.3 and 125 back to 1. Then the second
    // transition starts the next round.
    transition(glow, {.delay = 250ms, .time = 125ms, .alpha = 0.3, .tag = glowTag});
    transition(glow, {.delay = 375ms, .time = 125ms, .alpha = 1, .tag = glowTag, .onComplete = again});
}

void WheelOverlay::glowWheel(Image& glow) {
    const auto again = [this, &glow] { glowWheel(glow); };
    // The layer may come from any waiting opacity, even 0, so the first dip is given a full light
    // to start from.
    glow.alpha = 1;
    transition(glow, {.time = 400ms, .alpha = description_.turningGlowDim, .tag = glowTag});
    transition(glow, {.delay = 400ms, .time = 400ms, .alpha = 1, .tag = glowTag, .onComplete = again});
}

} // namespace vellmoor
