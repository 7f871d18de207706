/*
 * Measures pictures and picks which part of a sheet a sprite shows. A sprite stores no running
 * frame: `play` notes a start time, and `frame` derives the picture from the clock at each call,
 * so nothing has to update it.
 */
#include "platform/engine/image.hpp"

#include <algorithm>

namespace vellmoor {

Image::Image(Resources& resources, ImageFile file)
    : file_(std::move(file)), pixels_(resources.imageSize(file_).value_or(Resources::standInSize)) {}

// Needs at least one sequence with at least one frame; `at` throws otherwise.
Sprite::Sprite(Resources& resources, const FrameClock& clock, const ImageSheet& sheet,
               std::vector<SpriteSequence> sequences)
    : Image(resources, sheet.file), clock_(clock), frameSize_(sheet.frameSize),
      sequences_(std::move(sequences)), restFrame_(sequences_.at(0).frames.at(0)) {}

void Sprite::setFrame(int frame) {
    restFrame_ = frame;
    // Without a start time `frame` returns `restFrame_`; the current sequence stays chosen for the
    // next `play`.
    playStart_.reset();
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::find_if(sequences_.begin(), sequences_.end(),
                                    [name](const SpriteSequence& each) { return each.name == name; });
    if (found != sequences_.end()) {
        sequence_ = static_cast<std::size_t>(found - sequences_.begin());
        setFrame(found->frames.at(0));
    }
}

int Sprite::frame() const {
    if (!playStart_) {
        return restFrame_;
    }
    const SpriteSequence& sequence = sequences_[sequence_];
    const std::size_t count = sequence.frames.size();
    const Millis each = sequence.time ? *sequence.time / static_cast<double>(count) : frameTime;
    // The nudge keeps rounding from holding a frame back at its exact start.
    const auto played = static_cast<std::size_t>((clock_.now() - *playStart_) / each + 1e-6);
    // Four frames in 400 ms take 100 ms each, so 250 ms in shows the third; with `loopCount` 2 the
    // run is over at 800 ms and rests on the last.
    const bool isOver = sequence.loopCount > 0 && played >= count * sequence.loopCount;
    return isOver ? sequence.frames.back() : sequence.frames[played % count];
}

std::optional<Rect> Sprite::sourceRect() const {
    const int columns = std::max(1, static_cast<int>(Image::size().width / frameSize_.width));
    const int column = (frame() - 1) % columns;
    const int row = (frame() - 1) / columns;
    return Rect{column * frameSize_.width, row * frameSize_.height, frameSize_.width, frameSize_.height};
}

Button::Button(Resources& resources, ImageFile normal, ImageFile pressed)
    : Image(resources, std::move(normal)), pressed_(std::move(pressed)) {
    // Asked for now, so that a missing picture is reported before anyone presses.
    static_cast<void>(resources.imageSize(pressed_));
}

} // namespace vellmoor
