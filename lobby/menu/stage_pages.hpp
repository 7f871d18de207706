#pragma once

#include "lobby/menu/lobby_slot.hpp"

#include <deque>

namespace vellmoor {

/// The stages, three at a time, and the arrows that page through them. A page is known by the place of its
/// first stage in `stageOrder`, from 1; the one on show is kept for the next visit to the lobby.
class StagePages {
public:
    StagePages(Game& game, UtilityServer& server, Group& view);

    /// The page `turns` (1 or -1) away from `first` among `stageCount` stages, wrapping round.
    [[nodiscard]] static int pageAfter(int first, int turns, int stageCount);

    void buildStagePage();
    void updateStageBadges();
    /// Ends the lights and the download bars.
    void stop();

private:
    void turn(int turns);

    int& first_;
    std::deque<LobbySlot> slots_;
};

} // namespace vellmoor
