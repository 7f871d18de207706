#pragma once

#include "core/game.hpp"

namespace vellmoor {

class UtilityServer;

/// One of the three places of a lobby page: a stage's icon with its lock, badges and download bar.
class LobbySlot {
public:
    /// Starts empty. Icons go into `iconLayer`, and everything that lies on them into `badgeLayer`.
    LobbySlot(Game& game, UtilityServer& server, Group& iconLayer, Group& badgeLayer, DesignPoint place);

    /// Fills the empty slot.
    void show(const StageRecord& stage);
    /// Ends the lights and the download bar, though not the download, and leaves the icon standing.
    void stop();
    /// Stops, and removes the icon.
    void clear();

    void updateBadges();

private:
    void createBadges(Group& badgeLayer);
    void createDownloadBar(Group& badgeLayer);

    [[nodiscard]] BoardRecord& boardRecord() const;
    [[nodiscard]] bool isUnlocked() const;

    void onIconTouch(TouchPhase phase);
    void tryOpenStage();
    void openStage();
    void startStageDownload();
    void watchStageDownload();
    void hideDownloadBar();

    Game& game_;
    UtilityServer& server_;
    DesignPoint place_;
    Group& icon_;
    Image* lock_ = nullptr;
    Image* playNow_ = nullptr;
    Image* playNowDownload_ = nullptr;
    Text* unlockText_ = nullptr;
    Group* downloadBar_ = nullptr;
    Image* downloadFill_ = nullptr;
    /// Null while the slot is empty.
    const StageRecord* stage_ = nullptr;
    Scope scope_;
    Handle watcher_;
};

} // namespace vellmoor
