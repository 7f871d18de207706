#pragma once

#include "core/game.hpp"
#include "lobby/shop/store_purchase_flow.hpp"
#include "lobby/utility_server.hpp"
#include "platform/services/ad_network.hpp"
#include "platform/services/links.hpp"
#include "platform/services/local_store.hpp"

namespace vellmoor {

/// What the window, or a test, supplies to run the game.
struct Host {
    Screen screen;
    Resources& resources;
    AudioOutput& audioOutput;
    Random& random;
    const WallClock& clock;
    const Console& console;
    Links::Opener openUrl;
    /// The app's own storage, and its documents directory.
    std::filesystem::path dataDirectory;
    /// "Android" selects the Google Play store.
    std::string platformName;
    BuildSettings buildSettings;
};

/// The whole application: the engine, the platform's services and the game on top of them.
/// A real store, ad network or analytics service takes the place of its stand-in here.
class App {
public:
    /// Starts up as far as the loading page. Throws std::runtime_error when the record cannot be read.
    explicit App(const Host& host);
    ~App();

    /// The player closes the game: what is in flight is paid and saved, unseen, and every scene ends.
    /// Nothing runs after it. A kill skips this, and loses what was in flight.
    void close();

    Engine engine;
    JsonStore storage;
    Downloader downloader;
    Alerts alerts{engine};
    Links links;
    ConsoleAnalytics analytics{engine.console};
    PlaceholderAdNetwork videoAdNetwork{"VideoAdNetwork", {AdPlacement::Video}, alerts};
    PlaceholderAdNetwork interstitialAdNetwork{
        "InterstitialAdNetwork", {AdPlacement::Interstitial, AdPlacement::RewardedVideo}, alerts};
    PlaceholderAdNetwork rewardedAdNetwork{"RewardedAdNetwork", {}, alerts};
    LocalStore store;
    const bool isGoogleStore;

    Game game;
    StorePurchaseFlow purchaseFlow{game, store, isGoogleStore};
    UtilityServer server{downloader, game.buildSettings.serverLink, engine.console};
};

} // namespace vellmoor
