#pragma once

#include "platform/engine/display_object.hpp"

namespace vellmoor {

/// A picture, one unit for each of its pixels.
class Image : public DisplayObject {
public:
    Image(Resources& resources, ImageFile file);

    /// The picture on show.
    [[nodiscard]] virtual const ImageFile& file() const { return file_; }
    /// The part of the picture on show, in pixels; absent for all of it.
    [[nodiscard]] virtual std::optional<Rect> sourceRect() const { return std::nullopt; }

    [[nodiscard]] Size size() const override { return pixels_; }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    ImageFile file_;
    Size pixels_;
};

/// An image cut into equal frames, row by row from the top left. Frames count from 1.
struct ImageSheet {
    ImageFile file;
    Size frameSize;
};

/// A named run through frames of a sheet.
struct SpriteSequence {
    std::string name;
    std::vector<int> frames;
    std::optional<Millis> time; ///< of one pass; without it, one frame a step
    int loopCount = 0;          ///< passes; 0 repeats without end
};

/// Shows one frame of a sheet, or plays a sequence of them.
class Sprite : public Image {
public:
    /// Starts, at rest, on the first frame of the first of the one or more sequences.
    Sprite(Resources& resources, const FrameClock& clock, const ImageSheet& sheet,
           std::vector<SpriteSequence> sequences);

    /// Stops, on this frame of the sheet.
    void setFrame(int frame);
    /// Stops, on the first frame of the named sequence. An unknown name changes nothing.
    void setSequence(std::string_view name);
    /// Plays the current sequence from its start.
    void play() { playStart_ = clock_.now(); }

    /// The frame of the sheet on show.
    [[nodiscard]] int frame() const;

    [[nodiscard]] std::optional<Rect> sourceRect() const override;
    [[nodiscard]] Size size() const override { return frameSize_; }

private:
    const FrameClock& clock_;
    Size frameSize_;
    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    int restFrame_;
    std::optional<Millis> playStart_;
};

/// A push button of two images. It keeps a touch that began on it and always hears how that ends: `Ended`
/// when the finger lifts inside it while it is enabled and shown, `Cancelled` otherwise.
class Button : public Image {
public:
    Button(Resources& resources, ImageFile normal, ImageFile pressed);

    /// A disabled button looks the same and lets new touches pass.
    bool isEnabled = true;

    [[nodiscard]] const ImageFile& file() const override { return isPressed_ ? pressed_ : Image::file(); }

private:
    friend class TouchRouter;

    ImageFile pressed_;
    bool isPressed_ = false;
};

} // namespace vellmoor
