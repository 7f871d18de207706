#pragma once

#include "board/rules/grid.hpp"
#include "platform/engine/frame_clock.hpp"

#include <string>
#include <vector>

namespace vellmoor {

/// One step of the winning-line cycle, which is also one bounce of a symbol and one round of the win lights.
inline constexpr Millis eachLineTime{1500};

/// Lights that go from one alpha to another over a quarter of their loop, and back over the next.
struct Blink {
    std::vector<std::string> lights;
    int quarter = 0; ///< when they leave `from`: 0, 1 or 2
    double from = 1;
    double to = 0.4;
};

/// Layers that hold one alpha while their loop runs; 0 hides them.
struct Steady {
    std::vector<std::string> lights;
    double alpha = 1;
};

/// A pattern of named layers that repeats until the board puts its lights back to rest.
struct LightLoop {
    std::vector<Blink> blinks;
    std::vector<Steady> steady;
    Millis period = eachLineTime;
};

/// The quick blink of one light beside a fast last reel.
[[nodiscard]] inline LightLoop teaseLoop(const std::string& light) {
    return {.blinks = {{{light}, 2}}, .period = eachLineTime / 2};
}

/// A loop that runs when the window shows between `least` and `most` symbols of a face.
struct ScatterLights {
    Face face = noFace;
    int least = 0;
    int most = maxCells;
    LightLoop loop;
};

/// Which loop a board runs when. A board without some light leaves that loop empty.
struct BoardLightLoops {
    LightLoop glowSmallWin;
    LightLoop glowBigWin;
    int bigWinMultiplier = 5; ///< the total bets from which a win is big
    /// Every one that applies runs, in place of the two above.
    std::vector<ScatterLights> scatterWins;

    LightLoop glowBonusWin; ///< from the trigger of the wheel or the free games until the next paid spin...
    bool bonusEndsWithSeries = false; ///< ...or only until the last free game

    LightLoop glowFastSpinWild;
    LightLoop glowFastSpinBonus;
};

/// The loops of the three-reel boards that have a wheel.
[[nodiscard]] inline BoardLightLoops wheelBoardLights() {
    return {
        .glowSmallWin = {.blinks = {{{"leftSmall", "rightSmall"}, 0}, {{"frameSmall"}, 2}}},
        .glowBigWin = {.blinks = {{{"leftSmall", "rightSmall"}, 0},
                                  {{"leftBig", "rightBig", "frameBig"}, 2}}},
        .glowBonusWin = {.blinks = {{{"leftSmall", "rightSmall", "leftBig", "rightBig"}, 0},
                                    {{"frameSpecial"}, 2}}},
        .glowFastSpinWild = teaseLoop("frameBigRight"),
        .glowFastSpinBonus = teaseLoop("frameSpecialRight"),
    };
}

} // namespace vellmoor
