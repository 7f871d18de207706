/*
 * Builds a button and its label in a group of their own and recolours the label as the button is
 * pressed and released.
 */
#include "core/toolbox/utility_buttons.hpp"

#include "core/drawing/utility_image.hpp"

namespace vellmoor::UtilityButtons {

Button& newGeneralButton(Resources& resources, Group& group, const LabelledButton& style) {
    auto& holder = group.add<Group>();
    holder.moveTo(style.topLeft);

    auto& button = holder.add<Button>(resources, ImageFile{style.file.normal}, ImageFile{style.file.pressed});
    button.id = style.id;
    UtilityImage::alignObject(button, Align::TopLeft);

    auto& label = holder.add<Text>(resources);
    label.string = style.label;
    label.font = style.font;
    label.fontSize = style.fontSize;
    label.color = style.labelColor;
    // The alignment must come first, since the anchor is read next. With an anchor of 0.5 each
    // way, a 100 by 40 button and an offset of (0, 20), the label stands at (50, 40).
    UtilityImage::alignObject(label, style.labelAlign);
    label.moveTo(Point{button.size().width * label.anchor.x, button.size().height * label.anchor.y} +
                 style.labelOffset);

    // The style is copied because the listener outlives this call. The handler runs last, after
    // the label has its colour.
    button.onTouch([&label, style](const TouchEvent& event) {
        const bool isDown = event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved;
        label.color = isDown ? style.pressedLabelColor : style.labelColor;
        if (style.handler) {
            style.handler(event);
        }
    });
    return button;
}

} // namespace vellmoor::UtilityButtons
