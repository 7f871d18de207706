#pragma once

#include "core/drawing/utility_image.hpp"
#include "platform/services/random.hpp"

namespace vellmoor {

/// A fountain of coins that leap from below the screen, one after another, for five seconds.
class CoinShower {
public:
    /// Builds the coins on top of `group`, out of sight.
    CoinShower(const UtilityImage& kit, Group& group, Random& random);

    /// Moves the fountain on by one frame.
    void doEffect();
    /// Starts it over, on the same arcs.
    void startEffect();

private:
    /// Lengths are in content points.
    struct Coin {
        Image* image = nullptr;
        Point initialLocation;
        int delay = 0;     ///< in frames
        double width = 0;  ///< of its arc; negative flies left
        double height = 0; ///< the arc's coefficient
    };

    void placeCoins();

    std::vector<Coin> coins_;
    int timeCount_ = 0;
};

} // namespace vellmoor
