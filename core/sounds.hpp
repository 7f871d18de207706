#pragma once

#include "core/record/game_settings.hpp"
#include "platform/engine/audio.hpp"

namespace vellmoor {

/// Plays sounds while the player has them switched on.
class Sounds {
public:
    Sounds(Audio& audio, const GameSettings& settings) : audio_(audio), settings_(settings) {}

    /// Replaces what plays on the channel. `loops` counts the repeats after the first play.
    void play(const std::string& file, int channel, int loops = 0) const {
        if (settings_.soundOn) {
            audio_.play(file, channel, loops);
        }
    }

    /// Plays only when the channel is idle; true when it did.
    bool playIfIdle(const std::string& file, int channel) const {
        const bool plays = settings_.soundOn && !audio_.isPlaying(channel);
        if (plays) {
            audio_.play(file, channel);
        }
        return plays;
    }

    void stop(int channel) const { audio_.stop(channel); }

private:
    Audio& audio_;
    const GameSettings& settings_;
};

} // namespace vellmoor
