#pragma once

#include <string_view>
#include <vector>

namespace vellmoor::art {

inline constexpr int sampleRate = 44100;

/// Mono audio at `sampleRate`; full scale is 1.
using Samples = std::vector<float>;

/// One sine component of an instrument's tone.
struct Partial {
    double ratio; ///< to the note's frequency
    double gain;
    double decay; ///< seconds to fall to 1/e
};

/// A struck instrument: partials that swell together and each die away at their own rate.
struct Voice {
    double attack; ///< seconds
    std::vector<Partial> partials;
};

/// What one instrument plays.
struct Line {
    Voice voice;
    double gain;
    /// One word a step: a note ("F#4"), a chord ("C4+E4") or a rest ("."). Bar lines ("|") take no time.
    std::string_view notes;
    double stride = 1; ///< steps of the score that each word lasts
};

/// A whole sound: lines that start together, and how they are mixed.
struct Score {
    double length;      ///< seconds, exactly
    double step;        ///< seconds
    double loudness;    ///< RMS of the loudest 50 ms, in dB of full scale
    double reverb = 0;  ///< 0 is dry, 1 a hall
    double swell = 0;   ///< decibels gained from the start to the end
    bool loops = false; ///< what rings past the end is heard at the start; otherwise it fades out
    std::vector<Line> lines;
};

/// Plays the score. Throws std::invalid_argument for a misspelt note or a line longer than the score.
[[nodiscard]] Samples perform(const Score& score);

} // namespace vellmoor::art
