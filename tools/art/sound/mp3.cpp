#include "tools/art/sound/mp3.hpp"

#include <lame/lame.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>

namespace vellmoor::art {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kilobitsPerSecond = 128;
constexpr int frameSamples = 1152;

// Byte offsets in the Info frame that opens a mono MPEG-1 file.
constexpr std::size_t trimOffset = 162; // Samples to drop at the start and at the end, 12 bits each.
constexpr std::size_t checksumOffset = 175;

std::size_t checked(int result) {
    if (result < 0) {
        throw std::runtime_error("the MP3 encoder failed");
    }
    return static_cast<std::size_t>(result);
}

Bytes encode(const Samples& sound) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), &lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kilobitsPerSecond);
    lame_set_quality(lame, 2);
    checked(lame_init_params(lame));

    Bytes mp3(sound.size() * 5 / 4 + 7200); // LAME's documented worst case.
    std::size_t size =
        checked(lame_encode_buffer_ieee_float(lame, sound.data(), nullptr, static_cast<int>(sound.size()),
                                              mp3.data(), static_cast<int>(mp3.size())));
    size += checked(lame_encode_flush(lame, mp3.data() + size, static_cast<int>(mp3.size() - size)));
    mp3.resize(size);
    // The first frame was left blank for the Info frame, which tells a decoder what the encoder added.
    lame_get_lametag_frame(lame, mp3.data(), mp3.size());
    return mp3;
}

unsigned crc16(std::span<const std::uint8_t> bytes) {
    constexpr unsigned polynomial = 0xA001;
    unsigned crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? polynomial : 0);
        }
    }
    return crc;
}

/// Tells decoders to drop `count` more samples at each end.
void trimEnds(Bytes& mp3, unsigned count) {
    unsigned trim = mp3[trimOffset] << 16 | mp3[trimOffset + 1] << 8 | mp3[trimOffset + 2];
    trim += count << 12 | count;
    mp3[trimOffset] = trim >> 16;
    mp3[trimOffset + 1] = trim >> 8;
    mp3[trimOffset + 2] = trim;

    const unsigned checksum = crc16(std::span(mp3).first(checksumOffset));
    mp3[checksumOffset] = checksum >> 8;
    mp3[checksumOffset + 1] = checksum;
}

/// An encoder takes a sound to be cut out of silence, and blurs the cuts, which would tick on every repeat.
/// So it is given a frame of the neighbouring repeats at each end, and the decoder drops them again.
Bytes encodeLoop(const Samples& loop) {
    Samples extended(loop.end() - frameSamples, loop.end());
    extended.insert(extended.end(), loop.begin(), loop.end());
    extended.insert(extended.end(), loop.begin(), loop.begin() + frameSamples);
    Bytes mp3 = encode(extended);
    trimEnds(mp3, frameSamples);
    return mp3;
}

} // namespace

void writeMp3(const std::filesystem::path& file, const Samples& sound, bool loops) {
    const Bytes mp3 = loops ? encodeLoop(sound) : encode(sound);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace vellmoor::art
