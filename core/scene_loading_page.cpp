/*
 * Shows the splash with a progress bar and moves on to the first board. The constructor creates
 * the pictures and starts the bar, `willShow` sets the timers that open the board, and `willHide`
 * starts the chrome and logs the launch. The bar runs on fixed times and measures no loading.
 */
#include "core/scene_loading_page.hpp"

namespace vellmoor {
namespace {

constexpr int barSteps = 5;
constexpr Millis boardDelay{250};
/// Opens the board should the page still be showing by then.
constexpr Millis fallbackDelay{3000};

std::string art(const std::string& name) {
    return "assets/menupage/loadingpage/" + name + ".png";
}

} // namespace

SceneLoadingPage::SceneLoadingPage(Game& owner) : GameScene(owner) {
    game.console.print("1: createScene event");
    game.image.createImageMulti(view(), {"assets/menupage/splash.jpg", art("barBackground")});
    bar_ =
        &game.image.createImage(view(), {.file = art("bar"), .location = barLocation, .align = Align::Left});
    // One fifth of the full width counts as step 1, so `growBar` is first called with 2.
    bar_->xScale /= barSteps;
    game.image.createImageMulti(view(), {art("loading"), art("barFrame")});
    after(50ms, [this] { growBar(2); });
}

void SceneLoadingPage::growBar(int step) {
    if (step <= barSteps) {
        // Each step waits 600 ms, grows for 50 ms and then starts the next, so steps 2 to 5 take
        // about 2.6 seconds.
        transition(*bar_, {.delay = 600ms,
                           .time = 50ms,
                           .xScale = game.design.artScale().x * step / barSteps,
                           .onComplete = [this, step] { growBar(step + 1); }});
    }
}

void SceneLoadingPage::willShow() {
    game.console.print("2: will enter loading page");
    // Both end with the page as it hides, so the board opens once.
    const auto openBoard = [this] { game.scenes.gotoScene(GlobalVariable::firstBoard); };
    after(fallbackDelay, openBoard);
    after(boardDelay, openBoard);
}

void SceneLoadingPage::didShow() {
    game.console.print("2: did enter loading page");
}

void SceneLoadingPage::willHide() {
    game.startChrome();
    game.analytics.logBootUp();
}

void SceneLoadingPage::destroy() {
    game.console.print("4: destroyScene event");
}

} // namespace vellmoor
