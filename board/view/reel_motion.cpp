/*
 * Works out a spin frame by frame without drawing it: `advance` moves the reels that have started,
 * and the caller reads back faces and positions. A sprite runs round a circle of 12 frames and
 * changes its face as it wraps to the top. `totalFrames` is worked out apart from the steps in
 * `moveReel`, so a change to one must be matched in the other.
 */
#include "board/view/reel_motion.hpp"

#include "platform/services/random.hpp"

#include <cmath>

namespace vellmoor {
namespace {

/// One frame past the resting place and one to drop back.
constexpr int bounceFrames = 2;

constexpr int spinStartDelay(int reel) {
    return reel - 1;
}

} // namespace

ReelMotion::ReelMotion(const BoardRules& rules, const SpinSettings& settings, const Grid& shown,
                       const Grid& outcome, bool isLastReelFastSpin)
    : rules_(rules), settings_(settings), size_(rules.dimension), shown_(shown), outcome_(outcome),
      isLastReelFastSpin_(isLastReelFastSpin) {
    size_.forEachCell([this](Cell cell) { sprites_[cell.offset()] = {restingFrameInCircle(cell)}; });
}

ReelMotion::Events ReelMotion::advance(Random& random) {
    ++spinFrameCount_;
    Events events;
    for (int reel = 1; reel <= size_.reels && spinStartDelay(reel) < spinFrameCount_; ++reel) {
        moveReel(reel, random, events);
    }
    return events;
}

int ReelMotion::totalFrames() const {
    double turns = settings_.circles(size_.reels);
    if (isLastReelFastSpin_) {
        const FastLastReel& fast = *settings_.fastLastReel;
        // The last reel has made as many turns as its neighbour when it speeds up. With 6 slow
        // turns, 7 planned and both multipliers 2, that gives 6 + (14 - 6) / 2 = 10.
        const int slowTurns = settings_.circles(size_.reels - 1);
        turns = slowTurns +
                (turns * fast.additionalCircleMultiplier - slowTurns) / fast.additionalSpeedMultiplier;
    }
    // With 5 reels and 7 turns for the last, this is 84 + 4 + 2 = 90: it moves in frames 5 to 89
    // and rests in frame 90.
    return static_cast<int>(std::lround(turns * oneCircleTravelFrame)) + spinStartDelay(size_.reels) +
           bounceFrames;
}

double ReelMotion::rowsDown(Cell cell) const {
    return sprites_[cell.offset()].currentFrameInCircle * size_.sprites / oneCircleTravelFrame;
}

double ReelMotion::restingFrameInCircle(Cell cell) const {
    // The cast keeps the fraction: sprite 2 of 5 rests at 12 / 5 = 2.4, which rowsDown turns back
    // into 1 row.
    return static_cast<double>((cell.sprite - 1) * oneCircleTravelFrame) / size_.sprites;
}

double ReelMotion::circles(int reel) const {
    return settings_.circles(reel) *
           (runsFast(reel) ? settings_.fastLastReel->additionalCircleMultiplier : 1);
}

Face ReelMotion::spinningFace(Cell cell, Random& random) const {
    const Face blank = rules_.blankIndex;
    // The lowest sprite comes in right above sprite 1, which may still show a symbol of the spin before.
    const bool wouldTouchSymbol = cell.sprite == size_.sprites && shown_[{cell.reel, 1}] != blank;
    if (blank != noFace && (outcome_[cell] == blank || wouldTouchSymbol)) {
        return blank;
    }
    return random(1, rules_.normalTotal);
}

void ReelMotion::moveReel(int reel, Random& random, Events& events) {
    double& currentFrame = currentFrame_[reel - 1];
    const double totalFrame = circles(reel) * oneCircleTravelFrame;
    if (currentFrame > totalFrame) {
        for (Cell cell{reel, 1}; cell.sprite <= size_.sprites; ++cell.sprite) {
            sprites_[cell.offset()].currentFrameInCircle = restingFrameInCircle(cell);
        }
        // A resting reel comes here each frame, so the flag makes this happen once. The last reel
        // moves after this one and is fast from the same frame.
        if (isLastReelFastSpin_ && !isLastReelFast_ && reel == size_.reels - 1) {
            isLastReelFast_ = true;
            events.lastReelSpedUp = true;
        }
        return;
    }
    const double step = runsFast(reel) ? settings_.fastLastReel->additionalSpeedMultiplier : 1;
    for (Cell cell{reel, 1}; cell.sprite <= size_.sprites; ++cell.sprite) {
        moveSprite(cell, step, random);
    }
    currentFrame += step;
    // Steps of 1 meet the total exactly. A fast step could jump over it, but the last reel is left
    // out.
    if (currentFrame == totalFrame && reel < size_.reels) {
        events.arrivedReel = reel;
    }
}

void ReelMotion::moveSprite(Cell cell, double step, Random& random) {
    SpriteState& sprite = sprites_[cell.offset()];
    if (sprite.currentFrameInCircle >= oneCircleTravelFrame) {
        sprite.currentFrameInCircle = 0;
        ++sprite.currentCircle;
        shown_[cell] =
            sprite.currentCircle < circles(cell.reel) ? spinningFace(cell, random) : outcome_[cell];
    }
    sprite.currentFrameInCircle += step;
}

} // namespace vellmoor
