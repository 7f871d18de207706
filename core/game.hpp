#pragma once

#include "core/build_settings.hpp"
#include "core/chrome/chrome_controls.hpp"
#include "core/chrome/utility_interface.hpp"
#include "core/economy/utility_bonus.hpp"
#include "core/economy/utility_tracking.hpp"
#include "core/offers/utility_ads.hpp"
#include "core/overlay/overlay_queue.hpp"
#include "core/stage.hpp"
#include "core/tournament/utility_tournament.hpp"
#include "core/utility_analytics.hpp"

namespace vellmoor {

/// One running game: the player's record and the modules that every scene shares, in the order they are
/// built.
class Game {
public:
    /// Initialises analytics and the ad networks and loads the record; throws when that cannot be read.
    Game(const Platform& platform, BuildSettings settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    const BuildSettings buildSettings;

    // The platform
    Engine& engine;
    SceneManager& scenes;
    const Console& console;
    Random& random;
    const WallClock& clock;
    Alerts& alerts;
    const Links& links;

    // State
    PlayerRecord record;
    GameSettings& gameSettings = record.gameSettings;
    TempParameter tempParameter;
    CurrentStage stage;

    // Modules
    const UtilityImage image{engine};
    const Design& design = image.design;
    const Sounds sounds{engine.audio, gameSettings};
    const UtilityAnalytics analytics;
    UtilityBonus bonus{record, tempParameter, clock, console};
    UtilityTracking tracking{record, clock, console};
    UtilityInterface chrome{engine, image, record, tempParameter, bonus, sounds};
    UtilityTournament tournament{engine.scheduler, image, chrome, gameSettings, clock, random};
    OverlayQueue overlayQueue{scenes};
    UtilityAds ads;

    /// Shows the chrome and starts its refresh and the tournament clock, which run until the game ends.
    void startChrome();

    /// A modal overlay or an alert is open over the scene, which touches cannot reach. What a board has
    /// scheduled waits meanwhile.
    [[nodiscard]] bool isSceneCovered() const;

private:
    void refreshChrome();
    void pauseOrResumeBoard();

    ChromeControls controls_{*this};
    Scope frameListeners_{engine.scheduler};
    bool isChromeStarted_ = false;
};

} // namespace vellmoor
