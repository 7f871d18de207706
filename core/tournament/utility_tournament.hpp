#pragma once

#include "core/chrome/utility_interface.hpp"
#include "core/tournament/tournament_panel.hpp"

namespace vellmoor {

/// The endless series of five-minute tournaments against simulated opponents. The player plays in the tier
/// of the current bet, and only the tier in which a round ends pays. Nothing of it is saved.
class UtilityTournament {
public:
    UtilityTournament(Scheduler& scheduler, const UtilityImage& kit, UtilityInterface& chrome,
                      const GameSettings& settings, const WallClock& clock, Random& random);

    /// Starts, plays and ends the rounds. Runs every frame.
    void checkTime();
    /// The bet has changed.
    void checkTournament(Coins bet);
    /// The player has won on a board. Counts only while a round runs.
    void updateUserWin(Coins win);

    [[nodiscard]] bool isRunning() const { return !fields_.empty(); }

private:
    void startTournament();
    void updateTournament();
    void endTournament();
    void updateRanking();
    [[nodiscard]] TournamentField& currentField() { return fields_.at(currentTournamentIndex_ - 1); }

    UtilityInterface& chrome_;
    const GameSettings& settings_;
    const WallClock& clock_;
    Random& random_;
    Scope resultTimer_;
    TournamentPanel panel_;
    /// One for each tier while a round runs.
    std::vector<TournamentField> fields_;
    int currentTournamentIndex_ = 1;
    /// When the running round ends, or else the next one starts.
    Seconds nextChangeTime_;
};

} // namespace vellmoor
