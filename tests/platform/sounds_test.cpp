/*
 * Decodes the packaged MP3 files through SDL_mixer and measures their loudness, peak, length, and
 * how they start, end and repeat. Each test opens an audio device on the dummy driver, so no sound
 * hardware is needed, and closes it afterwards. Decoding needs that open device, because the mixer
 * converts each file to the device's format, and the measurements rely on it being mono floats at
 * the fixed sample rate.
 */
#include "platform/sdl/file_headers.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vellmoor {
namespace {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

// Multiplies before it divides, and truncates: 5 ms are 220,500 / 1000 = 220 samples.
std::size_t samplesIn(int milliseconds) {
    return static_cast<std::size_t>(milliseconds) * sampleRate / 1000;
}

float peak(std::span<const float> sound) {
    // The projection only steers the comparison, and `max` returns the sample itself with its
    // sign. Of -0.4 and 0.3 it returns -0.4, hence the outer `abs`.
    return std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
}

/// RMS, in dB of full scale.
double level(std::span<const float> sound) {
    const double energy = std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0);
    // Ten times the logarithm of the mean square equals twenty times that of its root. A steady
    // 0.5 gives 0.25, or about -6 dB, and pure silence gives minus infinity.
    return 10 * std::log10(energy / static_cast<double>(sound.size()));
}

/// The level of the loudest 50 ms.
double loudness(std::span<const float> sound) {
    const std::size_t window = std::min(sound.size(), samplesIn(50));
    double loudest = level(sound.first(window));
    // Windows overlap by three quarters, so a short burst is not missed by falling across two of
    // them. A sound under 50 ms is measured whole.
    for (std::size_t start = 0; start + window <= sound.size(); start += window / 4) {
        loudest = std::max(loudest, level(sound.subspan(start, window)));
    }
    return loudest;
}

/// The packaged sounds, as the mixer decodes them.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Samples decode(const std::string& name) {
        Mix_Chunk* chunk = Mix_LoadWAV((VELLMOOR_SOURCE_DIR "/assets/sound/" + name + ".mp3").c_str());
        if (chunk == nullptr) {
            throw std::runtime_error(name + ": " + Mix_GetError());
        }
        // `alen` counts bytes, not samples. The samples are copied out before the chunk that owns
        // them is freed.
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        Samples sound(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return sound;
    }
};

const std::vector<std::string> oneShots{"buttonSound",        "plusBetSound",    "minusBetSound",
                                        "maxBetSound",        "spinButtonSound", "spinSound1",
                                        "spinSound2",         "fastSpinSound",   "winSoundShort",
                                        "specialSymbolSound", "wheelEndSound",   "wheelSpinSound"};
const std::vector<std::string> loops{"winSound", "bonusStartSound", "wheelStartSound", "freeSpinSound"};

TEST_F(Sounds, AreEvenlyLoudAndLeaveRoomForEachOther) {
    for (const auto& names : {oneShots, loops}) {
        for (const std::string& name : names) {
            const Samples sound = decode(name);
            EXPECT_NEAR(loudness(sound), -20, 3.5) << name;
            // Below half of full scale, two sounds can play at once and their sum still stays
            // under 1.
            EXPECT_LT(peak(sound), 0.5) << name;
        }
    }
}

TEST_F(Sounds, AreAsLongAsTheirHeadersTellTheGame) {
    for (const std::string name : {"wheelSpinSound", "freeSpinSound"}) {
        std::ifstream file(VELLMOOR_SOURCE_DIR "/assets/sound/" + name + ".mp3", std::ios::binary);
        const double decoded = 1000.0 * static_cast<double>(decode(name).size()) / sampleRate;
        // A header that yields no length counts as zero and so fails here.
        EXPECT_NEAR(readSoundLength(file).value_or(Millis{}).count(), decoded, 1) << name;
    }
}

TEST_F(Sounds, OneShotsStartAtOnceAndEndInSilence) {
    for (const std::string& name : oneShots) {
        const Samples sound = decode(name);
        EXPECT_GT(peak(std::span(sound).first(samplesIn(5))), 0.03) << name;
        EXPECT_LT(peak(std::span(sound).last(samplesIn(1))), 0.003) << name;
    }
}

TEST_F(Sounds, KeepTimeWithTheGame) {
    // The wheel cuts its tick off after one step.
    EXPECT_LE(decode("wheelSpinSound").size(), samplesIn(33));
    // A count-up plays this once for every 30 steps of 30 ms.
    EXPECT_EQ(decode("winSound").size(), samplesIn(900));
    // The next spin is silent if the last one's sound is still playing.
    EXPECT_LE(decode("spinSound1").size(), samplesIn(2660));
    EXPECT_LE(decode("spinSound2").size(), samplesIn(2660));
}

TEST_F(Sounds, LoopsRepeatWithoutAGapOrAClick) {
    for (const std::string& name : loops) {
        const Samples sound = decode(name);
        EXPECT_GT(level(std::span(sound).last(samplesIn(5))), -45) << name;
        EXPECT_GT(level(std::span(sound).first(samplesIn(5))), -45) << name;

        // A jump of any size stands out in the third difference, where smooth tones all but vanish.
        Samples seam(sound.end() - 6, sound.end());
        // Six samples from the end and three from the start. A step of 0.01 at the join becomes
        // 0.01, -0.02 and 0.01 after three differences, far over the limit of 0.002.
        seam.insert(seam.end(), sound.begin(), sound.begin() + 3);
        for (int order = 0; order < 3; ++order) {
            // The first element is copied rather than differenced, so after three passes the first
            // three entries are no true third differences. The check below skips them.
            std::adjacent_difference(seam.begin(), seam.end(), seam.begin());
        }
        EXPECT_LT(peak(std::span(seam).subspan(3)), 0.002) << name;
    }
}

} // namespace
} // namespace vellmoor
