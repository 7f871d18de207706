/*
 * Builds a three-reel board from server images, with a wild that multiplies by five. The usual
 * draw serves all classes but Medium, for which drawGrid() fills the top row from a wider pool
 * than the other rows. The side lights `left` and `right` glow while the board is idle, so the win
 * loops in lights() have to put them out. zevuZoziv() joins these parts and reads the server
 * images as it runs.
 */
#include "boards/classic/classic_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"
#include "core/server_image.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

// Serves as the key of the server images and as the name in the description, which have to agree.
constexpr const char* boardName = "SceneBoardZevuZoziv";

constexpr Faces wild{1};
constexpr Faces normalIndex = Faces::range(2, 7);
// A wild would lift face 2 from 60 to 300 and face 3 from 50 to 250, whereas face 4 reaches 150.
constexpr Faces withoutTopPays = Faces::range(4, 7);
// Stops at 6, because a single 7 pays 2 on its own.
constexpr Faces withoutCherry = Faces::range(2, 6);

// Face 2 joins only the group with face 3. A line of 2, 2 and 3 therefore pays 40, a line of 3, 4
// and 5 pays 5, and a line of 2, 4 and 5 pays nothing.
BoardRules rules() {
    return {
        .paytable = {{{1, 1, 1}, 2000, CheckType::Exact},
                     {{2}, 60, CheckType::All},
                     {{3}, 50, CheckType::All},
                     {{2, 3}, 40, CheckType::All},
                     {{4}, 30, CheckType::All},
                     {{5}, 20, CheckType::All},
                     {{6}, 10, CheckType::All},
                     {{3, 4, 5, 6}, 5, CheckType::All},
                     {{7}, 10, CheckType::All},
                     {{7}, 5, CheckType::Two},
                     {{7}, 2, CheckType::One}},
        .wilds = {{.face = 1, .factor = 5}},
        .cherryIndex = 7,
        .specialSymbols = wild,
        .normalTotal = 7,
        .blankIndex = 8,
    };
}

constexpr UsualThreeReelDraw usualDraw{
    .bigWin = withoutTopPays, .win = normalIndex, .other = withoutCherry, .wilds = wild};

Grid drawGrid(const BoardRules& rules, OutcomeClass outcome, Random& random) {
    // The order of the steps matters. The refill replaces what the first fill put in row 1, and
    // the wild comes last so that neither fill can cover it. A line that crosses the top row in
    // one cell cannot become a full line of face 2 or 3, as its other cells come from 4 to 7 or
    // are wild.
    if (outcome == Medium) {
        // Only the top row may show the top pays beside a wild.
        return ThreeReelDraw(rules, random)
            .fillReelSymbols(BlankPattern::Aligned, withoutTopPays)
            .refillRow(1, normalIndex)
            .placeMedium(wild)
            .grid();
    }
    return usualDraw(rules, outcome, random);
}

BoardArt art() {
    const ServerImageList& own = ServerImage::of(boardName);
    constexpr double idleAlpha = 0.4;
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own.at("spinObjectImage"),
        .layers = withFrameLights({{"assets/graphics/background2.png"},
                                   {own.at("background1")},
                                   {"assets/graphics/background4.png"},
                                   {own.at("background2"), framePlace},
                                   {own.at("background3"), eighths(0.55, -2.68)},
                                   interfaceBottom(),
                                   light("leftSmall", own.at("light1"), leftPlace),
                                   light("leftBig", own.at("light2"), leftPlace),
                                   light("left", own.at("light3"), leftPlace, idleAlpha),
                                   light("rightSmall", own.at("light4"), rightPlace),
                                   light("rightBig", own.at("light5"), rightPlace),
                                   light("right", own.at("light6"), rightPlace, idleAlpha)},
                                  {own.at("light7"), own.at("light8"), own.at("light9")}),
        .paylines = fiveLineImages(),
    };
}

BoardLightLoops lights() {
    // art() lights these two at 0.4 when idle, and without this entry that glow would remain
    // behind the blinking.
    const Steady idleLightsOff{{"left", "right"}, 0};
    // In a small win the lights follow one another in quarters 0, 1 and 2. In a big win both pairs
    // of side lights share quarter 0 and only the frame comes later.
    return {
        .glowSmallWin = {.blinks = {{{"leftSmall", "rightSmall"}, 0},
                                    {{"leftBig", "rightBig"}, 1},
                                    {{"frameSmall"}, 2}},
                         .steady = {idleLightsOff}},
        .glowBigWin = {.blinks = {{{"leftSmall", "rightSmall", "leftBig", "rightBig"}, 0}, {{"frameBig"}, 2}},
                       .steady = {idleLightsOff}},
        .glowFastSpinWild = teaseLoop("frameBigRight"),
    };
}

} // namespace

// Medium, the class with the special draw, is reached through a granted large win or the first
// rescue. The ordinary weights add up to 1000.
BoardDescription zevuZoziv() {
    return {
        .boardName = boardName,
        .rules = rules(),
        .classDraw = {.highPayout = {{Medium}},
                      .lowPayoutTest = steering::isLowPayoutSpin5Line,
                      .firstRescue = Medium,
                      .laterRescue = Small,
                      .ordinary = {{Low, 250}, {Effect, 50}, {None, 700}}},
        .drawGrid = drawGrid,
        .art = art(),
        .lights = lights(),
        .spinLogForm = SpinLogForm::BalanceAndBetColon,
    };
}

} // namespace vellmoor
