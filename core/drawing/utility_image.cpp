/*
 * Builds display objects from property records: images, texts, buttons, sprites, lines, veils and
 * spinners. A creator adds its new object to the group it is given and hands back a reference or
 * pointer, and the array, roll and matrix forms repeat the single one with another file or place.
 * Images, buttons and sprites share one placing step for scale, anchor, position, angle,
 * visibility and opacity; texts go through an update step that can also restyle an existing text.
 * Locations are in design units and become content points through the design's scales.
 */
#include "core/drawing/utility_image.hpp"

#include <numeric>

namespace vellmoor {
namespace {

ImageFile imageFile(const std::string& name, bool isInDocuments) {
    return {name, isInDocuments ? Directory::Documents : Directory::Resources};
}

// Pairs names with images by index. A repeated name keeps its last image, and fewer images than
// names makes the lookup throw.
UtilityImage::ImagesByName byName(const UtilityImage::Names& names, const UtilityImage::Images& images) {
    UtilityImage::ImagesByName map;
    for (std::size_t i = 0; i < names.size(); ++i) {
        map[names[i]] = images.at(i);
    }
    return map;
}

} // namespace

// With an xScale of 1.5, x 20 gives 30 from the corner when relative; otherwise the centre is
// added, so 20 means 30 to the right of it.
Point UtilityImage::toContent(DesignPoint point, bool useRelativeLocation) const {
    return useRelativeLocation ? Point{point.x * design.xScale, point.y * design.yScale}
                               : design.toContent(point);
}

// The location comes apart from the property because the sprite creators repeat one record at many
// places. An absent scale falls back to the art scale. The property type must have each field read
// here, which a button's record does not.
template <typename Property>
void UtilityImage::place(DisplayObject& object, DesignPoint location, const Property& property) const {
    setScale(object, property.scale.value_or(design.artScale()));
    alignObject(object, property.align);
    object.moveTo(toContent(location, property.useRelativeLocation));
    object.rotation = property.angle;
    object.isVisible = property.isVisible;
    object.alpha = property.alpha;
}

void UtilityImage::alignObject(DisplayObject& object, Align align) {
    // Indexed by the enumerator, so the order must follow Align: Right is 2 and gives {1, 0.5},
    // the middle of the right edge. An alignment added at the end needs its anchor here, or the
    // lookup throws.
    constexpr auto anchors =
        std::to_array<Point>({{0.5, 0.5}, {0, 0.5}, {1, 0.5}, {0, 0}, {0.5, 0}, {0.5, 1}});
    object.anchor = anchors.at(static_cast<std::size_t>(align));
}

void UtilityImage::setScale(DisplayObject& object, Scale scale) {
    object.xScale = scale.x;
    object.yScale = scale.y;
}

Image& UtilityImage::createImage(Group& group, const ImageProperty& property) const {
    auto& image = group.add<Image>(engine_.resources, imageFile(property.file, property.directory));
    place(image, property.location, property);
    return image;
}

UtilityImage::Images UtilityImage::createImageArray(Group& group, const Points& locations,
                                                    const ImageProperty& property) const {
    Images images = createImageRoll(group, Files(locations.size(), property.file), locations, property);
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i]->id = std::to_string(i + 1);
    }
    return images;
}

UtilityImage::Images UtilityImage::createImageMulti(Group& group, const Files& files,
                                                    const ImageProperty& property) const {
    // One shared point for every file, so the images lie on top of each other.
    return createImageRoll(group, files, Points(files.size(), property.location), property);
}

UtilityImage::ImagesByName UtilityImage::createImageMultiByName(Group& group, const Names& names,
                                                                const Files& files,
                                                                const ImageProperty& property) const {
    return byName(names, createImageMulti(group, files, property));
}

UtilityImage::Images UtilityImage::createImageRoll(Group& group, const Files& files, const Points& locations,
                                                   const ImageProperty& property) const {
    Images images;
    ImageProperty each = property;
    // Locations in a roll count from the centre, whatever the caller's record says; createImage
    // would otherwise obey the flag.
    each.useRelativeLocation = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        each.file = files[i];
        // Needs a location for each file: a shorter list throws here after the earlier images have
        // joined the group, while surplus locations are ignored.
        each.location = locations.at(i);
        images.push_back(&createImage(group, each));
    }
    return images;
}

UtilityImage::ImagesByName UtilityImage::createImageRollByName(Group& group, const Names& names,
                                                               const Files& files, const Points& locations,
                                                               const ImageProperty& property) const {
    return byName(names, createImageRoll(group, files, locations, property));
}

Rectangle& UtilityImage::createVeil(Group& group, double alpha) const {
    auto& veil = group.add<Rectangle>(Screen::content, GlobalVariable::RouletteBlack);
    veil.moveTo(design.toContent({}));
    veil.alpha = alpha;
    return veil;
}

Text& UtilityImage::createText(Group& group, const TextProperty& property) const {
    // Angle and visibility are set here because updateText leaves them alone, so restyling a
    // hidden text does not reveal it.
    Text& text = updateText(group.add<Text>(engine_.resources), property);
    text.rotation = property.angle;
    text.isVisible = property.isVisible;
    return text;
}

std::vector<Text*> UtilityImage::createTextArray(Group& group, const Points& locations,
                                                 const TextProperty& property) const {
    std::vector<Text*> texts;
    TextProperty each = property;
    for (const DesignPoint location : locations) {
        each.location = location;
        // createText does not apply the record's opacity, so it is set on the returned text.
        texts.emplace_back(&createText(group, each))->alpha = property.alpha;
    }
    return texts;
}

Text& UtilityImage::updateText(Text& text, const TextProperty& property) const {
    text.string = property.string;
    text.font = property.font;
    text.fontSize = property.fontSize;
    // Design units become content points: 104 at an xScale of 1.5 allows 156. No width clears a
    // limit left from before.
    text.maxWidth = property.maxWidth ? std::optional(*property.maxWidth * design.xScale) : std::nullopt;
    setColor(text, property.color);
    alignObject(text, property.align);
    text.moveTo(design.toContent(property.location));
    return text;
}

Text& UtilityImage::createLabel(Group& group, const Label& label, std::string string) const {
    return updateLabel(group.add<Text>(engine_.resources), label, std::move(string));
}

// Fields a label lacks keep the record's defaults; the angle and visibility among them are not
// read by updateText, so a live text keeps its own.
Text& UtilityImage::updateLabel(Text& text, const Label& label, std::string string) const {
    return updateText(text, {.string = std::move(string),
                             .font = label.font,
                             .fontSize = label.fontSize,
                             .color = label.color,
                             .location = label.location,
                             .align = label.align,
                             .maxWidth = label.maxWidth});
}

Button& UtilityImage::newGeneralButton(Group& group, const ButtonProperty& property) const {
    auto& button = group.add<Button>(engine_.resources, ImageFile{property.file.normal},
                                     ImageFile{property.file.pressed});
    // The button record has no angle, visibility or relative flag, so an image record supplies
    // their defaults: 0, shown, and counted from the centre.
    place(button, property.location,
          ImageProperty{.scale = property.scale, .align = property.align, .alpha = property.alpha});
    button.id = property.name;
    // A button without a handler still shows its press.
    button.onTouch(property.event ? property.event : [](const TouchEvent&) {});
    return button;
}

std::map<std::string, Button*>
UtilityImage::newGeneralButtonArray(Group& group, const ButtonArrayProperty& property) const {
    std::map<std::string, Button*> buttons;
    for (const auto& [name, file, location, event] : property.buttons) {
        Button& button = newGeneralButton(
            group, {name, file, location, event, property.scale, Align::Center, property.alpha});
        // Set afterwards, since the single creator leaves its button visible.
        button.isVisible = property.isVisible;
        buttons[name] = &button;
    }
    return buttons;
}

// The listener keeps a reference to the engine's console, which must outlive it. An empty onPress
// is skipped, but action is called unchecked and must be set. Phases other than began and ended do
// nothing.
TouchListener UtilityImage::onRelease(Callback action, Callback onPress) const {
    return [&console = engine_.console, action = std::move(action),
            onPress = std::move(onPress)](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            console.print("{} pressed", event.target.id);
            if (onPress) {
                onPress();
            }
        } else if (event.phase == TouchPhase::Ended) {
            console.print("{} released", event.target.id);
            action();
        }
    };
}

Sprite& UtilityImage::createSprite(Group& group, DesignPoint location, const SpriteProperty& property) const {
    std::vector<SpriteSequence> sequences = property.sequence;
    if (sequences.empty()) {
        // Frames count from 1: a numFrames of 4 gives 1, 2, 3, 4.
        std::vector<int> frames(property.numFrames);
        std::iota(frames.begin(), frames.end(), 1);
        sequences.push_back({"seq", std::move(frames), property.time, property.loop});
    }
    const ImageSheet sheet{imageFile(property.file, property.directory), {property.width, property.height}};
    auto& sprite = group.add<Sprite>(engine_.resources, engine_.clock, sheet, std::move(sequences));
    place(sprite, location, property);
    if (property.initialFrame) {
        sprite.setFrame(*property.initialFrame);
    }
    return sprite;
}

std::vector<Sprite*> UtilityImage::createSpriteArray(Group& group, const Points& locations,
                                                     const SpriteProperty& property) const {
    std::vector<Sprite*> sprites;
    for (const DesignPoint location : locations) {
        sprites.push_back(&createSprite(group, location, property));
    }
    return sprites;
}

std::vector<std::vector<Sprite*>> UtilityImage::createSpriteMatrix(Group& group,
                                                                   const std::vector<Points>& locations,
                                                                   SpriteProperty property) const {
    // The hidden flag is overridden on this function's own copy, so sprites made here start
    // visible.
    property.isVisible = true;
    std::vector<std::vector<Sprite*>> matrix;
    matrix.reserve(locations.size());
    for (const Points& column : locations) {
        matrix.push_back(createSpriteArray(group, column, property));
    }
    return matrix;
}

Line& UtilityImage::createLine(Group& group, const LineProperty& property) const {
    auto& line = group.add<Line>();
    for (const DesignPoint point : property.location) {
        line.points.push_back(toContent(point, property.useRelativeLocation));
    }
    line.color = property.color;
    // The stroke is in content points and is not scaled, unlike the points above.
    line.strokeWidth = property.width;
    line.isVisible = property.isVisible;
    line.alpha = property.alpha;
    return line;
}

// Starts hidden, at the centre of the visible area; the caller must show it.
Spinner& UtilityImage::createSpinner(Group& group) const {
    auto& spinner = group.add<Spinner>(engine_.clock);
    spinner.moveTo(design.toContent({}));
    spinner.isVisible = false;
    return spinner;
}

} // namespace vellmoor
