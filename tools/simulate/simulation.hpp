#pragma once

#include "board/outcome/outcome.hpp"

#include <array>
#include <functional>

namespace vellmoor {

/// One grid that a simulation has played.
struct PlayedGrid {
    Outcome outcome;
    bool isFree = false;
    Coins win = 0; ///< what the grid itself pays
    bool isTrigger = false;
};

/// What a simulation has added up. A paid spin is credited with all that it leads to.
struct SimulationTotals {
    struct Class {
        std::int64_t spins = 0;
        double win = 0;
    };

    std::int64_t spins = 0;
    std::int64_t hits = 0; ///< paid spins that won anything
    std::int64_t features = 0;
    double win = 0;        ///< like the other sums, a double: a long run at the top bet overflows `Coins`
    double featureWin = 0; ///< the part of `win` that wheels and free games paid
    std::array<Class, outcomeClassNames.size()> classes{};
};

/// Plays a board with the game's own steering, draws and scoring, for a new player who never runs out of
/// coins and gets no level bonus.
class Simulation {
public:
    using GridListener = std::function<void(const PlayedGrid&)>;

    Simulation(const BoardDescription& board, Coins bet, Random& random, GridListener onGrid = {});

    /// Plays one paid spin and the wheel or the free games that it leads to.
    void playSpin();

    [[nodiscard]] const SimulationTotals& totals() const { return totals_; }

private:
    PlayedGrid playGrid();
    /// Both give what the feature adds to the win of its trigger.
    Coins playFreeGames(Coins triggerWin);
    Coins playWheel();
    void steer(Coins win);

    const BoardDescription& board_;
    Coins bet_;
    Random& random_;
    GridListener onGrid_;
    TrackingRecord tracking_;
    BoardRecord record_;
    FreeGameSeries series_;
    SimulationTotals totals_;
};

} // namespace vellmoor
