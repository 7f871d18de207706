#pragma once

#include "core/drawing/label.hpp"
#include "core/drawing/properties.hpp"
#include "platform/engine/engine.hpp"

#include <map>

namespace vellmoor {

/// Builds display objects from property records, in design coordinates. Each call puts what it builds on
/// top of `group`, in list order, and the group owns it.
class UtilityImage {
public:
    using Files = std::vector<std::string>;
    using Names = std::vector<std::string>;
    using Points = std::vector<DesignPoint>;
    using Images = std::vector<Image*>;
    using ImagesByName = std::map<std::string, Image*>;

    explicit UtilityImage(Engine& engine) : design(engine.screen), engine_(engine) {}

    const Design design;

    // Images. In the list calls, the lists take the place of the record's `file` and `location`.
    Image& createImage(Group& group, const ImageProperty& property) const;
    /// One picture at every point; the images get the ids "1", "2" and so on.
    Images createImageArray(Group& group, const Points& locations, const ImageProperty& property) const;
    /// Layers stacked on one point.
    Images createImageMulti(Group& group, const Files& files, const ImageProperty& property = {}) const;
    ImagesByName createImageMultiByName(Group& group, const Names& names, const Files& files,
                                        const ImageProperty& property = {}) const;
    /// Each picture at its own point.
    Images createImageRoll(Group& group, const Files& files, const Points& locations,
                           const ImageProperty& property = {}) const;
    ImagesByName createImageRollByName(Group& group, const Names& names, const Files& files,
                                       const Points& locations, const ImageProperty& property = {}) const;
    /// A black rectangle over the whole screen.
    Rectangle& createVeil(Group& group, double alpha) const;

    // Texts. To change only what a text says, assign its `string`.
    Text& createText(Group& group, const TextProperty& property) const;
    std::vector<Text*> createTextArray(Group& group, const Points& locations,
                                       const TextProperty& property) const;
    /// Applies the record again, all but its angle, visibility and opacity.
    Text& updateText(Text& text, const TextProperty& property) const;
    Text& createLabel(Group& group, const Label& label, std::string string = {}) const;
    Text& updateLabel(Text& text, const Label& label, std::string string) const;

    // Buttons
    Button& newGeneralButton(Group& group, const ButtonProperty& property) const;
    std::map<std::string, Button*> newGeneralButtonArray(Group& group,
                                                         const ButtonArrayProperty& property) const;
    /// The usual button handler: prints "<id> pressed" and runs `onPress` when a finger goes down,
    /// prints "<id> released" and runs `action` when it lifts.
    [[nodiscard]] TouchListener onRelease(Callback action, Callback onPress = {}) const;

    // Sprites and lines
    Sprite& createSprite(Group& group, DesignPoint location, const SpriteProperty& property) const;
    std::vector<Sprite*> createSpriteArray(Group& group, const Points& locations,
                                           const SpriteProperty& property) const;
    std::vector<std::vector<Sprite*>> createSpriteMatrix(Group& group, const std::vector<Points>& locations,
                                                         SpriteProperty property) const;
    Line& createLine(Group& group, const LineProperty& property) const;
    /// A hidden busy spinner at the centre.
    Spinner& createSpinner(Group& group) const;

    // Existing objects
    static void alignObject(DisplayObject& object, Align align);
    static void setScale(DisplayObject& object, Scale scale);
    /// Makes a picture `width` units of the scale `unit` wide, at whatever resolution it was drawn.
    static void fitWidth(DisplayObject& object, double width, Scale unit) {
        setScale(object, unit * (width / object.size().width));
    }
    template <typename Coloured>
    static void setColor(Coloured& object, RgbaColor color) {
        object.color = color;
    }

private:
    template <typename Property>
    void place(DisplayObject& object, DesignPoint location, const Property& property) const;
    [[nodiscard]] Point toContent(DesignPoint point, bool useRelativeLocation) const;

    Engine& engine_;
};

} // namespace vellmoor
