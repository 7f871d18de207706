#include "app/app.hpp"

#include "app/scene_registry.hpp"
#include "platform/sdl/file_resources.hpp"

namespace vellmoor {

App::App(const Host& host)
    : engine(host.screen, host.resources, host.audioOutput, host.console),
      storage(host.dataDirectory, host.console),
      downloader(engine.scheduler, host.dataDirectory, isWholeImage), links(host.openUrl, host.console),
      store(engine, alerts, storage, host.clock, storeCatalogue()),
      isGoogleStore(host.platformName == "Android"),
      game({engine,
            host.random,
            host.clock,
            storage,
            alerts,
            links,
            analytics,
            {.video = videoAdNetwork, .rewarded = rewardedAdNetwork, .interstitial = interstitialAdNetwork}},
           host.buildSettings) {
    registerScenes(*this);
    engine.scenes.gotoScene("SceneLoadingPage", {SceneEffect::Fade, 0ms});
}

void App::close() {
    game.record.saveAsOne([this] {
        game.stage.settleAtClose();
        // An open wheel banks its prize as it goes.
        engine.scenes.clear();
        game.stage.leave();
    });
}

App::~App() {
    // Scenes refer to the game, which goes before the engine that holds them.
    engine.scenes.clear();
}

} // namespace vellmoor
