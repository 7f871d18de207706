/*
 * Alternates pauses and rounds with a single deadline, nextChangeTime_. checkTime() compares it
 * with the clock: before it the opponents play, and once it is reached the round ends or the next
 * one starts. A non-empty fields_ means that a round is running. The current tier picks the field
 * that the player sees and adds to; totals in the other tiers stay until the round ends.
 */
#include "core/tournament/utility_tournament.hpp"

#include "core/economy/utility_bonus.hpp"

namespace vellmoor {
namespace {

constexpr Seconds tournamentDuration = 300;
constexpr Seconds tournamentInterval = 30;
// Shorter than the 30-second pause, so the result normally goes 10 seconds before the next round.
constexpr Millis resultTime{20'000};

} // namespace

UtilityTournament::UtilityTournament(Scheduler& scheduler, const UtilityImage& kit, UtilityInterface& chrome,
                                     const GameSettings& settings, const WallClock& clock, Random& random)
    : chrome_(chrome), settings_(settings), clock_(clock), random_(random), resultTimer_(scheduler),
      panel_(chrome.stageBar().group, kit), nextChangeTime_(clock.now() + random(3, 7)) {
    checkTournament(settings.totalBet);
}

void UtilityTournament::checkTime() {
    const Seconds left = nextChangeTime_ - clock_.now();
    if (left > 0) {
        updateTournament();
    } else if (isRunning()) {
        endTournament();
    } else {
        startTournament();
    }
    // Worked out again, as a start or an end has just moved the deadline.
    panel_.showTimeLeft(nextChangeTime_ - clock_.now());
}

void UtilityTournament::checkTournament(Coins bet) {
    currentTournamentIndex_ = tournamentTierOf(bet);
    panel_.showTier(currentTournamentIndex_);
    updateRanking();
}

void UtilityTournament::updateUserWin(Coins win) {
    if (isRunning() && win > 0) {
        currentField().addUserWin(win);
        updateRanking();
    }
}

void UtilityTournament::startTournament() {
    // Still pending when the app was suspended through the pause.
    resultTimer_.cancelAll();
    const Seconds now = clock_.now();
    nextChangeTime_ = now + tournamentDuration;
    for (int tier = 1; tier <= tournamentTotal; ++tier) {
        fields_.push_back(TournamentField::roll(tier, now, random_));
    }
    panel_.showRunning();
    // The pause may be showing the base bet's tier, so the tier is taken from the settings again.
    checkTournament(settings_.totalBet);
}

void UtilityTournament::updateTournament() {
    const Seconds now = clock_.now();
    for (TournamentField& field : fields_) {
        // playOpponents() stands first so that the hidden tiers play on too; only the visible one
        // needs redrawing.
        if (field.playOpponents(now, random_) && &field == &currentField()) {
            updateRanking();
        }
    }
}

void UtilityTournament::endTournament() {
    // Total and rank must be read before clear() discards the fields.
    const Coins total = currentField().userTotalWin;
    const int rank = currentField().standing().userRank;
    fields_.clear();
    nextChangeTime_ = clock_.now() + tournamentInterval;
    panel_.showWaiting();
    checkTournament(GlobalVariable::baseBet);
    if (total > 0) {
        const Coins prize = UtilityBonus::getTournamentPrizeAmount(rank, total);
        panel_.showWinning(rank, prize);
        chrome_.addScore(prize);
        resultTimer_.after(resultTime, [this] { panel_.hideWinning(); });
    }
}

void UtilityTournament::updateRanking() {
    if (isRunning()) {
        panel_.showField(currentField());
    }
}

} // namespace vellmoor
