#pragma once

#include "board/rules/faces.hpp"
#include "platform/services/random.hpp"

namespace vellmoor {

/// Any entry of the list, each as likely as the next.
[[nodiscard]] inline Face drawFace(const Faces& faces, Random& random) {
    return faces[random(0, faces.size() - 1)];
}

} // namespace vellmoor
