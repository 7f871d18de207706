#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {

void makeLoadingPage(Output& output) {
    output.image("assets/graphics/overlayCover.png", Canvas::screen(), fill(rectangle(screenBox), black));
}

} // namespace vellmoor::art
