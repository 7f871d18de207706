#pragma once

#include "platform/render/pixel_source.hpp"
#include "platform/sdl/fonts.hpp"

#include <unordered_map>

namespace vellmoor {

/// The game's images and fonts, from files.
class FileResources final : public PixelSource {
public:
    struct Folders {
        std::filesystem::path resources; ///< holds `assets`
        std::filesystem::path fonts;
        std::filesystem::path documents;
    };

    FileResources(Folders folders, MissingFiles& missing);

    [[nodiscard]] std::optional<Size> imageSize(const ImageFile& file) override;
    [[nodiscard]] Size textSize(std::string_view text, Font font, double fontSize) override;

    [[nodiscard]] std::optional<Bitmap> decode(const ImageFile& file) const override;
    /// Deletes a downloaded file, so that it is fetched again.
    void reject(const ImageFile& file) override;
    [[nodiscard]] Bitmap drawText(std::string_view text, Font font, int fontSize, Pixel color) override;

private:
    using Sizes = std::unordered_map<std::string, std::optional<Size>>;

    [[nodiscard]] std::filesystem::path path(const ImageFile& file) const;
    [[nodiscard]] Sizes& sizesIn(Directory directory);

    Folders folders_;
    MissingFiles& missing_;
    Fonts fonts_;
    Sizes resourceSizes_;
    Sizes documentSizes_;
};

/// Whether the bytes are a whole PNG or JPEG image that the game can show. Any thread may ask.
[[nodiscard]] bool isWholeImage(std::string_view bytes);

/// Writes an opaque bitmap as a PNG file. Throws std::runtime_error when it cannot.
void savePng(Bitmap& bitmap, const std::filesystem::path& file);

} // namespace vellmoor
