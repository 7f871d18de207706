#pragma once

#include "board/view/board_lights.hpp"
#include "board/view/reel_sprites.hpp"
#include "board/view/spin_button.hpp"
#include "board/view/win_line_display.hpp"

namespace vellmoor {

/// Everything that a board shows, built from the back to the front.
struct BoardView {
    BoardView(const BoardContext& context, Group& parent, SpinButton::Actions actions)
        : backImage(context.createLayer(parent, {context.board.art.backImage})), reels(context, parent),
          lights(context, parent), winLines(context, parent, reels),
          spinButton(context, parent, std::move(actions)) {}

    Image& backImage;
    ReelSprites reels;
    BoardLights lights;
    WinLineDisplay winLines;
    SpinButton spinButton;
};

} // namespace vellmoor
