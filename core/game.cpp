#include "core/game.hpp"

#include "platform/services/ad_network.hpp"
#include "platform/services/alerts.hpp"

#include <utility>

namespace vellmoor {
namespace {

void initServices(const Platform& platform, const BuildSettings& settings) {
    const Console& console = platform.engine.console;
    const auto printProvider = [&console](const std::string& provider) { console.print("{}", provider); };
    AdNetwork& rewarded = platform.adNetworks.rewarded;

    platform.analytics.init(settings.analyticsKey, printProvider);
    platform.adNetworks.video.init({.appId = settings.videoAdGameId},
                                   [&console](const std::string& provider) {
                                       console.print("{}", provider);
                                       console.print("video ad network initialised");
                                   });
    platform.adNetworks.interstitial.init({.appId = settings.interstitialAdAppId,
                                           .appSignature = settings.interstitialAdAppSignature,
                                           .autoCacheAds = true},
                                          printProvider);
    rewarded.init({.appId = settings.rewardedAdAppId},
                  [&console, &rewarded, adUnitId = settings.rewardedAdUnitId](const std::string&) {
                      console.print("rewarded ad network initialised");
                      rewarded.load(AdPlacement::RewardedVideo, adUnitId);
                  });
}

/// The services come up before the record is read.
PlayerRecord startUp(const Platform& platform, const BuildSettings& settings) {
    initServices(platform, settings);
    return {platform.storage, platform.clock.now(), platform.engine.console};
}

} // namespace

Game::Game(const Platform& platform, BuildSettings settings)
    : buildSettings(std::move(settings)), engine(platform.engine), scenes(engine.scenes),
      console(engine.console), random(platform.random), clock(platform.clock), alerts(platform.alerts),
      links(platform.links), record(startUp(platform, buildSettings)), analytics(platform.analytics),
      ads(platform, buildSettings.rewardedAdUnitId, record, bonus, chrome, overlayQueue) {
    refreshChrome();
    // What the board on screen has scheduled waits while a page or an alert covers it. Each opening pauses
    // it at once: timers run before frame listeners, so one due in the next step would otherwise stake a
    // spin beneath the page that has just opened.
    scenes.onModalOverlay([this] { stage.pauseTimers(); });
    alerts.onAlertRequested([this] { stage.pauseTimers(); });
    // Made before any board's, so it runs first in every step.
    frameListeners_.onFrame([this] { pauseOrResumeBoard(); });
}

Game::~Game() {
    // The platform outlives the game.
    scenes.onModalOverlay({});
    alerts.onAlertRequested({});
}

void Game::startChrome() {
    if (std::exchange(isChromeStarted_, true)) {
        return;
    }
    chrome.createGlobalObjects();
    refreshChrome();
    frameListeners_.onFrame([this] { refreshChrome(); });
    frameListeners_.onFrame([this] { tournament.checkTime(); });
}

/// Each frame, since a spin settled under a cover schedules anew, and a celebration's close step may resume
/// the board under an alert that is still open. And nothing resumes a board whose celebration a page
/// replaced, so it goes on by itself once it is no longer covered.
void Game::pauseOrResumeBoard() {
    stage.pauseOrResumeTimers(isSceneCovered());
}

bool Game::isSceneCovered() const {
    return scenes.hasModalOverlay() || alerts.front() != nullptr;
}

void Game::refreshChrome() {
    controls_.keepBetAboveMinimum();
    chrome.updateTotalAmount();
}

} // namespace vellmoor
