/*
 * Settles the last spin started: scores its recorded grid at the stake, pays the result and
 * arranges what follows. settleSpin does this with display, sound and timers, while settleUnseen
 * and payFeatureUnseen only do the bookings. A paid spin is credited at once, but the wins of a
 * free-game series gather in PlayState and are credited together when it ends. In settleSpin the
 * money comes first, then the timers for the next step, and last the overlay that may pause them.
 */
#include "board/scene/settlement.hpp"

#include "board/view/board_sounds.hpp"

namespace vellmoor {
namespace {

constexpr Millis buttonDelayAfterWin{300};
constexpr Millis buttonDelayAfterLoss{10};
constexpr Millis reviewDelay{10};
constexpr Millis featureDelay = 2 * eachLineTime;

} // namespace

Settlement::Settlement(const BoardContext& context, BoardView& view, PlayState& state, Callback startSpin)
    : game_(context.game), scope_(context.scope), board_(context.board), view_(view), state_(state),
      startSpin_(std::move(startSpin)) {}

void Settlement::settleSpin() {
    state_.isUnsettled = false;
    const SpinResult result = evaluateSpin(board_.rules, state_.endingFrameIndex, state_.stake);
    Verdict verdict{.totalWin = result.totalWin, .isBonus = result.isBonus()};
    // The series must start before the test for a running one below. That puts the triggering
    // spin's win into the series total instead of crediting it at once, and the spin earns no
    // level score.
    if (verdict.isBonus && board_.freeGames) {
        startFreeSpins();
    }
    showScatterWins(result);

    if (state_.series.isFreespin()) {
        payFreeGame(verdict.totalWin);
        // The series was running before this game was paid, so finding it stopped now means that
        // this was its last game.
        verdict.endsSeries = !state_.series.isFreespin();
    } else {
        if (const std::optional<OverlayParams> reward = addLevelScore()) {
            // The coins of a level-up join the win before it is paid, so one credit covers both,
            // and they also count towards the mega win threshold.
            verdict.totalWin += reward->levelUpBonus;
            game_.overlayQueue.show("SceneBonusLevelClear",
                                    {.effect = SceneEffect::FromRight, .isModal = false, .params = *reward});
        }
        payPaidSpin(verdict.totalWin);
    }

    // This and queueReview must arm their timers before celebrate runs, because celebrate pauses
    // them. Armed later, the next spin could start beneath the overlay.
    scheduleNext(verdict, WinLineDisplay::displayTime(result));
    view_.winLines.showWinningLines(result.winningLines());
    queueReview(verdict);
    celebrate(verdict);
    light(verdict);
}

void Settlement::showScatterWins(const SpinResult& result) {
    view_.reels.playSymbolEffect(result.bonusCells, true);
    view_.reels.playSymbolEffect(result.prizeCells, true);
    for (const ScatterPrize& prize : board_.rules.scatterPrizes) {
        // The result keeps no count for each prize, so the symbols are counted again for the
        // console line.
        const int count = state_.endingFrameIndex.countVisibleSymbol(prize.face);
        if (const int multiplier = scatterMultiplier(prize, count); multiplier > 0) {
            game_.console.print("{} total {} multiplier {}", prize.name, count, multiplier);
        }
    }
}

// Keeps the books as settleSpin does, with no display and no timer. A series with games left stays
// open and uncredited; the call that plays its last game credits the total.
void Settlement::settleUnseen() {
    state_.isUnsettled = false;
    const SpinResult result = evaluateSpin(board_.rules, state_.endingFrameIndex, state_.stake);
    FreeGameSeries& series = state_.series;
    if (result.isBonus() && board_.freeGames) {
        series.startFreeSpins(board_.freeGames->freeSpinNumber);
    }
    if (series.isFreespin()) {
        series.addGame(result.totalWin);
        if (!series.isFreespin()) {
            game_.console.print("free spin total win {}", series.freeSpinTotalWin());
            credit(series.freeSpinTotalWin());
        }
    } else {
        const std::optional<OverlayParams> reward = addLevelScore();
        credit(result.totalWin + (reward ? reward->levelUpBonus : 0));
        // A bonus gets here only on a board without free games, since free games would have
        // started a series above. The flag leaves the prize to payFeatureUnseen.
        state_.isFeaturePending = result.isBonus();
    }
}

void Settlement::payFeatureUnseen() {
    // The wheel draws by the line bet: a stake of 50 over 5 line bets gives 10. The flag is
    // cleared whether or not a prize was paid, so a second call adds nothing.
    if (state_.isFeaturePending && board_.wheel) {
        credit(board_.wheel->drawPrize(state_.stake / board_.rules.totalLineBet, game_.random));
    }
    state_.isFeaturePending = false;
}

/// Adds a paid spin's level score. A level-up gives its VIP points here; its coins join the spin's win.
std::optional<OverlayParams> Settlement::addLevelScore() {
    // This is a reference into tempParameter, so the old level has to be copied before the new one
    // overwrites it.
    int& level = game_.tempParameter.level;
    const int oldLevel = level;
    game_.gameSettings.totalScore += UtilityBonus::calculateLevelup(state_.stake, oldLevel);
    level = game_.bonus.calculateLevel();
    if (level <= oldLevel) {
        return std::nullopt;
    }
    OverlayParams reward{.levelUpBonus = game_.bonus.calculateLevelUpBonus(),
                         .levelUpVpBonus = game_.bonus.calculateLevelUpVpBonus()};
    game_.gameSettings.totalVp += reward.levelUpVpBonus;
    return reward;
}

/// Saves the record, level score included: a level is never stored without its coins.
void Settlement::credit(Coins win) {
    game_.chrome.updateScore(win);
    game_.tournament.updateUserWin(win);
    // A series is credited once, so tracking sees it as one entry with one stake and the summed
    // win. A lost paid spin is passed on too, with a win of 0.
    game_.tracking.updateSpin(state_.stake, win);
}

void Settlement::payPaidSpin(Coins win) {
    credit(win);
    game_.chrome.updateLastWin(win, true);

    const Coins balance = game_.gameSettings.totalAmount;
    switch (board_.spinLogForm) {
    case SpinLogForm::Bet:
        game_.console.print("{} total bet {}", spinLine(win), state_.stake);
        break;
    case SpinLogForm::BalanceAndBet:
        game_.console.print("{} total amount: {} total bet {}", spinLine(win), balance, state_.stake);
        break;
    case SpinLogForm::BalanceAndBetColon:
        game_.console.print("{} total amount: {} total bet: {}", spinLine(win), balance, state_.stake);
        break;
    }
}

void Settlement::payFreeGame(Coins win) {
    FreeGameSeries& series = state_.series;
    // Printed before the game is booked, so a spin that triggers 10 free games logs 10.
    game_.console.print("free spin left: {}", series.freespinLeft());
    series.addGame(win);
    if (series.isFreespin()) {
        // freespinLeft leaves out the game about to start, hence the 1. After the trigger of 10
        // games, addGame brings the count to 9 and the button shows 10.
        view_.spinButton.setFreeSpinCount(series.freespinLeft() + 1, board_.freeGames->freeSpinNumber);
    } else {
        endFreeSpins();
        // The total outlives the series and is reset only when another one starts, so it can still
        // be read here and later in celebrate.
        credit(series.freeSpinTotalWin());
    }
    // The chrome shows the sum of the series so far, while the console line below reports this
    // game alone.
    game_.chrome.updateLastWin(series.freeSpinTotalWin(), false);
    game_.console.print("{} total amount: {} free spin", spinLine(win), game_.gameSettings.totalAmount);
}

std::string Settlement::spinLine(Coins win) const {
    return fmt::format("spin #{} total win: {}", game_.gameSettings.boards[board_.boardName].totalSpinTimes,
                       win);
}

void Settlement::startFreeSpins() {
    view_.spinButton.disableBoardButtons();
    view_.spinButton.setLook(SpinButton::Look::FreeSpin);
    // A trigger inside a running series adds to it: with 3 games left, 10 more make 13, and the
    // total gathered so far is kept.
    state_.series.startFreeSpins(board_.freeGames->freeSpinNumber);
}

void Settlement::endFreeSpins() {
    game_.console.print("free spin total win {}", state_.series.freeSpinTotalWin());
    // Autospin stays switched on through a series, so its look returns when the series ends.
    view_.spinButton.setLook(state_.isAutospin ? SpinButton::Look::AutoSpin : SpinButton::Look::Spin);
    view_.spinButton.enableBoardButtons();
    game_.engine.audio.stopAll();
    if (board_.lights.bonusEndsWithSeries) {
        view_.lights.clear();
    }
}

void Settlement::scheduleNext(const Verdict& verdict, Millis displayTime) {
    SharedTimers& timers = state_.timers;
    // A running series goes before autospin, which picks up again after the last free game because
    // its flag was left alone.
    if (state_.series.isFreespin()) {
        timers.freespinTimerId = scope_.after(displayTime, startSpin_);
        return;
    }
    game_.sounds.stop(boardSounds::backgroundChannel);
    if (state_.isAutospin) {
        timers.autospinTimerId = scope_.after(displayTime, startSpin_);
        hasAutoSpun_ = true;
    } else {
        timers.enableButtonTimerId =
            scope_.after(verdict.totalWin > 0 ? buttonDelayAfterWin : buttonDelayAfterLoss,
                         [this] { view_.spinButton.enableBoardButtons(); });
    }
}

void Settlement::queueReview(const Verdict& verdict) {
    // In these cases another spin or a feature follows, so no review page is queued.
    if (state_.isAutospin || state_.series.isFreespin() || verdict.isBonus) {
        return;
    }
    // A finished series is judged by its total: a last game that won 0 in a series worth 500 is
    // asked about as 500.
    const Coins win = verdict.endsSeries ? state_.series.freeSpinTotalWin() : verdict.totalWin;
    if (game_.bonus.shouldShowReview(win, state_.stake)) {
        state_.timers.showReviewPageTimerId =
            scope_.after(reviewDelay, [this] { game_.ads.showBonusReview(); });
    }
}

/// Opens one overlay at most. Whichever closes last resumes the timers.
void Settlement::celebrate(const Verdict& verdict) {
    SharedTimers& timers = state_.timers;
    const Coins seriesTotal = state_.series.freeSpinTotalWin();
    // The order ranks the overlays: a feature hides a mega win of the same spin, and the total of
    // a series goes before a big last game.
    if (verdict.isBonus) {
        // featureTimer is kept outside SharedTimers, so this pause holds the next spin but not the
        // opening of the feature.
        timers.pause();
        announceFeature();
    } else if (verdict.endsSeries && seriesTotal > 0) {
        timers.pause();
        showOverlay("SceneBonusFreeSpinTotalWin", {.freeSpinTotalWin = seriesTotal});
    } else if (verdict.totalWin >= GlobalVariable::winMultiplierToShowMegaWin * state_.stake) {
        timers.pause();
        // Until an autospin has been scheduled, autospinTimerId has been given no timer here to
        // report on.
        if (hasAutoSpun_) {
            game_.console.print("autospin timer id time left is {:.0f}",
                                timers.autospinTimerId.pause().count());
        }
        showOverlay("SceneBonusMegaWinWithTotal", {.megaWinTotal = verdict.totalWin});
    }
}

void Settlement::announceFeature() {
    state_.isFeaturePending = true;
    game_.sounds.stop(boardSounds::backgroundChannel);
    // The sound loops until openBonusOverlay stops its channel.
    game_.sounds.play(boardSounds::bonusStartSound, boardSounds::popupChannel, Audio::loopForever);
    state_.featureTimer = scope_.after(featureDelay, [this] { openBonusOverlay(); });
}

/// Not through the queue: a close of the game pays a feature only while it is pending, and its timer runs
/// only while nothing covers the board, so no prize is on screen.
void Settlement::openBonusOverlay() {
    game_.sounds.stop(boardSounds::popupChannel);
    // Free games take precedence over a wheel. The other branch reads board_.wheel unchecked, so a
    // board that can trigger a bonus needs one of the two.
    if (board_.freeGames) {
        game_.sounds.play(boardSounds::bonusBackgroundSound, boardSounds::backgroundChannel,
                          Audio::loopForever);
        game_.scenes.showOverlay("SceneBonusFreeSpin",
                                 withStake({.freeSpinNumber = board_.freeGames->freeSpinNumber}));
    } else {
        game_.chrome.finalizeCountUps();
        game_.scenes.showOverlay(board_.wheel->sceneName,
                                 withStake({.wheelNormalIndex = board_.wheel->wheelNormalIndex,
                                            .winMultiplier = state_.stake / board_.rules.totalLineBet}));
    }
    // Cleared only once the overlay has been asked for, so the feature counts as pending right up
    // to its opening.
    state_.isFeaturePending = false;
}

void Settlement::showOverlay(const std::string& name, OverlayParams params) {
    // A spin still settles under a coin shower or a bought wheel that a late purchase opened in mid-spin.
    game_.overlayQueue.show(name, withStake(std::move(params)));
}

OverlayOptions Settlement::withStake(OverlayParams params) const {
    // An overlay opened through here carries the stake of its spin.
    params.stake = state_.stake;
    return {.params = std::move(params)};
}

void Settlement::light(const Verdict& verdict) {
    if (verdict.isBonus) {
        // These lights are left alone by later free games. The game that ends the series is passed
        // over as well, since endFreeSpins has already cleared or kept them.
        view_.lights.glowBonusWin();
    } else if (!state_.series.isFreespin() && !verdict.endsSeries) {
        view_.lights.glowForResult(state_.endingFrameIndex, verdict.totalWin, state_.stake);
    }
}

} // namespace vellmoor
