#pragma once

#include "core/drawing/design.hpp"
#include "platform/engine/image.hpp"

namespace vellmoor {

// The records from which `UtilityImage` builds display objects. Where `scale` is absent it is the art scale.
// `directory` takes a bare file name from the documents directory instead of a packaged path.
// `useRelativeLocation` counts from the content area's top-left corner instead of the centre.

struct ImageProperty {
    std::string file;
    bool directory = false;
    DesignPoint location;
    std::optional<Scale> scale;
    Align align = Align::Center;
    bool useRelativeLocation = false; ///< `createImage` only
    double angle = 0;
    bool isVisible = true;
    double alpha = 1;
};

struct TextProperty {
    std::string string;
    Font font = Font::Bold;
    double fontSize = 12; ///< content points: texts do not stretch with the design board
    RgbaColor color = GlobalVariable::RouletteWhite;
    DesignPoint location;
    Align align = Align::Center;
    std::optional<double> maxWidth; ///< design units; a wider text is shown smaller
    double angle = 0;
    bool isVisible = true;
    double alpha = 1; ///< `createTextArray` only
};

struct ButtonFiles {
    std::string normal = "assets/icons/iconPack3/cyan/arrow_right_32x32.png";
    std::string pressed = "assets/icons/iconPack3/gray_light/arrow_right_32x32.png";
};

/// `stem`.png at rest and `stem`Click.png while pressed.
[[nodiscard]] inline ButtonFiles withClick(const std::string& stem) {
    return {stem + ".png", stem + "Click.png"};
}

/// A button that looks the same under the finger.
[[nodiscard]] inline ButtonFiles unchanging(const std::string& file) {
    return {file, file};
}

struct ButtonProperty {
    std::string name; ///< the button's id
    ButtonFiles file;
    DesignPoint location;
    TouchListener event;
    std::optional<Scale> scale;
    Align align = Align::Center;
    double alpha = 1;
};

/// Several centred buttons of one scale, visibility and opacity.
struct ButtonArrayProperty {
    struct Entry {
        std::string name;
        ButtonFiles file;
        DesignPoint location;
        TouchListener event;
    };

    std::vector<Entry> buttons;
    std::optional<Scale> scale;
    bool isVisible = true;
    double alpha = 1;
};

struct SpriteProperty {
    std::string file;
    bool directory = false;
    double width = 0; ///< of one frame, in pixels
    double height = 0;
    int numFrames = 1;
    /// Without any, the one sequence "seq" runs through all frames in `time`, `loop` times (0: without end).
    std::vector<SpriteSequence> sequence;
    std::optional<Millis> time;
    int loop = 0;
    std::optional<int> initialFrame;
    std::optional<Scale> scale;
    Align align = Align::Center;
    bool useRelativeLocation = false;
    double angle = 0;
    bool isVisible = true; ///< not for `createSpriteMatrix`
    double alpha = 1;
};

struct LineProperty {
    std::vector<DesignPoint> location;
    RgbaColor color;
    double width = 1; ///< content points
    bool useRelativeLocation = false;
    bool isVisible = true;
    double alpha = 1;
};

} // namespace vellmoor
