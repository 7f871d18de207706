#pragma once

#include "platform/engine/display_object.hpp"
#include "platform/render/picture_cache.hpp"

namespace vellmoor {

/// Draws a display tree into a bitmap, on the processor alone. The window, screenshots and tests all use it,
/// so the game looks the same everywhere and needs no graphics card.
class Renderer {
public:
    explicit Renderer(PixelSource& source) : source_(source), cache_(source) {}

    /// Fills the canvas with the part `viewable` of the content area.
    void draw(const Group& root, const Rect& viewable, Bitmap& canvas);

private:
    class Walk;

    /// In pixels. Only what keeps its size from one frame to the next is worth a scaled copy.
    using DrawnSizes = std::unordered_map<const DisplayObject*, Size>;

    PixelSource& source_;
    PictureCache cache_;
    DrawnSizes lastSizes_;
};

} // namespace vellmoor
