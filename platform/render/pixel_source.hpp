#pragma once

#include "platform/engine/resources.hpp"
#include "platform/render/bitmap.hpp"

namespace vellmoor {

/// Resources that can also give their pixels, as the renderer needs.
class PixelSource : public Resources {
public:
    /// Nothing when the file is no proper image. Several threads may call this at once.
    [[nodiscard]] virtual std::optional<Bitmap> decode(const ImageFile& file) const = 0;
    /// Hears of a file that `decode` failed on. It has no `imageSize` from then on, until it is replaced.
    virtual void reject(const ImageFile& file) = 0;
    /// The text, filling the box that `textSize` measures, with one pixel for each unit of `fontSize`.
    [[nodiscard]] virtual Bitmap drawText(std::string_view text, Font font, int fontSize, Pixel color) = 0;
};

} // namespace vellmoor
