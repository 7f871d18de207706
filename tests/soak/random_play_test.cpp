/*
 * Lets a random player act for a set number of turns per seed, brings it to rest at intervals, and
 * fails when a check inside the player throws. The message carries the seed and the action
 * reached, which is enough to replay the run to the same point.
 */
#include "tests/soak/environment.hpp"
#include "tests/soak/random_player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

constexpr int actionsBetweenRests = 150;

class RandomPlay : public testing::TestWithParam<std::int64_t> {};

TEST_P(RandomPlay, NeverLosesACoinAndNeverSticks) {
    const std::int64_t seed = GetParam();
    const std::int64_t actions = numberFromEnvironment("SOAK_ACTIONS", 6'000);
    RandomPlayer player(seed);
    for (std::int64_t action = 1; action <= actions; ++action) {
        try {
            player.act();
            // The default 6,000 actions are a multiple of this, so such a run also ends at rest.
            if (action % actionsBetweenRests == 0) {
                player.comeToRest();
            }
        } catch (const std::exception& error) {
            FAIL() << fmt::format("{} ({}). Replay with SOAK_SEED={} SOAK_SEEDS=1 SOAK_ACTIONS={}",
                                  error.what(), player.situation(), seed, action);
        }
    }
    const Ledger::Totals& totals = player.ledger().totals();
    fmt::print("seed {}: {} spins, {} free games, {} wheels, {} purchases, {} tournament prizes; saw {}\n",
               seed, totals.spins, totals.freeGames, totals.wheels, totals.purchases, totals.tournamentPrizes,
               fmt::join(player.visited(), " "));
    EXPECT_GT(totals.spins, 0);
}

auto seeds() {
    const std::int64_t first = numberFromEnvironment("SOAK_SEED", 1);
    // The end is exclusive: starting at 1 with 8 seeds runs 1 to 8.
    return testing::Range(first, first + numberFromEnvironment("SOAK_SEEDS", 8));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, seeds());

} // namespace
} // namespace vellmoor
