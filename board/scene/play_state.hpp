#pragma once

#include "board/rules/free_game_series.hpp"
#include "board/rules/grid.hpp"
#include "board/scene/shared_timers.hpp"

namespace vellmoor {

/// Where play stands on a board. The spin cycle and the settlement take turns at it.
struct PlayState {
    /// The bet as it was debited. The spin and any series that it starts are paid by this, whatever becomes
    /// of the chrome's bet meanwhile.
    Coins stake = 0;
    Grid endingFrameIndex; ///< of the last spin started; it has no reels before the first
    FreeGameSeries series;
    SharedTimers timers;
    bool isAutospin = false;
    bool isUnsettled = false;      ///< from the start of a spin to its settlement
    bool isFeaturePending = false; ///< from a trigger until the wheel or the free games' intro opens
    /// Opens the feature of a trigger. It waits under a page or an alert, as `timers` do.
    Handle featureTimer;
};

} // namespace vellmoor
