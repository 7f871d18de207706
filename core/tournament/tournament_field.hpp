#pragma once

#include "core/coins.hpp"
#include "platform/services/random.hpp"
#include "platform/services/wall_clock.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vellmoor {

inline constexpr int tournamentTotal = 4; ///< bet tiers, counted from 1
inline constexpr int showUserTotal = 3;   ///< rows of the leaderboard
inline constexpr int rankUserTotal = 100; ///< the player and the opponents of one tier
inline constexpr int tournamentIconTotal = 25;

/// The rungs of the bet ladder that make up a tier, lowest first.
[[nodiscard]] std::span<const Coins> tournamentBet(int tier);
[[nodiscard]] int tournamentTierOf(Coins bet);

struct TournamentOpponent {
    int winFrequency = 2;    ///< wins come every half to twice this many seconds
    int winMax = 2;          ///< the highest win, in bets
    Coins winMultiplier = 0; ///< the opponent's bet
    double winTotal = 0;
    Seconds nextUpdateTime = 0;
    int iconId = 1;
};

struct RankRow {
    int rank = 0;
    Coins total = 0;
    std::optional<int> iconId; ///< absent in the player's own row

    friend bool operator==(const RankRow&, const RankRow&) = default;
};

/// The player's rank, and the three rows of the leaderboard around it.
struct Standing {
    int userRank = 0;
    std::array<RankRow, showUserTotal> rows;
};

/// One bet tier of one round: its simulated opponents, its prize pool and the player's total in it.
struct TournamentField {
    std::vector<TournamentOpponent> opponents;
    Coins userTotalWin = 0;
    Coins pricePool = 0; ///< for display only; nobody is paid from it

    /// A fresh field for a round that starts at `now`.
    [[nodiscard]] static TournamentField roll(int tier, Seconds now, Random& random);

    /// Lets each opponent whose time has come win once; true when any did.
    bool playOpponents(Seconds now, Random& random);
    void addUserWin(Coins win);

    /// Ranks are never shared: level with an opponent, the player ranks below.
    [[nodiscard]] Standing standing() const;
};

} // namespace vellmoor
