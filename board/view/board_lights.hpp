#pragma once

#include "board/rules/scoring.hpp"
#include "board/view/board_context.hpp"

#include <map>

namespace vellmoor {

/// The layers in front of the reels, and the loops that play on the named ones.
class BoardLights {
public:
    BoardLights(const BoardContext& context, Group& parent);

    // The lights of a settled spin. They run until `clear`.
    /// The loops of the scatter symbols in `grid`, or else the one that fits the size of the win, if any.
    void glowForResult(const Grid& grid, Coins win, Coins bet);
    void glowBonusWin();
    /// Ends the loops and puts every layer back to rest.
    void clear();

    // The light beside a fast last reel
    void glowFastSpin(Tease tease);
    void clearFastSpin();

private:
    struct Light {
        Image* image;
        double restAlpha;
    };

    void glow(const LightLoop& loop, const char* tag);

    BoardContext context_;
    const BoardLightLoops& loops_;
    Group& group_;
    std::map<std::string, Light> lights_;
};

} // namespace vellmoor
