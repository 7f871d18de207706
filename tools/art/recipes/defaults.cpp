#include "core/drawing/properties.hpp"
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {

/// What the drawing kit shows where a scene names no image of its own.
void makeDefaultImages(Output& output) {
    const auto arrow = [](const Ramp& ramp) {
        const Shape shape = polygon({{-13, -5}, {0, -5}, {0, -13}, {13, 0}, {0, 13}, {0, 5}, {-13, 5}});
        return bordered(shape, candy(ramp), ramp.outline(), 1.5);
    };
    const ButtonFiles files;
    output.image(files.normal, Canvas::pixels(32, 32), arrow(ramps::teal));
    output.image(files.pressed, Canvas::pixels(32, 32), arrow(ramps::grey));

    const Box captionBar{160, 32};
    output.image("assets/buttons/orangeBar.png", Canvas::design(captionBar),
                 buttonFace(captionBar, ramps::orange));
}

} // namespace vellmoor::art
