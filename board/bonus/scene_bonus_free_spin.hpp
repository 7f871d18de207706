#pragma once

#include "board/bonus/amount_text.hpp"
#include "board/bonus/bonus_overlay.hpp"

#include <array>

namespace vellmoor {

/// A number of free games that has a picture.
struct FreeSpinNumberArt {
    int number;
    const char* file;
};

/// The first stands in for any other number.
inline constexpr auto freeSpinNumberArt = std::to_array<FreeSpinNumberArt>({
    {10, "assets/bonus/freespin/ten.png"},
    {8, "assets/bonus/freespin/eight.png"},
    {12, "assets/bonus/freespin/twelve.png"},
    {15, "assets/bonus/freespin/fifteen.png"},
});

/// Announces a series of free games for three seconds.
class SceneBonusFreeSpin final : public BonusOverlay {
public:
    SceneBonusFreeSpin(Game& owner, const OverlayParams& params);

    void willShow() override;
    [[nodiscard]] bool showsPrize() const override { return true; }
};

/// Counts up what a series of free games or a wheel has paid, and closes on a touch or after ten seconds.
class SceneBonusFreeSpinTotalWin final : public BonusOverlay {
public:
    SceneBonusFreeSpinTotalWin(Game& owner, const OverlayParams& params);

    void willShow() override;
    void willHide() override;
    [[nodiscard]] bool showsPrize() const override { return true; }

private:
    std::optional<AmountText> amount_;
};

} // namespace vellmoor
