/*
 * Builds a three-reel, nine-line board with a tripling wild, a cherry and free games.
 * tripleGemsFreeGame() joins the rules, the class weights, the grid function, the art and the
 * light loops into one description. Its grid function treats the High class specially and passes
 * the rest to the shared draw. The face sets exist to keep certain pays out of certain classes, so
 * they have to be checked against the paytable whenever a pay or a face number changes.
 */
#include "boards/wheelfree/wheelfree_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"
#include "core/server_image.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

constexpr const char* boardName = "SceneBoardTripleGemsFreeGame";

constexpr Faces wild{1};
constexpr Faces normalIndex = Faces::range(2, 6);
// Leaves out face 2, whose triple pays 80, the most of the normal faces.
constexpr Faces withoutTopPay = Faces::range(3, 6);
// Face 6 pays 2 even when it shows once on a line, so a grid meant to lose could still pay if this
// set held it.
constexpr Faces withoutCherry = Faces::range(2, 5);

// The wild's factor applies to the lines it completes: a triple of face 4 pays 20, and with one
// wild in it 20 x 3 = 60. Three wilds have a row of their own at 1200. Face 6 is both an ordinary
// paying face and the cherry, with rows for three, two and one.
BoardRules rules() {
    return {
        .payoffLineIndex = nineLines,
        .totalLineBet = nineLineTotalLineBet,
        .paytable = {{{1, 1, 1}, 1200, CheckType::Exact},
                     {{2}, 80, CheckType::All},
                     {{3}, 40, CheckType::All},
                     {{4}, 20, CheckType::All},
                     {{5}, 10, CheckType::All},
                     {{3, 4, 5}, 5, CheckType::All},
                     {{6}, 10, CheckType::All},
                     {{6}, 5, CheckType::Two},
                     {{6}, 2, CheckType::One}},
        .wilds = {{.face = 1, .factor = 3}},
        .cherryIndex = 6,
        .bonusIndex = 7,
        .specialSymbols = {1, 7},
        .normalTotal = 7,
        .blankIndex = 8,
    };
}

// Big wins draw from faces 3 to 6, other wins from 2 to 6, and the remaining classes from 2 to 5,
// which has no cherry.
constexpr UsualThreeReelDraw usualDraw{
    .bigWin = withoutTopPay, .win = normalIndex, .other = withoutCherry, .wilds = wild};

Grid drawGrid(const BoardRules& rules, OutcomeClass outcome, Random& random) {
    // The replacement comes last because it has to see the line after placeHigh has put the wilds
    // in. Swapping face 3, worth 40, for 4, 5 or 6 leaves a triple worth at most 20 for the wilds
    // to multiply.
    if (outcome == High) {
        // Two wilds never multiply face 3 on the drawn line.
        return ThreeReelDraw(rules, random)
            .fillReelSymbols(BlankPattern::Aligned, withoutTopPay)
            .placeHigh(wild)
            .replaceOnLine(3, {4, 5, 6})
            .grid();
    }
    return usualDraw(rules, outcome, random);
}

BoardArt art() {
    const ServerImageList& own = ServerImage::of(boardName);
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own.at("spinObjectImage"),
        .layers = withFrameLights(
            {{"assets/graphics/background2.png"},
             {own.at("background1")},
             {own.at("background2"), eighths(0.54, -0.2)},
             {own.at("background3"), framePlace},
             {own.at("background4"), eighths(0.53, -2.72)},
             {own.at("background5"), eighths(-2.27, 2.1)},
             {own.at("background6"), eighths(3.34, 2.1)},
             {own.at("background7"), eighths(0.43, -2.75)},
             {own.at("background8"), leftPlace},
             {own.at("background9"), rightPlace},
             interfaceBottom(),
             light("leftBig", own.at("light1"), leftPlace),
             light("leftSmall", own.at("light2"), leftPlace),
             light("rightBig", own.at("light3"), rightPlace),
             light("rightSmall", own.at("light4"), rightPlace)},
            {own.at("light5"), own.at("light6"), own.at("light7"), own.at("light8"), own.at("light9")}),
        .paylines = nineLineStrokes(),
    };
}

// The side lights are named in art(), but the frame names are not among its light() calls;
// withFrameLights supplies them from the last five images. A big win spreads its lights over three
// blink groups, while the bonus win puts all four side lights and the frame in a single group, so
// they blink together.
BoardLightLoops lights() {
    return {
        .glowSmallWin = {.blinks = {{{"leftSmall", "rightSmall"}, 0}, {{"frameSmall"}, 2}}},
        .glowBigWin = {.blinks = {{{"leftSmall", "rightSmall"}, 0},
                                  {{"leftBig", "rightBig"}, 1},
                                  {{"frameBig"}, 2}}},
        .glowBonusWin = {.blinks = {{{"leftSmall", "rightSmall", "leftBig", "rightBig", "frameSpecial"}, 2}}},
        .glowFastSpinWild = teaseLoop("frameBigRight"),
        .glowFastSpinBonus = teaseLoop("frameSpecialRight"),
    };
}

} // namespace

// The ordinary weights add up to 1000: 300 for Low, 50 for Effect and 650 for None. High is absent
// there and comes in through highPayout, at even weight with Bonus, and through firstRescue.
// Either way it reaches the special branch of drawGrid(). Small, the later rescue, goes through
// the usual draw.
BoardDescription tripleGemsFreeGame() {
    return {
        .boardName = boardName,
        .rules = rules(),
        .classDraw = {.highPayout = {{Bonus, 5}, {High, 5}},
                      .lowPayoutTest = steering::isLowPayoutSpin9Line,
                      .firstRescue = High,
                      .laterRescue = Small,
                      .ordinary = {{Low, 300}, {Effect, 50}, {None, 650}}},
        .drawGrid = drawGrid,
        .freeGames = nineLineFreeGames,
        .art = art(),
        .lights = lights(),
        .spinLogForm = SpinLogForm::BalanceAndBet,
        .logsHide = true,
    };
}

} // namespace vellmoor
