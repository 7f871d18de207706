/*
 * Builds the description of a quick-fire board whose bonus symbols lead to a prize wheel.
 * quickFireWheel() starts from the shared quick-fire board, made from the local symbol table, and
 * then fills in the wheel, the art and the lights. The light names handed over in art() are the
 * ones lights() refers to, so the two must change together.
 */
#include "boards/quickfire/family.hpp"
#include "boards/quickfire/quickfire_boards.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

constexpr const char* boardName = "SceneBoardQuickFireWheel";

constexpr Face bonusIndex = 2;

// Faces 8 to 10 stand both in the pool's other faces and among the small payouts. Each payoff row
// holds its faces and then three pays in falling order. The last row takes 6, 7 and 8 together,
// and its 25, 10 and 2 stay below what each of those faces pays on its own row, for example 50, 25
// and 5 for face 8.
quickfire::Symbols symbols() {
    return {
        .pool = {.otherIndex = {7, 8, 9, 10},
                 .highpayoutIndex = {4, 5, 6},
                 .wildIndex = 3,
                 .scatters = {{.face = bonusIndex, .most = 2}, quickfire::jackpotCap}},
        .smallpayoutIndex = {8, 9, 10},
        .bonusIndex = bonusIndex,
        .payoffTable = {{{3}, 2500, 1000, 200},
                        {{4}, 1000, 500, 100},
                        {{5}, 250, 150, 50},
                        {{6}, 200, 100, 25},
                        {{7}, 100, 50, 10},
                        {{8}, 50, 25, 5},
                        {{9}, 25, 10, 5},
                        {{10}, 25, 10, 5},
                        {{6, 7, 8}, 25, 10, 2}},
    };
}

BoardArt art() {
    return quickfire::downloadedArt(ServerImage::of(boardName),
                                    {.left = {"leftRed", "left", "leftBig", "leftBonus"},
                                     .right = {"rightRed", "right", "rightBig", "rightBonus"},
                                     .frame = {"frameSmall", "frameBig", "frameBonus"}},
                                    {.six = eighths(0.17, -1.62), .five = eighths(2.3, -1.62)});
}

BoardLightLoops lights() {
    // Small and big wins share these two groups, so they differ only in which frame light blinks.
    const Steady red{{"leftRed", "rightRed"}};
    const Blink sides{{"leftBig", "rightBig"}, 0};
    return {
        .glowSmallWin = {.blinks = {sides, {{"frameSmall"}, 2}}, .steady = {red}},
        .glowBigWin = {.blinks = {sides, {{"frameBig"}, 2}}, .steady = {red}},
        .bigWinMultiplier = quickfire::bigWinMultiplier,
        .scatterWins = quickfire::glowJackpotWin({{"left", "right"}}),
        .glowBonusWin = {.blinks = {{{"rightBonus"}, 0}, {{"leftBonus"}, 1}, {{"frameBonus"}, 2}},
                         .steady = {red}},
    };
}

} // namespace

BoardDescription quickFireWheel() {
    BoardDescription board = quickfire::board(boardName, symbols(), {{Bonus, 4}, {Jackpot, 6}});
    board.wheel = PrizeWheel{.sceneName = "SceneMiniQuickFireWheel",
                             .wheelNormalIndex = {2, 3, 5, 6, 7, 9, 10, 12, 13, 15, 16, 17, 19, 20},
                             .values = quickFireWheelValues};
    board.art = art();
    board.lights = lights();
    return board;
}

} // namespace vellmoor
