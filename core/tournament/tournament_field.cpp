/*
 * Simulates the opponents of one tier and ranks the player among them. roll() draws each
 * opponent's pace, bet and first win time; playOpponents() then adds the wins that are due, and
 * addUserWin() the player's. Both feed the pool through poolShare(), while standing() works out
 * the ranks afresh from the totals and stores nothing.
 */
#include "core/tournament/tournament_field.hpp"

#include "core/global_variable.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

constexpr std::size_t rungsPerTier = 4; ///< the last tier also takes the rung left over

/// The wins below one bet that an opponent can draw, beside the whole multiples up to its `winMax`.
constexpr auto smallWinFactors = std::to_array({0.8, 0.75, 0.5, 0.4, 0.2, 0.1, 0.08, 0.04, 0.02});

Seconds nextWinTime(const TournamentOpponent& opponent, Seconds now, Random& random) {
    // A frequency of 6 gives a gap of 3 to 12 seconds.
    return now + random(opponent.winFrequency / 2, opponent.winFrequency * 2);
}

double drawWin(const TournamentOpponent& opponent, Random& random) {
    // Draws from -8 up to `winMax`. Zero and below index the small factors, so 0 means 0.8 of the
    // bet and -8 means 0.02.
    const int draw = random(1 - static_cast<int>(smallWinFactors.size()), opponent.winMax);
    return opponent.winMultiplier * (draw > 0 ? draw : smallWinFactors.at(-draw));
}

Coins poolShare(double win) {
    return roundHalfUp(win * GlobalVariable::tournamentMultiplier);
}

} // namespace

std::span<const Coins> tournamentBet(int tier) {
    const std::span<const Coins> ladder = GlobalVariable::LineMultiplierGrid;
    // `tier` must be 1 to 4. Tier 2 covers the indices 4 to 7, and tier 4 everything from 12 on.
    return ladder.subspan((tier - 1) * rungsPerTier,
                          tier < tournamentTotal ? rungsPerTier : std::dynamic_extent);
}

int tournamentTierOf(Coins bet) {
    int tier = 1;
    // A bet between two tiers goes to the higher one, and a bet above the whole ladder to the
    // last.
    while (tier < tournamentTotal && bet > tournamentBet(tier).back()) {
        ++tier;
    }
    return tier;
}

TournamentField TournamentField::roll(int tier, Seconds now, Random& random) {
    const std::span<const Coins> bets = tournamentBet(tier);
    TournamentField field{.opponents = std::vector<TournamentOpponent>(rankUserTotal - 1)};
    for (TournamentOpponent& opponent : field.opponents) {
        opponent.winFrequency = 2 * random(1, 5);
        opponent.winMax = random(2, 5);
        opponent.winMultiplier = bets[random(0, static_cast<int>(bets.size()) - 1)];
        opponent.nextUpdateTime = nextWinTime(opponent, now, random);
        opponent.iconId = random(1, tournamentIconTotal);
    }
    field.pricePool = random.draw(bets.front(), bets.back());
    return field;
}

bool TournamentField::playOpponents(Seconds now, Random& random) {
    bool anyWon = false;
    for (TournamentOpponent& opponent : opponents) {
        if (now >= opponent.nextUpdateTime) {
            const double win = drawWin(opponent, random);
            opponent.winTotal += win;
            // Counted from now, not from the time that was missed, so a long gap yields one win
            // per opponent instead of a burst.
            opponent.nextUpdateTime = nextWinTime(opponent, now, random);
            pricePool += poolShare(win);
            anyWon = true;
        }
    }
    return anyWon;
}

void TournamentField::addUserWin(Coins win) {
    userTotalWin += win;
    pricePool += poolShare(win);
}

Standing TournamentField::standing() const {
    // Best first; of two opponents who are level, the later one ranks higher.
    std::vector<TournamentOpponent> ranked(opponents.rbegin(), opponents.rend());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.winTotal > b.winTotal; });
    const auto ahead = std::count_if(ranked.begin(), ranked.end(), [this](const auto& opponent) {
        return opponent.winTotal >= userTotalWin;
    });

    Standing standing{.userRank = static_cast<int>(ahead) + 1};
    // The player fills the last row unless ranked 1 or 2: rank 5 shows 3, 4 and 5, while rank 1
    // shows 1, 2 and 3.
    int rank = std::max(1, standing.userRank - showUserTotal + 1);
    for (RankRow& row : standing.rows) {
        if (rank == standing.userRank) {
            row = {rank, userTotalWin, std::nullopt};
        } else {
            // The player is not in `ranked`, so ranks below the player's sit one index lower: with
            // the player first, rank 2 is at index 0.
            const TournamentOpponent& opponent = ranked.at(rank < standing.userRank ? rank - 1 : rank - 2);
            row = {rank, roundHalfUp(opponent.winTotal), opponent.iconId};
        }
        ++rank;
    }
    return standing;
}

} // namespace vellmoor
