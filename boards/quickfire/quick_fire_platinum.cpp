/*
 * Extends the shared quick-fire board with a second scatter prize, platinum. That takes three
 * matching additions: an entry in the prize list, a draw that wraps the shared one, and a light
 * loop of its own. If one were missing, the class could be chosen without its symbols, its pay or
 * its lights. The pictures are server images, matched to light names by their order.
 */
#include "boards/quickfire/family.hpp"
#include "boards/quickfire/quickfire_boards.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

// The image lookup and the description share this name.
constexpr const char* boardName = "SceneBoardQuickFirePlatinum";

constexpr Face platinumIndex = 2;
constexpr Face scatterIndex = 3;
/// The chances in percent that a forced platinum prize shows 1, 2, 3... symbols.
constexpr std::array platinumDistribution{0, 0, 90, 10, 0};

// Every cap lies below the three symbols at which the prizes and the bonus begin, so each prize
// has its own forced draw.
quickfire::Symbols symbols() {
    return {
        .pool = {.otherIndex = {8, 9, 10, 11},
                 .highpayoutIndex = {5, 6, 7},
                 .wildIndex = 4,
                 .scatters = {{.face = platinumIndex, .most = 1},
                              {.face = scatterIndex, .most = 1},
                              quickfire::jackpotCap}},
        .smallpayoutIndex = {9, 10, 11},
        .bonusIndex = scatterIndex,
        .payoffTable = {{{4}, 2500, 1000, 200},
                        {{5}, 1000, 500, 100},
                        {{6}, 500, 200, 50},
                        {{7}, 200, 100, 25},
                        {{8}, 100, 50, 10},
                        {{9}, 50, 25, 5},
                        {{10}, 25, 10, 5},
                        {{11}, 25, 10, 5},
                        {{5, 6, 7}, 100, 50, 10},
                        {{8, 9}, 25, 5, 2}},
    };
}

/// Adds the platinum prize to the classes that `others` draws.
GridDraw withPlatinum(GridDraw others) {
    // The shared draw has no case for Platinum and would return a plain fill, so that class is
    // caught first. The pool is copied once, when the wrapper is made. Forced prizes show three
    // symbols in 90 percent of cases and four in 10, but not five.
    return [others = std::move(others), pool = symbols().pool](const BoardRules& rules, OutcomeClass outcome,
                                                               Random& random) {
        if (outcome != Platinum) {
            return others(rules, outcome, random);
        }
        FiveReelDraw draw(rules, random);
        return draw.fillReelSymbols(pool, outcome)
            .placeScatterSymbols(platinumIndex, platinumDistribution)
            .grid();
    };
}

// The order of the names picks the files: the left lights take 1 to 5, the right ones 6 to 10 and
// the frame 11 to 13.
BoardArt art() {
    return quickfire::downloadedArt(
        ServerImage::of(boardName),
        {.left = {"left", "leftJackpotBackground", "leftBig", "leftBonus", "leftPlatinum"},
         .right = {"right", "rightJackpotBackground", "rightBig", "rightBonus", "rightPlatinum"},
         .frame = {"frameBig", "frameBonus", "framePlatinum"}},
        {.six = eighths(1.01, -1.53), .five = eighths(2.83, -1.53)});
}

BoardLightLoops lights() {
    constexpr double softAlpha = 0.8;
    // Stays lit under the jackpot, platinum and bonus loops, but not under the ordinary win loop.
    const Steady backing{{"leftJackpotBackground", "rightJackpotBackground"}};
    const LightLoop glowWin{.blinks = {{{"leftBig", "rightBig"}, 0, softAlpha}, {{"frameBig"}, 2, softAlpha}},
                            .steady = {{{"left", "right"}}}};
    const LightLoop glowPlatinumWin{
        .blinks = {{{"leftPlatinum", "rightPlatinum"}, 0}, {{"framePlatinum"}, 2}}, .steady = {backing}};
    BoardLightLoops loops{
        .glowSmallWin = glowWin,
        .glowBigWin = glowWin,
        .scatterWins = quickfire::glowJackpotWin(backing),
        .glowBonusWin = {.blinks = {{{"frameBonus", "leftBonus", "rightBonus"}, 2}}, .steady = {backing}},
    };
    // Comes after the three jackpot entries. With no upper bound set, one loop serves three, four
    // and five symbols.
    loops.scatterWins.push_back({.face = platinumIndex, .least = 3, .loop = glowPlatinumWin});
    return loops;
}

} // namespace

// The large wins are shared out as 4 to 2 to 4, so platinum gets one in five.
BoardDescription quickFirePlatinum() {
    BoardDescription board =
        quickfire::board(boardName, symbols(), {{Bonus, 4}, {Platinum, 2}, {Jackpot, 4}});
    // Counted from one symbol: three pay 5, four pay 25 and five pay 5000.
    board.rules.scatterPrizes.push_back({"platinum", platinumIndex, {0, 0, 5, 25, 5000}});
    // The shared draw moves into the wrapper before the result is assigned back, so the wrapper
    // owns it and nothing refers to the old member.
    board.drawGrid = withPlatinum(std::move(board.drawGrid));
    board.freeGames = quickfire::tenFreeGames;
    board.art = art();
    board.lights = lights();
    return board;
}

} // namespace vellmoor
