/*
 * Draws every coin's size, start, delay and arc at random once, then derives its place from
 * timeCount_ alone. Since no position is accumulated, setting the count to 0 is enough to replay
 * the same shower.
 */
#include "board/bonus/coin_shower.hpp"

#include <cmath>

namespace vellmoor {
namespace {

constexpr int coinCount = 100;
constexpr int firstLeftwardCoin = 50;
constexpr double pointsPerFrame = 4;

} // namespace

CoinShower::CoinShower(const UtilityImage& kit, Group& group, Random& random) {
    for (int number = 1; number <= coinCount; ++number) {
        const double size = random(50, 150) / 100.0;
        const double spread = random(-100, 100) / 100.0;
        Image& image = kit.createImage(group, {.file = "assets/graphics/coin.png",
                                               .location = eighths(0.55 + spread, 5),
                                               .scale = kit.design.artScale() * size});
        const int delay = random(1, 100);
        const double width = random(100, 200) * (number < firstLeftwardCoin ? 1 : -1);
        const double rise = random(150, 250);
        // Makes the arc peak at `rise`, halfway along. With a width of 100 and a rise of 200 it is
        // 200 / 2500 = 0.08, and 50 points out the coin is 0.08 * 50 * 50 = 200 up.
        coins_.push_back({&image, {image.x, image.y}, delay, width, rise / (width * width / 4)});
    }
}

void CoinShower::doEffect() {
    ++timeCount_;
    placeCoins();
}

void CoinShower::startEffect() {
    timeCount_ = 0;
    placeCoins();
}

void CoinShower::placeCoins() {
    for (const Coin& coin : coins_) {
        // Takes the sign of the width, so leftward arcs rise too; a coin waits at its start until
        // its delay is over.
        const double flown = std::copysign(pointsPerFrame * std::max(0, timeCount_ - coin.delay), coin.width);
        coin.image->moveTo(coin.initialLocation + Point{flown, -coin.height * flown * (coin.width - flown)});
    }
}

} // namespace vellmoor
