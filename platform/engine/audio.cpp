/*
 * Drives the sound output and works out from a sound's length and the game clock when its channel
 * falls idle, without asking the output.
 */
#include "platform/engine/audio.hpp"

namespace vellmoor {

void Audio::play(const std::string& file, int channel, int loops) {
    // Comes before the load, so the channel falls silent even when the new sound cannot be loaded.
    stop(channel);
    const std::optional<Millis> length = output_.load(file);
    if (!length) {
        return;
    }
    Channel& state = channels_.at(channel);
    state.file = file;
    // A 1500 ms sound with `loops` 2 ends 4500 ms from now.
    state.endTime = loops < 0 ? Millis::max() : clock_.now() + *length * (loops + 1.0);
    output_.play(file, channel, loops);
}

void Audio::stop(int channel) {
    channels_.at(channel).endTime = {};
    output_.stop(channel);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        stop(channel);
    }
}

void Audio::setVolume(int channel, double volume) {
    channels_.at(channel).volume = volume;
    output_.setVolume(channel, volume);
}

bool Audio::isPlaying(int channel) const {
    return clock_.now() < channels_.at(channel).endTime;
}

std::string Audio::playing(int channel) const {
    return isPlaying(channel) ? channels_.at(channel).file : std::string{};
}

} // namespace vellmoor
