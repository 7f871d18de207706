#include "tools/art/recipes/boards/layer_files.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor::art {
namespace {

constexpr double roomForGlow = 14;

/// The length of a canvas around `middle` that holds all of `low` to `high` that is on the screen.
double span(double middle, double low, double high, double screen) {
    return 2 * std::ceil(std::max(middle - std::max(low, -screen / 2), std::min(high, screen / 2) - middle));
}

} // namespace

std::string pathOf(const std::string& file) {
    return isStageArt(file) ? "stage-art/" + file : file;
}

void saveLayer(Output& output, const Layer& layer, const Svg& drawing) {
    const Box drawn = drawing.bounds().grown(roomForGlow);
    const Box view{layer.location, span(layer.location.x, drawn.left(), drawn.right(), screenBox.width),
                   span(layer.location.y, drawn.top(), drawn.bottom(), screenBox.height)};
    output.image(pathOf(layer.file), Canvas::design(view), drawing);
}

} // namespace vellmoor::art
