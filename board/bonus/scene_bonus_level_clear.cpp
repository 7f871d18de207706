/*
 * Shows a level-up in three steps on one panel, swapping captions and amounts in place. The
 * constructor fills in the first step, and willShow() schedules the other two and the hiding, each
 * a third of the display time apart.
 */
#include "board/bonus/scene_bonus_level_clear.hpp"

#include "board/bonus/layout.hpp"
#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

std::string art(const std::string& name) {
    return "assets/bonus/levelup/" + name + ".png";
}

// Tells whether this level allows a higher bet than the one before. Level 1 has no predecessor, so
// it returns false before level 0 is looked up.
bool raisesMaxBet(int level) {
    return level > 1 &&
           UtilityBonus::calculateMaxBetByLevel(level) > UtilityBonus::calculateMaxBetByLevel(level - 1);
}

} // namespace

SceneBonusLevelClear::SceneBonusLevelClear(Game& owner, const OverlayParams& params)
    : GameOverlay(owner, ChromeTreatment::Untouched), level_(game.bonus.calculateLevel()) {
    const UtilityImage& kit = game.image;
    const ImageProperty onPanel{.location = bonusLayout::levelUpPanel};
    kit.createImageMulti(view(), {art("background")}, onPanel);
    // The order matters: showStep() finds a step's caption by its position in this list.
    captions_ = kit.createImageMulti(view(), {art("text1"), art("text2"), art("text3")}, onPanel);
    kit.createLabel(view(), bonusLayout::level, std::to_string(level_));
    firstAmount_ = &kit.createLabel(view(), bonusLayout::levelUpFirstAmount);
    secondAmount_ = &kit.createLabel(view(), bonusLayout::levelUpSecondAmount);
    smallCaption_ = &kit.createLabel(view(), bonusLayout::levelUpSmallCaption);
    if (raisesMaxBet(level_)) {
        kit.createImageMulti(view(), {art("maxBetBackground"), art("maxBet")}, onPanel);
    }

    firstAmount_->string = UtilityBasic::PrintNumber(static_cast<double>(params.levelUpBonus));
    // Needs the captions and labels above to exist already, as it writes to them.
    showStep(1, static_cast<double>(params.levelUpVpBonus));
}

void SceneBonusLevelClear::willShow() {
    GameOverlay::willShow();
    constexpr Millis stepTime = GlobalVariable::levelClearPopOutTime / 3;
    after(stepTime, [this] {
        // Only the first step has two amounts; the later ones use secondAmount_ alone.
        firstAmount_->string.clear();
        showStep(2, static_cast<double>(game.bonus.calculateSpecialBonus()));
    });
    after(2 * stepTime, [this] {
        smallCaption_->string = "UP TO";
        showStep(3, game.bonus.calculateMaxMegaBonus());
    });
    after(GlobalVariable::levelClearPopOutTime, [this] { hide(); });
    game.analytics.logLevelUp(level_);
}

void SceneBonusLevelClear::showStep(std::size_t step, double secondAmount) {
    for (Image* caption : captions_) {
        // Leaves one caption visible and hides the others, so steps may be shown in any order.
        caption->alpha = caption == captions_.at(step - 1) ? 1 : 0;
    }
    secondAmount_->string = UtilityBasic::PrintNumber(secondAmount);
}

} // namespace vellmoor
