#pragma once

#include "platform/engine/resources.hpp"

#include <array>

namespace vellmoor {

/// Numbered audio channels. Whether one is playing follows the game's clock, so the game behaves the same
/// with and without a sound card.
class Audio {
public:
    /// Channels count from 1.
    static constexpr int channelCount = 8;
    static constexpr int loopForever = -1;

    Audio(AudioOutput& output, const FrameClock& clock) : output_(output), clock_(clock) {}

    /// Replaces what plays on the channel. `loops` counts the repeats after the first play.
    void play(const std::string& file, int channel, int loops = 0);
    void stop(int channel);
    void stopAll();
    /// From 0 to 1; it holds for every later sound of the channel.
    void setVolume(int channel, double volume);

    [[nodiscard]] bool isPlaying(int channel) const;
    /// The file that plays on the channel; empty when it is idle.
    [[nodiscard]] std::string playing(int channel) const;
    [[nodiscard]] double volume(int channel) const { return channels_.at(channel).volume; }

private:
    struct Channel {
        std::string file;
        Millis endTime{};
        double volume = 1;
    };

    AudioOutput& output_;
    const FrameClock& clock_;
    std::array<Channel, channelCount + 1> channels_;
};

} // namespace vellmoor
