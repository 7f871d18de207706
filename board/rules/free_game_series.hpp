#pragma once

#include "core/coins.hpp"

namespace vellmoor {

/// The books of a series of free games. The spin that starts a series is settled as part of it.
class FreeGameSeries {
public:
    /// Starts a series of `games` free games, or lengthens the running one by as many.
    void startFreeSpins(int games) {
        if (!isFreespin_) {
            *this = {};
            isFreespin_ = true;
        }
        freespinLeft_ += games;
    }

    /// Gathers the win of one spin, and ends the series if no game is left to play.
    void addGame(Coins win) {
        freeSpinTotalWin_ += win;
        if (freespinLeft_ == 0) {
            isFreespin_ = false;
        } else {
            --freespinLeft_;
        }
    }

    [[nodiscard]] bool isFreespin() const { return isFreespin_; }
    /// The games still to come after the one being played or about to start.
    [[nodiscard]] int freespinLeft() const { return freespinLeft_; }
    /// The wins of the running series, or of the last one.
    [[nodiscard]] Coins freeSpinTotalWin() const { return freeSpinTotalWin_; }

private:
    bool isFreespin_ = false;
    int freespinLeft_ = 0;
    Coins freeSpinTotalWin_ = 0;
};

} // namespace vellmoor
