#pragma once

#include "core/drawing/properties.hpp"
#include "platform/engine/screen.hpp"
#include "platform/engine/shapes.hpp"

namespace vellmoor::UtilityButtons {

/// A push button with a label. Positions are content points.
struct LabelledButton {
    std::string id;
    std::string label;
    ButtonFiles file;
    Point topLeft{Screen::content.width / 2, Screen::content.height / 2};
    Point labelOffset{0, 20};
    RgbaColor labelColor{0, 175 / 255.0, 1};
    RgbaColor pressedLabelColor{160 / 255.0, 160 / 255.0, 160 / 255.0};
    Font font = Font::Bold;
    double fontSize = 8;
    Align labelAlign = Align::Center;
    TouchListener handler;
};

/// The button and its label share a group of their own, the button's parent.
Button& newGeneralButton(Resources& resources, Group& group, const LabelledButton& style);

} // namespace vellmoor::UtilityButtons
