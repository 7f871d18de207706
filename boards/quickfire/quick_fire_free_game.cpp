/*
 * Sets up a quick-fire board whose bonus grants free games. It passes its symbols to the shared
 * builder and then adds what that leaves open: the free games, the packaged pictures and the light
 * loops. The loops reach the lights by the names given in art(), while the jackpot lights and
 * panels come from the shared code.
 */
#include "boards/quickfire/family.hpp"
#include "boards/quickfire/quickfire_boards.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

// Face 1 belongs to the shared jackpot, so this board's own faces begin at 2.
constexpr Face scatterIndex = 2;

// The cap of 2 is one short of the three scatters that the bonus needs. A forced small win leaves
// out face 7, which can pay 100, and uses faces that pay 50 at most. A mixed group pays less than
// its members do alone: 4, 5 and 6 together reach 100, while face 6 by itself reaches 200.
quickfire::Symbols symbols() {
    return {
        .pool = {.otherIndex = {7, 8, 9, 10},
                 .highpayoutIndex = {4, 5, 6},
                 .wildIndex = 3,
                 .scatters = {{.face = scatterIndex, .most = 2}, quickfire::jackpotCap}},
        .smallpayoutIndex = {8, 9, 10},
        .bonusIndex = scatterIndex,
        .payoffTable = {{{3}, 2500, 1000, 200},
                        {{4}, 1000, 500, 100},
                        {{5}, 500, 200, 50},
                        {{6}, 200, 100, 25},
                        {{7}, 100, 50, 10},
                        {{8}, 50, 25, 5},
                        {{9}, 25, 10, 5},
                        {{10}, 25, 10, 5},
                        {{4, 5, 6}, 100, 50, 10},
                        {{7, 8}, 25, 5, 2}},
    };
}

// The two places are for panels of different counts, so they are named here to keep them from
// being swapped.
BoardArt art() {
    const std::string own = "assets/quickFireFreeGame/";
    return quickfire::packagedArt(own,
                                  {{own + "background4.png"},
                                   {own + "background5.png", leftPlace},
                                   {own + "background6.png", rightPlace},
                                   interfaceBottom(),
                                   light("leftSmall", own + "lightleft1.png", leftPlace),
                                   light("leftBig", own + "lightleft2.png", leftPlace),
                                   light("leftBonus", own + "lightleft4.png", leftPlace),
                                   light("rightSmall", own + "lightright1.png", rightPlace),
                                   light("rightBig", own + "lightright2.png", rightPlace),
                                   light("rightBonus", own + "lightright4.png", rightPlace),
                                   light("frameSmall", own + "lightframe1.png", fiveReelFramePlace),
                                   light("frameBig", own + "lightframe2.png", fiveReelFramePlace),
                                   light("frameBonus", own + "lightframe4.png", fiveReelFramePlace)},
                                  {.six = eighths(-0.38, -1.56), .five = eighths(2.1, -1.56)});
}

// The jackpot needs no backing, because no light of this board has to stay on beneath it.
BoardLightLoops lights() {
    return {
        .glowSmallWin = {.blinks = {{{"frameSmall", "leftSmall", "rightSmall"}, 2}}},
        .glowBigWin = {.blinks = {{{"leftBig", "rightBig"}, 0}, {{"frameBig"}, 2}}},
        .bigWinMultiplier = quickfire::bigWinMultiplier,
        .scatterWins = quickfire::glowJackpotWin(),
        .glowBonusWin = {.blinks = {{{"frameBonus", "leftBonus", "rightBonus"}, 2}}},
        .bonusEndsWithSeries = true,
    };
}

} // namespace

// A granted large win is a bonus in 4 of 10 cases and a jackpot in 6. The last three members have
// to be set here, as the shared builder leaves them empty.
BoardDescription quickFireFreeGame() {
    BoardDescription board =
        quickfire::board("SceneBoardQuickFireFreeGame", symbols(), {{Bonus, 4}, {Jackpot, 6}});
    board.freeGames = quickfire::tenFreeGames;
    board.art = art();
    board.lights = lights();
    return board;
}

} // namespace vellmoor
