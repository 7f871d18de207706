/*
 * Turns a score into mono samples by adding up decaying sine waves. `perform` makes one buffer,
 * and each stage then works on it in place: the lines are played into it, the reverb is added, and
 * the tail past the score's end is folded back or cut off. Loudness comes last because each
 * earlier stage changes the level.
 */
#include "tools/art/sound/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vellmoor::art {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double ringOutTime = 5;        // Seconds after which the last note and its reverb are inaudible.
constexpr double decaysToSilence = 10;   // 87 dB.
constexpr double highestPartial = 11000; // Hz; anything above only adds harshness.
constexpr double loudnessWindow = 0.05;  // Seconds.
constexpr double fadeOutShare = 0.15;

std::size_t samplesIn(double seconds) {
    // Rounds to the nearest sample, so 0.05 s gives 2205 samples.
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Rises from 0 to 1 without a corner as `progress` does, and stays there.
double ease(double progress) {
    return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * progress);
}

double frequencyOf(const std::string& note) {
    constexpr std::string_view letters = "C D EF G A B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    // The index of a letter is its semitone above C, the blanks standing for the sharps: C is 0, F
    // is 5, B is 11. A word of the wrong length becomes `npos`, which also keeps `back()` below
    // from being called on an empty one.
    const std::size_t semitone = note.size() == 2 || sharp ? letters.find(note[0]) : std::string_view::npos;
    if (semitone == std::string_view::npos || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("not a note: " + note);
    }
    // F#4 gives 0 + 5 + 1 - 9 = -3, three semitones below A4, or about 370 Hz.
    const int aboveA4 = (note.back() - '4') * 12 + static_cast<int>(semitone) + (sharp ? 1 : 0) - 9;
    return 440 * std::exp2(aboveA4 / 12.0);
}

// Adds to what `out` already holds, so chords, lines and notes still ringing mix.
void strike(std::span<float> out, const Voice& voice, double frequency, double gain) {
    for (const Partial& partial : voice.partials) {
        const double pitch = frequency * partial.ratio;
        if (pitch > highestPartial) {
            continue;
        }
        const std::size_t count = std::min(out.size(), samplesIn(partial.decay * decaysToSilence));
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            const double envelope = ease(time / voice.attack) * std::exp(-time / partial.decay);
            out[i] += static_cast<float>(gain * partial.gain * envelope * std::sin(2 * pi * pitch * time));
        }
    }
}

void play(Samples& out, const Line& line, const Score& score) {
    std::istringstream words{std::string(line.notes)};
    int position = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            continue;
        }
        // Rests count as positions but bar lines do not. With a step of 0.25 s and a stride of 2,
        // the third word starts at 2 * 2 * 0.25 = 1 s.
        const double start = position++ * line.stride * score.step;
        if (samplesIn(start) >= samplesIn(score.length)) {
            throw std::invalid_argument("longer than its score: " + std::string(line.notes));
        }
        if (word == ".") {
            continue;
        }
        // The swell is even in decibels: with 6 dB, a note halfway through gains 3 dB, a factor of
        // about 1.41.
        const double gain = line.gain * gainOf(score.swell * start / score.length);
        std::istringstream chord(word);
        for (std::string note; std::getline(chord, note, '+');) {
            strike(std::span(out).subspan(samplesIn(start)), line.voice, frequencyOf(note), gain);
        }
    }
}

/// Echoes every `delay` samples, each quieter and duller than the last.
Samples echoes(const Samples& dry, std::size_t delay) {
    constexpr float feedback = 0.76F;
    constexpr float damping = 0.45F;
    Samples wet(dry.size());
    float dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        // Mixes 55% of the echo with 45% of the running average, which dulls it. The feedback must
        // stay below 1 for the echoes to die away.
        dulled = std::lerp(wet[i - delay], dulled, damping);
        wet[i] = dry[i - delay] + feedback * dulled;
    }
    return wet;
}

/// An all-pass filter: smears distinct echoes into a wash without colouring them.
void diffuse(Samples& sound, std::size_t delay) {
    constexpr float feedback = 0.5F;
    // The filter needs the old input as well as the new output `delay` samples back, and the loop
    // overwrites `sound`.
    const Samples input = sound;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float delayed = i < delay ? 0 : input[i - delay] + feedback * sound[i - delay];
        sound[i] = delayed - feedback * input[i];
    }
}

void addReverb(Samples& sound, double amount) {
    constexpr double hallGain = 0.14;
    // The delays are primes, so that their echoes seldom coincide and ring.
    Samples wet(sound.size());
    // These echoes run side by side on the dry sound and are summed; the diffusers below run one
    // after another on that sum.
    for (const std::size_t delay : {1087, 1231, 1361, 1499, 1657, 1801}) {
        std::ranges::transform(wet, echoes(sound, delay), wet.begin(), std::plus{});
    }
    for (const std::size_t delay : {479, 293, 149}) {
        diffuse(wet, delay);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] += static_cast<float>(amount * hallGain) * wet[i];
    }
}

void wrapAround(Samples& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) {
        // In a loop of 2 s, what sounds at 5 s is added at 1 s. The targets all lie below
        // `length`, so nothing is folded twice.
        sound[i % length] += sound[i];
    }
    sound.resize(length);
}

void fadeOut(Samples& sound, std::size_t length) {
    sound.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Exactly 0 at the last sample, so the sound ends in silence. A sound of 2 s starts to
        // fade 0.3 s before its end.
        const double shareLeft = static_cast<double>(length - 1 - i) / static_cast<double>(length);
        sound[i] *= static_cast<float>(ease(shareLeft / fadeOutShare));
    }
}

void setLoudness(Samples& sound, double decibels) {
    const std::size_t window = std::min(sound.size(), samplesIn(loudnessWindow));
    double loudest = 0;
    // Windows overlap by about three quarters, so a short peak is not split between two of them.
    for (std::size_t start = 0; start + window <= sound.size(); start += window / 4) {
        const auto heard = std::span(sound).subspan(start, window);
        loudest = std::max(loudest, std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0));
    }
    // For -20 dB the target RMS is 0.1; a loudest window of RMS 0.2 gives a gain of 0.5.
    const double gain = gainOf(decibels) / std::sqrt(loudest / static_cast<double>(window));
    for (float& sample : sound) {
        sample *= static_cast<float>(gain);
    }
}

} // namespace

Samples perform(const Score& score) {
    Samples sound(samplesIn(score.length + ringOutTime));
    for (const Line& line : score.lines) {
        play(sound, line, score);
    }
    addReverb(sound, score.reverb);
    if (score.loops) {
        wrapAround(sound, samplesIn(score.length));
    } else {
        fadeOut(sound, samplesIn(score.length));
    }
    setLoudness(sound, score.loudness);
    return sound;
}

} // namespace vellmoor::art
