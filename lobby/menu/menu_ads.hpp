#pragma once

#include "core/game.hpp"

namespace vellmoor {

/// The slides beside the stages, one on show at a time, each leading to an offer, and the dots below them.
class MenuAds {
public:
    static constexpr Millis slideTime{5000};

    /// Starts on the first slide.
    MenuAds(Game& game, Group& view);

    void showNextMenuAd();

private:
    void setCurrentAlpha(double alpha);

    UtilityImage::Images slides_;
    UtilityImage::Images selectedDots_;
    std::size_t current_ = 0;
};

} // namespace vellmoor
