#pragma once

#include "board/bonus/amount_text.hpp"
#include "board/bonus/bonus_overlay.hpp"
#include "board/bonus/coin_shower.hpp"

namespace vellmoor {

/// The coin shower: five seconds of fountain over the scene, while the balance counts up.
class SceneBonusMegaWin final : public BonusOverlay {
public:
    SceneBonusMegaWin(Game& owner, const OverlayParams& params);

    void didShow() override;
    [[nodiscard]] bool showsPrize() const override { return true; }

private:
    void closeBonusOverlay() override;

    std::optional<CoinShower> shower_;
};

/// The big win: counts a spin's win up over the fountain, and closes on a touch or soon after the count.
class SceneBonusMegaWinWithTotal final : public BonusOverlay {
public:
    SceneBonusMegaWinWithTotal(Game& owner, const OverlayParams& params);

    void didShow() override;
    void willHide() override;
    [[nodiscard]] bool showsPrize() const override { return true; }

private:
    void countUpAmount(Coins megaWinTotal, Coins stake);

    std::optional<CoinShower> shower_;
    std::optional<AmountText> amount_;
    Handle restartTimer_;
};

} // namespace vellmoor
