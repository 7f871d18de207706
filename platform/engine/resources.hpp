#pragma once

#include "platform/engine/frame_clock.hpp"
#include "platform/engine/geometry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

enum class Directory { Resources, Documents };

/// Names an image: a path among the packaged resources, or a bare name in the documents directory.
struct ImageFile {
    std::string name;
    Directory directory = Directory::Resources;

    friend bool operator==(const ImageFile&, const ImageFile&) = default;
};

enum class Font {
    Bold,
    Digital, ///< narrow figures, for amounts and clocks
};

/// What the display tree must know of pictures and fonts without drawing them.
class Resources {
public:
    /// What an image that cannot be loaded measures; its stand-in still takes touches.
    static constexpr Size standInSize{128, 64};

    virtual ~Resources() = default;

    /// The image's size in pixels, or nothing when it cannot be loaded.
    [[nodiscard]] virtual std::optional<Size> imageSize(const ImageFile& file) = 0;
    /// The size of a text of one or more lines, in content points.
    [[nodiscard]] virtual Size textSize(std::string_view text, Font font, double fontSize) = 0;
};

/// The sound card, or its absence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Loads a packaged sound once and gives its length, or nothing when it cannot be loaded.
    virtual std::optional<Millis> load(const std::string& file) = 0;
    /// Plays a loaded sound `loops` + 1 times, without end when `loops` is negative.
    virtual void play(const std::string& file, int channel, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

} // namespace vellmoor
