#pragma once

#include "board/description/board_description.hpp"
#include "core/game.hpp"

namespace vellmoor {

/// What every part of a board's scene works with. All three outlive the parts.
struct BoardContext {
    Game& game;
    Scope& scope; ///< the scene's, so that whatever a part starts ends with the board
    const BoardDescription& board;

    /// Puts one of the board's images on top of `group`, as it looks at rest.
    Image& createLayer(Group& group, const Layer& layer) const {
        return game.image.createImage(group, {.file = layer.file,
                                              .directory = isStageArt(layer.file),
                                              .location = layer.location,
                                              .alpha = layer.alpha});
    }
};

} // namespace vellmoor
