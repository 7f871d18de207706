/*
 * Keeps a balance of its own beside the game's and throws when the two differ. An audit first
 * detects a new spin from the boards' counters, then interprets the console lines, then books
 * wheel prizes, timed coins and tournament results, and finally compares. A spin's win is worked
 * out from the visible grid, held until its settlement line arrives, and gathered over a free-spin
 * series until that ends. Bet and level are remembered between audits, so changing the order of
 * the steps changes what gets booked.
 */
#include "tests/soak/ledger.hpp"

#include "board/rules/scoring.hpp"
#include "boards/catalog.hpp"

#include <utility>

namespace vellmoor {
namespace {

void require(bool holds, std::string_view what) {
    if (!holds) {
        throw std::runtime_error(std::string(what));
    }
}

int levelOf(const GameSettings& settings) {
    // Rounds up: a score of 950 is level 10, and 2,700 is level 27.
    return static_cast<int>(std::ceil(settings.totalScore / 100));
}

/// What follows `marker` in the line, if the line has it.
std::optional<std::string> after(const std::string& line, std::string_view marker) {
    const std::size_t at = line.find(marker);
    return at == std::string::npos ? std::nullopt : std::optional(line.substr(at + marker.size()));
}

/// The result panel may be hidden with its bar, so this asks the layer itself.
bool showsTournamentPrize(const Game& game) {
    bool isShown = false;
    game.engine.display().forEachDescendant([&](const DisplayObject& object) {
        const auto* image = dynamic_cast<const Image*>(&object);
        if (image != nullptr && image->file().name == "assets/tournament/winPrize.png") {
            isShown = image->isVisible && image->parent()->isVisible;
        }
    });
    return isShown;
}

} // namespace

Ledger::Ledger(GameFixture& player)
    : player_(player), settings_(player.settings()), balance_(settings_.totalAmount),
      level_(levelOf(settings_)), bet_(settings_.totalBet),
      freeCoinsTime_(settings_.adTracking.freeCoinsNextShowTime) {}

void Ledger::audit() {
    // Goes before the log, because a settlement line needs the win that this works out.
    bookSpinStart();
    for (const std::string& line : player_.takeLog()) {
        readLine(line);
    }
    if (wheelPrize_ && player_.overlay() != board_->wheel->sceneName) {
        win(*std::exchange(wheelPrize_, {}));
    }
    // Any change of this time is taken as one collection of the free coins.
    if (const Seconds next = settings_.adTracking.freeCoinsNextShowTime;
        std::exchange(freeCoinsTime_, next) != next) {
        balance_ += 100;
    }
    bookTournament();
    // Updated last, so that a spin found by the next audit is charged at the bet that stood before
    // it.
    bet_ = settings_.totalBet;

    require(wheelsEarned_ == 0, "a bought or collected wheel's prize was not drawn");
    if (balance_ != settings_.totalAmount || balance_ < 0) {
        throw std::runtime_error(
            fmt::format("the balance is {}, and the books say {}", settings_.totalAmount, balance_));
    }
}

bool Ledger::isSettled() const {
    return !spinWin_ && seriesWin_ == 0 && !wheelPrize_ && payments_.empty();
}

void Ledger::readLine(const std::string& line) {
    if (line.starts_with("spin #")) {
        bookSettlement();
    } else if (const auto prize = after(line, " final win ")) {
        balance_ += std::stoll(*prize);
        require(wheelsEarned_-- > 0, "a wheel was paid that was neither bought nor collected");
        ++totals_.wheels;
    } else if (const auto value = after(line, "wheel spin result ")) {
        // Multiplies first to keep the integer division exact for longer: a result of 300 at a
        // stake of 200 and a total line bet of 50 would pay 1,200.
        wheelPrize_ = std::stoll(*value) * stake_ / board_->rules.totalLineBet;
        ++totals_.wheels;
    } else if (line.ends_with("bonus_MegaWheel")) {
        ++wheelsEarned_;
    } else if (line.ends_with("bonus_HourlyBonus")) {
        // The division drops the remainder, so level 27 brings 200 + 50 * 5 = 450.
        balance_ += 200 + 50 * (level_ / 5);
    } else if (line == "analytics: rating") {
        balance_ += 500;
    } else if (line.starts_with("select ")) {
        selectedCoins_ = std::stoll(after(line, ": coin ").value_or("0"));
    } else if (const auto product = after(line, "Purchasing ")) {
        // Remembered by product, since the payment may be credited after something else has been
        // selected.
        shownCoins_[*product] = selectedCoins_;
        if (storeCharges) {
            payments_.insert(*product);
        }
    } else if (const auto event = after(line, "analytics: purchase_")) {
        bookPurchase(event->substr(0, event->find("_From")));
    }
}

void Ledger::bookSpinStart() {
    std::int64_t outcomes = 0;
    for (const auto& [name, record] : settings_.boards) {
        outcomes += record.totalSpinTimes;
    }
    // However much the sum has changed, it books one spin, so two spins must not fall between
    // audits.
    if (std::exchange(outcomes_, outcomes) == outcomes) {
        return;
    }
    require(!spinWin_, "a spin started before the last one was settled");
    require(!wheelPrize_, "a spin started under the wheel");
    const StageSnapshot shown = player_.game().stage.get()->snapshot();
    board_ = findBoard(player_.scene());
    // A free game costs nothing and keeps the stake of the last paid spin.
    if (shown.isFreespin) {
        ++totals_.freeGames;
    } else {
        stake_ = bet_;
        balance_ -= stake_;
        ++totals_.spins;
    }
    Grid grid(board_->rules.dimension);
    board_->rules.dimension.forEachCell(
        [&](Cell cell) { grid[cell] = shown.grid[cell.reel - 1][cell.sprite - 1]; });
    spinWin_ = evaluateSpin(board_->rules, grid, stake_).totalWin;
}

void Ledger::bookSettlement() {
    require(spinWin_.has_value(), "a spin was settled twice");
    seriesWin_ += std::exchange(spinWin_, {}).value_or(0);
    if (const int level = levelOf(settings_); std::exchange(level_, level) < level) {
        // `level_` already holds the new level here, so reaching level 12 adds 600.
        seriesWin_ += 50 * level_;
    }
    if (!player_.game().stage.get()->snapshot().isFreespin) {
        win(std::exchange(seriesWin_, 0));
    }
}

void Ledger::bookPurchase(const std::string& product) {
    const auto payment = payments_.find(product);
    require(payment != payments_.end(), product + " was credited without a payment");
    // Erasing by iterator removes a single payment. Erasing by name would drop every pending
    // payment for that product.
    payments_.erase(payment);
    balance_ += shownCoins_.at(product);
    wheelsEarned_ += product.find("wheel") != std::string::npos ? 1 : 0;
    ++totals_.purchases;
}

void Ledger::win(Coins coins) {
    balance_ += coins;
    if (isRoundRunning_) {
        roundWins_[tournamentTierOf(bet_)] += coins;
    }
}

void Ledger::bookTournament() {
    // The exchange yields the old state and stores the new one, so this holds only in the audit
    // that sees the round end.
    if (std::exchange(isRoundRunning_, player_.game().tournament.isRunning()) && !isRoundRunning_) {
        if (showsTournamentPrize(player_.game())) {
            // A fiftieth of the tier's wins, rounded to the nearest coin: 1,234 gives 1,259 / 50 =
            // 25.
            balance_ += (roundWins_[tournamentTierOf(settings_.totalBet)] + 25) / 50;
            ++totals_.tournamentPrizes;
        }
        roundWins_.clear();
    }
}

} // namespace vellmoor
