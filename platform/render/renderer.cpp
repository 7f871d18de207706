/*
 * Walks the display tree, turns what is visible into layers and composes them onto the canvas.
 * Transform, opacity and clip travel down the tree in one state, which `enter` saves and restores
 * around an object. Pictures come from the cache, which may give null and note a wish instead;
 * `draw` then has the wishes made and walks again, so the canvas is painted from a walk that
 * lacked nothing. The sizes drawn in that walk are kept, since a change of height in the next
 * frame decides how a picture is drawn.
 */
#include "platform/render/renderer.hpp"

#include "platform/engine/image.hpp"
#include "platform/engine/shapes.hpp"
#include "platform/render/image_layers.hpp"
#include "platform/render/shape_layers.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace vellmoor {
namespace {

/// The cache holds this many screens' worth of pixels, but never less than at 1280 by 720.
constexpr std::size_t cachedScreens = 20;
constexpr std::size_t leastScreenBytes = sizeof(Pixel) * 1280 * 720;

/// Texts are drawn in a few large sizes and shrunk to fit, which keeps their widths exact at every scale.
constexpr int leastDrawnFontSize = 32;
constexpr int greatestDrawnFontSize = 512;
constexpr double textOversampling = 1.4;

constexpr RgbaColor standInRim{1, 0, 1, 0.6};
constexpr RgbaColor standInFill{0.15, 0.15, 0.15, 0.6};

// Rounds down after the shift, also below zero: -0.7 becomes -1, where a bare cast would give 0.
int nearestPixel(double position) {
    // The nudge keeps rounding noise from moving what stands exactly between two pixels.
    return static_cast<int>(std::floor(position + 0.501));
}

// The lengths of the transformed unit axes, which a rotation leaves alone. For a transform from
// the unit square, this is the drawn size in pixels.
Size scaleOf(const Affine& transform) {
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

/// From the unit square to the rectangle.
Affine onto(const Rect& rect) {
    return {.a = rect.width, .d = rect.height, .tx = rect.x, .ty = rect.y};
}

/// Top left, bottom left, bottom right and top right of the unit square.
std::array<Point, 4> cornersOf(const Affine& square) {
    return {square.apply({0, 0}), square.apply({0, 1}), square.apply({1, 1}), square.apply({1, 0})};
}

// The upright box around the corners, so a turned object gets a box larger than itself. A negative
// margin pulls the sides in.
PixelBox boxOf(const Affine& square, double margin) {
    const auto corners = cornersOf(square);
    return PixelBox::around({corners.begin(), corners.end()}, margin);
}

/// Interpolation skips pixels below half size, so a smaller texture takes over there.
int shrinkFor(const PixelBox& frame, Size drawn) {
    // The less reduced direction decides, so that it keeps its detail. A frame of 800 by 600 drawn
    // at 100 by 75 has scale 0.125, and `shrink` goes from 1 to 2 to 4, where 0.125 * 4 reaches
    // 0.5. The bound by the frame's width ends the loop when the drawn size is zero.
    const double scale = std::max(drawn.width / frame.width(), drawn.height / frame.height());
    int shrink = 1;
    while (scale * shrink < 0.5 && shrink < frame.width()) {
        shrink *= 2;
    }
    return shrink;
}

} // namespace

/// One pass over the display tree, which turns what is shown into layers.
class Renderer::Walk final : public DisplayVisitor {
public:
    Walk(Renderer& renderer, const Affine& toScreen, const PixelBox& screen)
        : renderer_(renderer), cache_(renderer.cache_), screen_(screen), state_{toScreen, 1, screen} {}

    Layers layers;
    DrawnSizes sizes;

    void enter(const DisplayObject& object) {
        // Leaving here skips the whole subtree, so hidden pictures are not wished for either.
        if (!object.isVisible || object.alpha <= 0) {
            return;
        }
        const State outer = state_;
        state_.toScreen = outer.toScreen * object.transform();
        // Opacities multiply on the way down: 0.5 inside 0.5 gives 0.25. An alpha above 1 counts
        // as 1.
        state_.opacity *= std::min(1.0, object.alpha);
        if (object.mask) {
            addMasked(object, *object.mask);
        } else {
            object.accept(*this);
        }
        state_ = outer;
    }

    void visit(const Group& group) override {
        if (group.clip) {
            // Nested clips intersect, so a child can narrow the clip but not widen it. `enter`
            // restores the outer one.
            state_.clip = state_.clip & boxOf(place(group), -0.499);
        }
        for (const auto& child : group.children()) {
            enter(*child);
        }
    }

    void visit(const Image& image) override {
        if (!renderer_.source_.imageSize(image.file())) {
            addStandIn(image.bounds());
            return;
        }
        // With moved corners an image may reach beyond its bounds, on which `isOffScreen` relies,
        // so the shortcut is for undistorted images.
        if (image.corners == Corners{} && isOffScreen(image)) {
            return;
        }
        const PictureCache::Original original = cache_.image(image.file());
        if (original.picture == nullptr) {
            return;
        }
        const std::optional<Rect> part = image.sourceRect();
        const PixelBox frame = part ? boxOf(onto(*part), -0.499) : original.picture->box();
        if (image.corners == Corners{}) {
            addPicture(image, original, frame);
        } else {
            addDistorted(image, original, frame);
        }
    }

    void visit(const Text& text) override {
        if (text.string.empty() || isOffScreen(text)) {
            return;
        }
        // A fitted size of 40 at scale 1 wants 56 and is drawn at 64. Doubling from 32 ends at
        // 512, however large the text is shown.
        const double wanted = text.fittedFontSize() * scaleOf(state_.toScreen).height * textOversampling;
        int fontSize = leastDrawnFontSize;
        while (fontSize < wanted && fontSize < greatestDrawnFontSize) {
            fontSize *= 2;
        }
        // The colour goes in without the inherited opacity, which `addPicture` applies later, so a
        // fading text keeps using the same drawing.
        const auto original = cache_.text(text.string, text.font, fontSize, toPixel(text.color));
        addPicture(text, original, original.picture->box());
    }

    void visit(const Rectangle& rectangle) override {
        addPlate(rectangle.bounds(), rectangle.cornerRadius, rectangle.color);
    }

    void visit(const Circle& circle) override { addPlate(circle.bounds(), circle.radius, circle.color); }

    void visit(const Line& line) override {
        std::vector<Point> points = line.points;
        for (Point& point : points) {
            // Points go to the screen here because `lineLayer` expects pixels, while `plateLayer`
            // takes the transform itself.
            point = state_.toScreen.apply(point);
        }
        add(lineLayer(std::move(points), line.strokeWidth * scaleOf(state_.toScreen).width,
                      faded(line.color)));
    }

    void visit(const Spinner& spinner) override {
        const Rect bounds = spinner.bounds();
        // The dots touch the bounds from inside: a width of 140 gives a dot radius of 10 and a
        // ring of 60, together half the width.
        const double radius = bounds.width / 14;
        const double ring = bounds.width / 2 - radius;
        for (int behind = 0; behind < Spinner::dotCount; ++behind) {
            // Angle 0 is at the top and grows clockwise, as y points down. Dots further behind the
            // leading one are fainter; halfway round, alpha is 0.575.
            const double angle = 2 * std::numbers::pi * (spinner.leadingDot() - behind) / Spinner::dotCount;
            const Point dot = bounds.center() + Point{ring * std::sin(angle), -ring * std::cos(angle)};
            addPlate({dot.x - radius, dot.y - radius, 2 * radius, 2 * radius}, radius,
                     {1, 1, 1, 1 - 0.85 * behind / Spinner::dotCount});
        }
    }

private:
    /// What an object inherits from the groups above it.
    struct State {
        Affine toScreen;
        double opacity;
        PixelBox clip;
    };

    /// From the unit square to the object's place on the screen.
    [[nodiscard]] Affine place(const DisplayObject& object) const {
        return state_.toScreen * onto(object.bounds());
    }

    // Tests against the current clip, not just the screen, so what a clipping group hides counts
    // as well.
    [[nodiscard]] bool isOffScreen(const DisplayObject& object) const {
        return (boxOf(place(object), 0) & state_.clip).isEmpty();
    }

    [[nodiscard]] Pixel faded(RgbaColor color) const {
        color.alpha *= state_.opacity;
        return toPixel(color);
    }

    // Layers pass through here to be cut to the clip. Those with nothing left are dropped.
    void add(std::unique_ptr<Layer> layer) {
        layer->box = layer->box & state_.clip;
        if (!layer->box.isEmpty()) {
            layers.push_back(std::move(layer));
        }
    }

    void addPlate(const Rect& rect, double cornerRadius, RgbaColor color) {
        // A pixel of 0 adds nothing and leaves what is below at full weight, so it needs no layer.
        if (const Pixel pixel = faded(color); pixel != 0) {
            add(plateLayer(rect, cornerRadius, state_.toScreen, pixel));
        }
    }

    void addStandIn(const Rect& bounds) {
        // Bounds of 160 by 320 give a rim of 10, with corner radii of 20 outside and 10 inside.
        // The outer plate fills the whole bounds, so its colour also shows through the translucent
        // inner one.
        const double rim = std::min(bounds.width, bounds.height) / 16;
        addPlate(bounds, 2 * rim, standInRim);
        addPlate({bounds.x + rim, bounds.y + rim, bounds.width - 2 * rim, bounds.height - 2 * rim}, rim,
                 standInFill);
    }

    void addPicture(const DisplayObject& object, const PictureCache::Original& original,
                    const PixelBox& frame) {
        const Affine square = place(object);
        const Size drawn = scaleOf(square);
        if (frame.isEmpty() || drawn.width < 1 || drawn.height < 1) {
            return;
        }
        sizes[&object] = drawn;
        // An object that was not drawn in the last frame counts as not zooming. The pointer serves
        // as a key and is not followed, so an object may be gone by now.
        const auto last = renderer_.lastSizes_.find(&object);
        // A text changes its width with its string, which is no zoom.
        const bool isZooming = last != renderer_.lastSizes_.end() && last->second.height != drawn.height;
        // `square` spans the whole picture, so this allows a slant of less than a hundredth of a
        // pixel from end to end. Mirrored pictures fail the test on `a` or `d`.
        const bool isUpright = square.a > 0 && square.d > 0 && std::abs(square.b) + std::abs(square.c) < 0.01;
        const bool isHuge = drawn.width * drawn.height > 2.0 * screen_.width() * screen_.height();
        // A scaled copy fits one size, so a zoom would need a new one each frame, and a huge one
        // would take much memory. These cases draw from a texture instead.
        if (!isUpright || isZooming || isHuge) {
            if (const Texture* texture = cache_.texture(original, frame, shrinkFor(frame, drawn))) {
                add(warpedLayer(*texture, square, state_.opacity));
            }
        } else if (const Picture* copy = cache_.scaled(original, frame, nearestPixel(drawn.width),
                                                       nearestPixel(drawn.height))) {
            // Size and position are rounded to whole pixels, so the copy needs no interpolation
            // here.
            add(pictureLayer(*copy, nearestPixel(square.tx), nearestPixel(square.ty), state_.opacity));
        }
    }

    void addDistorted(const Image& image, const PictureCache::Original& original, const PixelBox& frame) {
        std::array<Point, 4> corners = cornersOf(onto(image.bounds()));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The shifts are in the object's own units and must be in the order of `cornersOf`, as
            // they are added before the transform.
            corners[i] = state_.toScreen.apply(corners[i] + image.corners[i]);
        }
        if (const Texture* texture =
                cache_.texture(original, frame, shrinkFor(frame, scaleOf(place(image))))) {
            add(distortedLayer(*texture, corners, state_.opacity));
        }
    }

    void addMasked(const DisplayObject& object, const Mask& mask) {
        const std::optional<Size> size = renderer_.source_.imageSize(mask.file);
        if (!size) {
            object.accept(*this);
            return;
        }
        // Sets the layers so far aside, so that `accept` collects this object's alone, then puts
        // them back.
        Layers below = std::exchange(layers, {});
        object.accept(*this);
        Layers content = std::exchange(layers, std::move(below));

        // Asked for after the content was walked, so the wishes of both are noted in the same
        // walk.
        const PictureCache::Original original = cache_.image(mask.file);
        if (original.picture == nullptr) {
            return;
        }
        if (const Texture* texture = cache_.texture(original, original.picture->box(), 1)) {
            // The mask keeps its own size, centred on the object and moved by `offset`. Its
            // opacity is 1 because the content already carries the object's.
            const Point corner =
                object.bounds().center() + mask.offset - Point{size->width / 2, size->height / 2};
            const Affine square = state_.toScreen * onto({corner.x, corner.y, size->width, size->height});
            add(maskedLayer(std::move(content), warpedLayer(*texture, square, 1)));
        }
    }

    Renderer& renderer_;
    PictureCache& cache_;
    PixelBox screen_;
    State state_;
};

void Renderer::draw(const Group& root, const Rect& viewable, Bitmap& canvas) {
    // The right factor applies first: with a viewable part at x 100, 800 wide, on a canvas of
    // 1600, x 500 becomes 400 and then 800.
    const Affine toScreen =
        Affine{.a = canvas.width() / viewable.width, .d = canvas.height() / viewable.height} *
        Affine{.tx = -viewable.x, .ty = -viewable.y};
    // A walk that finds pictures wanting is done again once they are made.
    for (bool isComplete = false; !isComplete;) {
        // Starts afresh each round. More than one repeat can be needed, as a copy is not wished
        // for until its original is there.
        Walk walk(*this, toScreen, {0, 0, canvas.width(), canvas.height()});
        walk.enter(root);
        isComplete = !cache_.makeWanted();
        if (isComplete) {
            compose(walk.layers, canvas);
            lastSizes_ = std::move(walk.sizes);
        }
    }
    // Must follow `compose`, since the layers use pictures that the cache may free here.
    cache_.endFrame(cachedScreens * std::max(canvas.bytes(), leastScreenBytes));
}

} // namespace vellmoor
