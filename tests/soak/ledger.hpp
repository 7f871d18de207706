#pragma once

#include "tests/support/game_fixture.hpp"

#include <map>

namespace vellmoor {

struct BoardDescription;

/// A second set of books. It watches what happens on screen and on the console (a grid drawn, a wheel
/// stopped, a payment made), works out what that must cost or bring, and never looks at how the game credits.
class Ledger {
public:
    struct Totals {
        std::int64_t spins = 0;
        std::int64_t freeGames = 0;
        std::int64_t wheels = 0;
        std::int64_t purchases = 0;
        std::int64_t tournamentPrizes = 0;
    };

    explicit Ledger(GameFixture& player);

    /// Books what has happened since the last call; call it after every step and every touch.
    /// Throws std::runtime_error when the game's balance differs from the books.
    void audit();

    /// Whether the store takes the money for the requests that follow.
    bool storeCharges = true;

    /// Every spin, wheel and payment so far has been paid out.
    [[nodiscard]] bool isSettled() const;
    [[nodiscard]] const Totals& totals() const { return totals_; }

private:
    void readLine(const std::string& line);
    void bookSpinStart();
    void bookSettlement();
    void bookPurchase(const std::string& product);
    void bookTournament();
    void win(Coins coins);

    GameFixture& player_;
    const GameSettings& settings_;
    Coins balance_;
    Totals totals_;

    // As they stood at the last audit.
    int level_;
    Coins bet_;
    Seconds freeCoinsTime_;
    std::int64_t outcomes_ = 0;
    bool isRoundRunning_ = false;

    const BoardDescription* board_ = nullptr;
    Coins stake_ = 0;
    std::optional<Coins> spinWin_;
    Coins seriesWin_ = 0;
    std::optional<Coins> wheelPrize_;
    std::map<int, Coins> roundWins_; ///< by bet tier

    Coins selectedCoins_ = 0;
    std::map<std::string, Coins> shownCoins_; ///< by product
    std::multiset<std::string> payments_;     ///< made and not yet credited
    int wheelsEarned_ = 0;
};

} // namespace vellmoor
