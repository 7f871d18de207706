#pragma once

#include "board/bonus/bonus_overlay.hpp"

namespace vellmoor {

/// Asks the player to rate the game, and rewards the first rating. Leaving without one lets an offer follow.
class SceneBonusReview final : public BonusOverlay {
public:
    static constexpr Coins reward = 500;

    explicit SceneBonusReview(Game& owner);

    void willShow() override;

private:
    void rate();
};

} // namespace vellmoor
