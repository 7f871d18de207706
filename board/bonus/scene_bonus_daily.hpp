#pragma once

#include "board/bonus/amount_text.hpp"
#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

/// The daily bonus of a five-day streak, unveiled as a sum. It pays whenever it is opened and collected.
class SceneBonusDaily final : public GameOverlay {
public:
    explicit SceneBonusDaily(Game& owner);

    void didShow() override;
    void willHide() override;
    [[nodiscard]] bool showsPrize() const override { return true; }

private:
    void createArt();
    void createSum(double multiplier);
    void revealDailyBonus();
    void collectDailyBonus();

    int day_;
    Coins amount_ = 0;
    Image* bigLight_ = nullptr;
    Image* smallLight_ = nullptr;
    Image* todaysBadge_ = nullptr;
    Button* collectButton_ = nullptr;
    Text* baseText_ = nullptr;
    Text* dayText_ = nullptr;
    Text* vipText_ = nullptr;
    std::optional<AmountText> amountText_;
};

} // namespace vellmoor
