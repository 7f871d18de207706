#pragma once

#include "platform/engine/resources.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/sdl/missing_files.hpp"

#include <filesystem>
#include <map>
#include <memory>

namespace vellmoor {

/// Measures and draws texts. Capitals and digits stand in the middle of their line, whatever the font's own
/// metrics say. A font that cannot be loaded shows a bar in place of each line.
class Fonts {
public:
    Fonts(std::filesystem::path folder, MissingFiles& missing);
    ~Fonts();

    /// The size at a font size of 1.
    [[nodiscard]] Size measure(std::string_view text, Font font);
    [[nodiscard]] Bitmap draw(std::string_view text, Font font, int fontSize, Pixel color);

private:
    class Face;

    Face& face(Font font, int fontSize);

    std::filesystem::path folder_;
    MissingFiles& missing_;
    std::map<std::pair<Font, int>, std::unique_ptr<Face>> faces_;
    std::map<std::pair<Font, std::string>, Size> measured_;
};

} // namespace vellmoor
