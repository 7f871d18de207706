#include "tools/art/sound/sounds.hpp"

#include "tools/art/sound/mp3.hpp"
#include "tools/art/sound/synth.hpp"

#include <map>
#include <string>

// Everything is in C major, so that sounds that overlap on different channels agree.

namespace vellmoor::art {
namespace {

const Voice marimba{0.003, {{1, 1, 0.17}, {4, 0.2, 0.04}, {9.8, 0.04, 0.012}}};
// The second partial is a little out of tune with the first, which makes the note shimmer.
const Voice bell{0.002,
                 {{1, 0.8, 0.4}, {1.003, 0.2, 0.5}, {2, 0.22, 0.25}, {3, 0.08, 0.14}, {5.4, 0.05, 0.05}}};
const Voice coin{0.001, {{1, 1, 0.08}, {2.76, 0.18, 0.035}, {5.4, 0.05, 0.015}}};
const Voice pluck{0.004, {{1, 1, 0.2}, {2, 0.5, 0.13}, {3, 0.28, 0.09}, {4, 0.13, 0.06}, {5, 0.06, 0.04}}};
// Rich in overtones, since a phone's speaker cannot play the fundamental.
const Voice bass{0.008, {{1, 1, 0.22}, {2, 0.6, 0.17}, {3, 0.3, 0.11}, {4, 0.12, 0.07}}};
const Voice horn{0.035, {{1, 1, 0.45}, {2, 0.6, 0.4}, {3, 0.35, 0.3}, {4, 0.16, 0.22}, {5, 0.07, 0.15}}};
const Voice block{0.0008, {{1, 1, 0.009}, {2.4, 0.4, 0.005}, {4.1, 0.15, 0.003}}};

// Loudness, in dB. Several channels play at once, so even the loudest leaves room.
constexpr double background = -22;
constexpr double feedback = -20;
constexpr double celebration = -17;

using Scores = std::map<std::string, Score>;

/// A button's answer: a few quick notes over a wooden click.
Score buttonPress(std::string_view notes, double length) {
    return {.length = length,
            .step = 0.055,
            .loudness = feedback,
            .reverb = 0.2,
            .lines = {{marimba, 1, notes}, {block, 0.5, "C6"}}};
}

Scores buttonSounds() {
    return {
        {"buttonSound", buttonPress("G5", 0.25)},
        {"plusBetSound", buttonPress("E5 A5", 0.35)},
        {"minusBetSound", buttonPress("G5 D5", 0.35)},
        {"maxBetSound", buttonPress("C5 E5 G5 C6+E6", 0.7)},
        {"spinButtonSound", buttonPress("C4+G4 C5", 0.25)},
    };
}

/// Eight steps for each of three reels. It is over by 2.66 s, since a spin that finds it playing is silent.
Score spin(std::string_view ripple, std::string_view roots) {
    return {.length = 2.6,
            .step = 0.1,
            .loudness = background,
            .reverb = 0.4,
            .lines = {{marimba, 1, ripple}, {bass, 0.7, roots, 4}, {block, 0.2, "G5 C6 G5 C6 G5 C6", 4}}};
}

Scores reelSounds() {
    return {
        // The two take turns, as a question and its answer.
        {"spinSound2", spin("C5 G4 E5 G4 D5 G4 E5 G5 | A4 E4 C5 E4 D5 A4 C5 E5 | D5 G4 B4 D5 G5 . D5",
                            "C3 G3 | A2 E3 | G2 D3")},
        {"spinSound1", spin("A4 F4 C5 F4 D5 A4 C5 F5 | D5 G4 B4 G4 E5 G4 D5 G5 | E5 G4 C5 E5 G5 . C5",
                            "F2 C3 | G2 D3 | C3 C3")},
        // Climbs for the three seconds of a fast last reel, and leaves the chord unresolved.
        {"fastSpinSound",
         {.length = 3,
          .step = 0.07,
          .loudness = celebration,
          .reverb = 0.5,
          .swell = 7,
          .lines = {{marimba, 1,
                     "G4 D5 B4 D5 G4 D5 B4 D5 | A4 E5 C5 E5 A4 E5 C5 E5 | B4 F5 D5 F5 B4 F5 D5 F5 | "
                     "C5 G5 E5 G5 C5 G5 E5 G5 | D5 B5 G5 B5 D6 B5 D6"},
                    {horn, 0.22, "G3+D4 A3+E4 B3+F4 C4+G4 D4+B4", 8},
                    {bass, 0.6, "G2 G2 G2 G2 G2 G2 G2 G2 G2 G2", 4}}}},
        {"specialSymbolSound",
         {.length = 0.8,
          .step = 0.06,
          .loudness = feedback,
          .reverb = 0.6,
          .lines = {{bell, 1, "G5 C6 G6"}, {coin, 0.3, ". . . C7 E7"}}}},
    };
}

Scores winSounds() {
    return {
        // One repeat for every 30 steps of a count-up, at 30 ms each.
        {"winSound",
         {.length = 0.9,
          .step = 0.075,
          .loudness = feedback,
          .reverb = 0.5,
          .loops = true,
          .lines = {{coin, 0.7, "C6 E6 G6 E6 G6 A6 G6 E6 D6 E6 D6 G5"},
                    {marimba, 0.8, "C5 E5 G5 E5", 3},
                    {bass, 0.5, "C3 G3", 6}}}},
        {"winSoundShort",
         {.length = 0.8,
          .step = 0.06,
          .loudness = feedback,
          .reverb = 0.5,
          .lines = {{coin, 0.8, "G5 C6 E6 G6"}, {bell, 0.5, ". . . C6+E6"}, {marimba, 0.7, "C5 . . G4+E5"}}}},
        // Heard twice in the three seconds before a bonus opens.
        {"bonusStartSound",
         {.length = 1.5,
          .step = 0.09375,
          .loudness = celebration,
          .reverb = 0.6,
          .loops = true,
          .lines = {{bell, 0.6, "C6 G5 C6 E6 G6 E6 C6 E6 | F6 C6 A5 C6 G6 D6 B5 D6"},
                    {horn, 0.35, "E4+G4+C5 . . E4+G4+C5 | F4+A4+C5 . G4+B4+D5 .", 2},
                    {bass, 0.8, "C3 G2 F2 G2", 4}}}},
    };
}

Scores wheelSounds() {
    return {
        // A fairground waltz, for as long as the wheel waits to be touched.
        {"wheelStartSound",
         {.length = 8.64,
          .step = 0.36,
          .loudness = feedback,
          .reverb = 0.6,
          .loops = true,
          .lines = {{bell, 0.8,
                     "G5 . C6 D6 E6 . | G6 . . . E6 . | F6 . E6 D6 A5 . | D6 . . . . . | "
                     "B5 . D6 E6 F6 . | A6 . G6 . E6 . | D6 . A5 . B5 . | C6 . . . E5 F5",
                     0.5},
                    {pluck, 0.28,
                     ". E4+G4 E4+G4 | . E4+G4 G4+C5 | . F4+A4 F4+A4 | . F4+A4 A4+D5 | "
                     ". F4+B4 F4+B4 | . E4+G4 G4+C5 | . F4+A4 F4+B4 | . E4+G4 E4+C5"},
                    {bass, 0.8, "C3 G2 D3 A2 G2 C3 G2 C3", 3}}}},
        // Over before the next step of the game cuts it off.
        {"wheelSpinSound", {.length = 0.03, .step = 0.03, .loudness = feedback, .lines = {{block, 1, "G5"}}}},
        {"wheelEndSound",
         {.length = 2.6,
          .step = 0.11,
          .loudness = celebration,
          .reverb = 0.8,
          .lines = {{horn, 0.4, "E4+G4 G4+C5 C5+E5 . A4+F5 . B4+D5 . E4+G4+C5+G5"},
                    {bell, 0.55, "G5 C6 E6 . F6 . D6 . C6+G6"},
                    {coin, 0.3, ". . . . . . . . . C6 E6 G6 C7 G6 C7 E7"},
                    {bass, 0.9, "C3 . F2 G2 C3", 2}}}},
    };
}

/// Sixteen bars in quavers: the tune on the marimba, then a higher answer on the bells.
Scores freeGameMusic() {
    const Line tune{
        marimba, 1,
        "E5 . G5 E5 . C5 D5 E5 | C5 . A4 . . C5 E5 . | F5 . A5 F5 . C5 D5 F5 | D5 . . B4 G4 . . . | "
        "E5 . G5 E5 . C5 D5 E5 | A5 . E5 . . C5 E5 . | F5 . D5 A4 . B4 D5 . | C5 . . . . E5 F5 G5"};
    const Line answer{
        bell, 0.6,
        ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . G5 B5 | "
        ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . | "
        "A5 . C6 . F6 . E6 D6 | . B5 . G5 . . A5 B5 | G5 . B5 . E6 . D6 C6 | . A5 . E5 . . G5 . | "
        "F5 . A5 . D6 . C6 A5 | B5 . D6 . G6 . F6 D6 | E6 . C6 G5 . C6 E6 . | D6 . . B5 G5 . . ."};
    const Line offbeats{pluck, 0.3,
                        ". E4+G4 . E4+G4 | . E4+A4 . E4+A4 | . F4+A4 . F4+A4 | . D4+G4 . D4+G4 | "
                        ". E4+G4 . E4+G4 | . E4+A4 . E4+A4 | . F4+A4 . F4+G4 | . E4+G4 . E4+G4 | "
                        ". F4+A4 . A4+C5 | . G4+B4 . B4+D5 | . E4+G4 . G4+B4 | . E4+A4 . A4+C5 | "
                        ". F4+A4 . A4+D5 | . G4+B4 . F4+B4 | . E4+G4 . G4+C5 | . G4+B4 . F4+B4",
                        2};
    const Line roots{bass, 0.85,
                     "C3 G2 | A2 E3 | F2 C3 | G2 B2 | C3 G2 | A2 E3 | D3 G2 | C3 E3 | "
                     "F2 C3 | G2 D3 | E3 B2 | A2 E3 | D3 A2 | G2 B2 | C3 E3 | G2 B2",
                     4};
    return {{"freeSpinSound",
             {.length = 25.6,
              .step = 0.2,
              .loudness = feedback,
              .reverb = 0.5,
              .loops = true,
              .lines = {tune, answer, offbeats, roots}}}};
}

} // namespace

void makeSounds(const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "assets/sound";
    std::filesystem::create_directories(folder);
    for (const Scores& group : {buttonSounds(), reelSounds(), winSounds(), wheelSounds(), freeGameMusic()}) {
        for (const auto& [name, score] : group) {
            writeMp3(folder / (name + ".mp3"), perform(score), score.loops);
        }
    }
}

} // namespace vellmoor::art
