/*
 * Shrinks a text evenly to maxWidth: 150 by 30 points under a limit of 100 become 100 by 20.
 */
#include "platform/engine/shapes.hpp"

namespace vellmoor {

double Text::fit(Size natural) const {
    return maxWidth && natural.width > *maxWidth ? *maxWidth / natural.width : 1;
}

Size Text::size() const {
    const Size natural = naturalSize();
    const double factor = fit(natural);
    return {natural.width * factor, natural.height * factor};
}

} // namespace vellmoor
