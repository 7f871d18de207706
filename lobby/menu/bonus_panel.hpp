#pragma once

#include "core/game.hpp"

namespace vellmoor {

/// The menu bonus: coins each time its clock runs out, and the mega wheel in place of every fifth.
class BonusPanel {
public:
    /// One lamp for each hourly bonus and the last for the wheel.
    static constexpr int fillCount = GlobalVariable::menuBonusMegaNumber + 1;

    BonusPanel(Game& game, Group& view);

    /// Follows the record and the clock.
    void updateBonusPanel();

private:
    [[nodiscard]] bool isMegaNext() const;

    void onFrameReleased();
    void onCollectReleased();
    void collectMenuBonus();
    void openShop();

    Game& game_;
    Image* wheel_;
    Image* specialCaption_;
    Image* megaCaption_;
    Button* collect_;
    UtilityImage::Images fills_;
    Text* countdown_;
};

} // namespace vellmoor
