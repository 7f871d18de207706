/*
 * Keeps the balance, bet, last win, level and VIP displays in step with the player's record, and
 * credits coins to it. A credit changes and saves the record first, then lets a count-up catch up
 * on screen, while the refresh goes on writing the true text hidden beneath. The count-ups get
 * callbacks that end them here, and opening a page ends the balance's early. Button state is
 * derived in one place from the board's hold and the number of overlay holds.
 */
#include "core/chrome/utility_interface.hpp"

#include "core/drawing/utility_special_effect.hpp"
#include "core/economy/utility_bonus.hpp"
#include "core/utility_basic.hpp"

#include <utility>

namespace vellmoor {

UtilityInterface::UtilityInterface(Engine& engine, const UtilityImage& kit, PlayerRecord& record,
                                   TempParameter& temp, const UtilityBonus& bonus, const Sounds& sounds)
    : engine_(engine), design_(kit.design), record_(record), temp_(temp), bonus_(bonus),
      scope_(engine.scheduler), topBar_(*chromeGroup_, kit), stageBar_(*chromeGroup_, kit),
      vipBar_(*chromeGroup_, kit), buttons_(topBar_.buttons),
      totalAmountCountUp_(engine.scheduler, *topBar_.totalAmountStatus, *topBar_.totalAmountEffect, sounds,
                          GlobalVariable::backgroundChannel, [this] { finalizeTotalAmount(); }),
      lastWinCountUp_(engine.scheduler, *stageBar_.lastWinStatus, *stageBar_.lastWinEffect, sounds,
                      GlobalVariable::popupChannel, [this] { finalizeLastWin(); }) {
    // Insert keeps the entry already there, so an id found in both bars stays with the top bar.
    buttons_.insert(stageBar_.buttons.begin(), stageBar_.buttons.end());
}

void UtilityInterface::createGlobalObjects() {
    engine_.root.insert(*chromeGroup_);
    stageBar_.pulseBuyBottom(scope_);
}

void UtilityInterface::updateTotalAmount() {
    topBar_.totalAmountStatus->string = UtilityBasic::PrintNumber3(record_->totalAmount);
    stageBar_.totalBetStatus->string = UtilityBasic::PrintNumber2(record_->totalBet);
    stageBar_.lastWinStatus->string = UtilityBasic::PrintNumber3(temp_.lastWin);
    // Must precede the top bar's refresh, which takes the level worked out here.
    temp_.level = bonus_.calculateLevel();
    temp_.vipLevel = bonus_.getVipLevelIndex();
    topBar_.refresh(bonus_, record_->totalScore, temp_.level);
    if (isBonusObjectVisible()) {
        vipBar_.refresh(bonus_);
    }
}

void UtilityInterface::updateScore(Coins amount) {
    if (amount > 0) {
        record_->totalAmount += amount;
        record_.save();
    }
    showCredit(amount);
}

void UtilityInterface::showCredit(Coins amount) {
    engine_.console.print("update score {}", amount);
    if (amount > 0) {
        // The balance already includes the amount: after a credit of 200 to 1000, the count runs
        // from 1200 - 200 to 1200.
        const Coins balance = record_->totalAmount;
        // The start runs first, as the argument: it stops the channel, so a sound begun before it
        // would be cut off.
        totalAmountCountUp_.playSound(
            totalAmountCountUp_.start(balance - amount, balance, record_->totalBet));
    }
}

void UtilityInterface::addScore(Coins amount) {
    if (amount > 0) {
        // A running count aims at the old balance, so it ends before the amount is added.
        finalizeTotalAmount();
        record_->totalAmount += amount;
        record_.save();
    }
}

void UtilityInterface::updateLastWin(Coins amount, bool fromZero) {
    const Coins start = fromZero ? 0 : temp_.lastWin;
    if (amount > start) {
        const std::int64_t steps = lastWinCountUp_.start(start, amount, record_->totalBet);
        engine_.console.print("totalUpdate {}", steps);
        if (!fromZero) {
            lastWinCountUp_.playSound(steps);
        }
    }
    // Also set when the amount is no higher than the start, where no count begins; the box then
    // follows at the next refresh.
    temp_.lastWin = amount;
}

void UtilityInterface::finalizeTotalAmount() {
    engine_.console.print("finalize score");
    totalAmountCountUp_.finish();
}

void UtilityInterface::finalizeCountUps() {
    finalizeTotalAmount();
    finalizeLastWin();
}

void UtilityInterface::showPiggyEffect() {
    UtilitySpecialEffect::playZoomEffect(scope_, button("Piggy"), {.time = 500ms}, design_.artScale());
}

void UtilityInterface::disableAllButton() {
    isHeldByBoard_ = true;
    updateButtons();
}

void UtilityInterface::enableAllButton() {
    isHeldByBoard_ = false;
    updateButtons();
}

void UtilityInterface::holdButtons() {
    ++overlayHolds_;
    updateButtons();
}

void UtilityInterface::releaseButtons() {
    // Needs an earlier hold to match: buttons work only at exactly 0, so a count of -1 would keep
    // them dead.
    --overlayHolds_;
    updateButtons();
}

void UtilityInterface::updateButtons() {
    const bool isEnabled = !isHeldByBoard_ && overlayHolds_ == 0;
    if (std::exchange(isButtonEnabled_, isEnabled) != isEnabled) {
        engine_.console.print("{} all button", isEnabled ? "enable" : "disable");
    }
    for (const auto& [id, each] : buttons_) {
        each->isEnabled = isEnabled;
    }
    stageBar_.setGreyed(!isEnabled);
}

void UtilityInterface::showBonusObject() {
    vipBar_.group.isVisible = true;
    // Refreshed at once because the regular update skips this bar while it is hidden.
    vipBar_.refresh(bonus_);
}

void UtilityInterface::setBuyPageOpen(bool isOpen) {
    isBuyPageOpen_ = isOpen;
    vipBar_.setPointsToNextShown(isOpen);
}

void UtilityInterface::openPage(const std::string& name) {
    finalizeTotalAmount();
    if (isStageObjectVisible()) {
        finalizeLastWin();
    }
    engine_.scenes.showOverlay(name);
}

} // namespace vellmoor
