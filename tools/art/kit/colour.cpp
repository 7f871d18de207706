/*
 * Blends colours channel by channel and writes them as hex text.
 */
#include "tools/art/kit/colour.hpp"

#include <fmt/core.h>

#include <cmath>

namespace vellmoor::art {

Colour Colour::mixed(Colour other, double share) const {
    int blend = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp((rgb >> shift) & 0xff, (other.rgb >> shift) & 0xff, share);
        // Rounded, not cut off: halfway from 0 to 255 is 127.5 and gives 128.
        blend |= static_cast<int>(std::lround(channel)) << shift;
    }
    return {blend, std::lerp(opacity, other.opacity, share)};
}

std::string Colour::hex() const {
    return fmt::format("#{:06x}", rgb);
}

} // namespace vellmoor::art
