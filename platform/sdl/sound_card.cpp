/*
 * Plays sounds through SDL_mixer from a table of shared futures, filled when the card is opened. A
 * background thread walks the table and decodes each entry, while `play` waits for the one it
 * needs or decodes it itself, so no file is decoded twice. Lengths still come from the base class,
 * which reads the files separately.
 */
#include "platform/sdl/sound_card.hpp"

#include "platform/engine/audio.hpp"
#include "platform/sdl/sdl_handle.hpp"
#include "platform/sdl/silent_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <future>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

constexpr int sampleRate = 44100;
/// 23 ms: less than a frame.
constexpr int bufferSamples = 1024;

using Chunk = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

class SoundCard final : public SilentAudio {
public:
    /// Takes over the open device.
    SoundCard(const fs::path& resources, MissingFiles& missing)
        : SilentAudio(resources, missing), missing_(missing) {
        Mix_AllocateChannels(Audio::channelCount + 1);
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(resources / "assets", ignored)) {
            if (const fs::path& file = entry.path(); file.extension() == ".mp3") {
                // Deferred: whoever needs a sound first decodes it, the game or the background.
                chunks_[file.lexically_relative(resources).generic_string()] =
                    std::async(std::launch::deferred, [file] { return Chunk(Mix_LoadWAV(file.c_str())); });
            }
        }
        // The thread walks its own copy of the table, whose futures share their results with
        // `chunks_`, so `play` needs no lock.
        decoding_ = std::async(std::launch::async, [chunks = chunks_] {
            for (const auto& entry : chunks) {
                entry.second.wait();
            }
        });
    }

    ~SoundCard() override {
        // Decoding is not cut short, so closing can take as long as the sounds still to be
        // decoded.
        decoding_.wait();
        // Drops the thread's copies of the futures. While they lived, clearing `chunks_` would
        // free no sound, and the sounds must go before Mix_CloseAudio.
        decoding_ = {};
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::string& file, int channel, int loops) override {
        const auto chunk = chunks_.find(file);
        if (chunk != chunks_.end() && chunk->second.get()) {
            // SDL_mixer repeats without end at -1 and plays once at 0.
            Mix_PlayChannel(channel, chunk->second.get().get(), std::max(loops, -1));
        } else {
            missing_.add(file);
        }
    }

    void stop(int channel) override { Mix_HaltChannel(channel); }

    void setVolume(int channel, double volume) override {
        // The clamp matters below zero, where Mix_Volume only reports the volume. 0.5 becomes 64
        // of 128.
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }

private:
    MissingFiles& missing_;
    std::map<std::string, std::shared_future<Chunk>> chunks_;
    std::future<void> decoding_;
};

} // namespace

std::unique_ptr<AudioOutput> openSoundCard(const fs::path& resources, MissingFiles& missing) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // No changes allowed: SDL converts to the device's format as it plays, so sounds load as they are.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0) {
            Mix_Init(MIX_INIT_MP3);
            return std::make_unique<SoundCard>(resources, missing);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<SilentAudio>(resources, missing);
}

} // namespace vellmoor
