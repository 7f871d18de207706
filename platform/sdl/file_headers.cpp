/*
 * Reads the size of PNG and JPEG images and the length of MP3 sounds from their headers, without
 * decoding them, and checks whether an image's bytes reach its end marker. The readers consume the
 * stream in file order, so the order of calls matters. Running past the end shows in the stream's
 * state, which is tested before a result counts.
 */
#include "platform/sdl/file_headers.hpp"

#include <array>
#include <string>

namespace vellmoor {
namespace {

constexpr double longestImageSide = 8192;
constexpr std::string_view jpegSignature = "\xff\xd8";

/// A big-endian number; past the end, the stream fails.
std::uint32_t readNumber(std::istream& file, int byteCount, int bitsPerByte = 8) {
    std::uint32_t number = 0;
    for (int i = 0; i < byteCount; ++i) {
        // With 7 bits per byte, 00 00 02 01 gives 2 * 128 + 1 = 257. Past the end, `get` yields
        // 0xff here, so callers must check the stream.
        number = number << bitsPerByte | static_cast<std::uint8_t>(file.get());
    }
    return number;
}

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

/// Consumes `signature` if it opens the file.
bool opensWith(std::istream& file, std::string_view signature) {
    if (readBytes(file, signature.size()) == signature) {
        return true;
    }
    // A file shorter than the signature leaves the stream failed, and `seekg` would then do
    // nothing.
    file.clear();
    file.seekg(0);
    return false;
}

Size readPngSize(std::istream& file) {
    file.ignore(8); // The length and the name of the header chunk.
    const double width = readNumber(file, 4);
    return {width, static_cast<double>(readNumber(file, 4))};
}

Size readJpegSize(std::istream& file) {
    // The stream is tested too, because the end of the file also reads as 0xff.
    while (readNumber(file, 1) == 0xff && file) {
        const std::uint32_t marker = readNumber(file, 1);
        const std::streamsize length = readNumber(file, 2);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) {
            file.ignore(1);
            // The height comes before the width in the file, so it is read first.
            const double height = readNumber(file, 2);
            return {static_cast<double>(readNumber(file, 2)), height};
        }
        // The length counts its own two bytes, which are already consumed.
        file.ignore(length - 2);
    }
    return {};
}

/// A frame of MPEG audio layer III.
struct Mp3Frame {
    int sampleRate;
    int samples;
    int bodyBytes;
};

std::optional<Mp3Frame> readMp3Frame(std::istream& file) {
    constexpr std::array mpeg1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array mpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array mpeg1SampleRates{44100, 48000, 32000, 0};
    const std::uint32_t header = readNumber(file, 4);
    const bool isMpeg1 = (header >> 19 & 1) != 0;
    const int kilobits = (isMpeg1 ? mpeg1Kilobits : mpeg2Kilobits)[header >> 12 & 15];
    const int sampleRate = mpeg1SampleRates[header >> 10 & 3] / (isMpeg1 ? 1 : 2);
    // Checks the sync bits and layer III, leaving the version bit open. Table entries of 0 mark
    // rates that cannot be used, and must not reach the division below.
    if (!file || (header & 0xfff60000) != 0xfff20000 || kilobits == 0 || sampleRate == 0) {
        return std::nullopt;
    }
    const int samples = isMpeg1 ? 1152 : 576;
    const int padding = static_cast<int>(header >> 9 & 1);
    // At 128 kilobits and 44100 Hz, 144 * 128000 / 44100 gives 417 bytes; without padding, 413
    // follow the 4 of the header.
    return Mp3Frame{sampleRate, samples, samples / 8 * kilobits * 1000 / sampleRate + padding - 4};
}

/// The samples that a decoder drops when the first frame holds the encoder's notes in place of sound.
int droppedSamples(const Mp3Frame& first, std::string_view body) {
    constexpr std::size_t trimOffset = 21; // Samples to drop at the start and at the end, 12 bits each.
    const std::size_t notes = body.find("LAME");
    // A missing name gives `npos`, which is never less than `notes`.
    const bool holdsNotes = body.find("Info") < notes || body.find("Xing") < notes;
    if (notes == std::string_view::npos || !holdsNotes || notes + trimOffset + 3 > body.size()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(body[notes + trimOffset + i]); };
    // The bytes 24 04 50 in hexadecimal hold 576 and 1104; with a first frame of 1152 samples,
    // 2832 are dropped.
    return first.samples + (byte(0) << 4 | byte(1) >> 4) + ((byte(1) & 15) << 8 | byte(2));
}

} // namespace

std::optional<Size> readImageSize(std::istream& file) {
    Size size;
    if (opensWith(file, "\x89PNG\r\n\x1a\n")) {
        size = readPngSize(file);
    } else if (opensWith(file, jpegSignature)) {
        size = readJpegSize(file);
    }
    const auto isSensible = [](double side) { return side >= 1 && side <= longestImageSide; };
    return file && isSensible(size.width) && isSensible(size.height) ? std::optional(size) : std::nullopt;
}

bool hasImageEnd(std::string_view bytes) {
    // Without a scan marker, `rfind` gives `npos`, the search from there finds nothing, and the
    // answer is false.
    if (bytes.starts_with(jpegSignature)) {
        // Behind the last scan, since an embedded thumbnail has an end marker of its own.
        return bytes.find("\xff\xd9", bytes.rfind("\xff\xda")) != std::string_view::npos;
    }
    return bytes.rfind("IEND\xae\x42\x60\x82") != std::string_view::npos;
}

std::optional<Millis> readSoundLength(std::istream& file) {
    if (opensWith(file, "ID3")) {
        // Skips the tag's version and flags; its size follows, 7 bits to a byte.
        file.ignore(3);
        file.ignore(readNumber(file, 4, 7));
    }
    const std::optional<Mp3Frame> first = readMp3Frame(file);
    if (!first) {
        return std::nullopt;
    }
    // May be negative at first, as the dropped samples can exceed one frame; later frames make up
    // for it. Reading the body also moves the stream to the next frame.
    std::int64_t samples = first->samples - droppedSamples(*first, readBytes(file, first->bodyBytes));
    // Ends at the first bytes that are no frame, be it a closing tag or the end of the file.
    while (const std::optional<Mp3Frame> frame = readMp3Frame(file)) {
        samples += frame->samples;
        file.ignore(frame->bodyBytes);
    }
    return Millis{1000.0 * static_cast<double>(samples) / first->sampleRate};
}

} // namespace vellmoor
