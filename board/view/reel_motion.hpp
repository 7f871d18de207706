#pragma once

#include "board/description/spin_settings.hpp"
#include "board/rules/board_rules.hpp"

#include <optional>

namespace vellmoor {

class Random;

/// The frames that a sprite needs to go once round its reel.
inline constexpr int oneCircleTravelFrame = 12;

/// Where every sprite of one spin stands and what it shows, frame by frame. Each reel starts a frame after
/// the one before, turns its circles, takes the outcome's faces on the last, overshoots a step and drops
/// back.
class ReelMotion {
public:
    /// What began in a frame.
    struct Events {
        std::optional<int> arrivedReel; ///< this reel, never the last, now shows its outcome
        bool lastReelSpedUp = false;
    };

    /// `isLastReelFastSpin` needs settings with a fast last reel.
    ReelMotion(const BoardRules& rules, const SpinSettings& settings, const Grid& shown, const Grid& outcome,
               bool isLastReelFastSpin);

    /// Moves on by one frame. The faces that flash by are drawn from `random`.
    Events advance(Random& random);

    /// The frame in which the last reel comes to rest.
    [[nodiscard]] int totalFrames() const;
    [[nodiscard]] const Grid& shown() const { return shown_; }
    /// How far a sprite stands below the top of its reel, in rows.
    [[nodiscard]] double rowsDown(Cell cell) const;

private:
    struct SpriteState {
        double currentFrameInCircle = 0;
        int currentCircle = 0;
    };

    [[nodiscard]] double restingFrameInCircle(Cell cell) const;
    [[nodiscard]] double circles(int reel) const;
    [[nodiscard]] bool runsFast(int reel) const { return isLastReelFast_ && reel == size_.reels; }
    [[nodiscard]] Face spinningFace(Cell cell, Random& random) const;
    void moveReel(int reel, Random& random, Events& events);
    void moveSprite(Cell cell, double step, Random& random);

    const BoardRules& rules_;
    const SpinSettings& settings_;
    GridSize size_;
    Grid shown_;
    Grid outcome_;
    bool isLastReelFastSpin_;
    bool isLastReelFast_ = false;
    int spinFrameCount_ = 0;
    std::array<double, maxReels> currentFrame_{}; ///< the steps that each reel has made
    std::array<SpriteState, maxCells> sprites_{};
};

} // namespace vellmoor
