/*
 * Builds a three-reel, nine-line board with two multiplying wilds and free games. Unlike a board
 * that needs its own grid function, it hands the shared draw object straight to the description,
 * so the face sets and the losing pattern given to that object decide what each outcome class may
 * show. The rules, art and light loops are made by local functions and joined in
 * tripleRwbFreeGame().
 */
#include "boards/wheelfree/wheelfree_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"
#include "core/server_image.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

constexpr const char* boardName = "SceneBoardTripleRWBFreeGame";

constexpr Faces wilds{1, 2};
constexpr Faces normalIndex = Faces::range(3, 7);
// Without face 3, whose triple pays 80, the best natural triple left is face 4 at 40.
constexpr Faces withoutTopPay = Faces::range(4, 7);
constexpr Faces withoutLowestPay = Faces::range(3, 6);

// Both wilds complete lines, each with its own factor: a triple of face 4 pays 40, with one face 2
// in it 80, and with one face 1 in it 120. Three wilds in any mix pay 1000, and 1, 1, 1 has its
// own row at 1500. The last row pays 2 for any three normal faces, however mixed.
BoardRules rules() {
    return {
        .payoffLineIndex = nineLines,
        .totalLineBet = nineLineTotalLineBet,
        .paytable = {{{1, 1, 1}, 1500, CheckType::Exact},
                     {{1, 2}, 1000, CheckType::All},
                     {{3}, 80, CheckType::All},
                     {{4}, 40, CheckType::All},
                     {{5}, 25, CheckType::All},
                     {{6}, 20, CheckType::All},
                     {{7}, 10, CheckType::All},
                     {normalIndex, 2, CheckType::All}},
        .wilds = {{.face = 1, .factor = 3}, {.face = 2, .factor = 2}},
        .bonusIndex = 8,
        .specialSymbols = {1, 2, 8},
        .normalTotal = 8,
        .blankIndex = 9,
    };
}

// Since any mix of normal faces pays, a losing line cannot be made by mixing faces; it needs a
// blank or a bonus symbol in it. The losing grids therefore depend on where the blanks fall, and
// that is what losingPattern sets. A looser pattern could let a None spin pay 2.
constexpr UsualThreeReelDraw usualDraw{.bigWin = withoutTopPay,
                                       .win = normalIndex,
                                       .other = withoutLowestPay,
                                       .wilds = wilds,
                                       .losingPattern = BlankPattern::NoZigzag};

BoardArt art() {
    const ServerImageList& own = ServerImage::of(boardName);
    // Dims the six side lights that the loops blink. The lights named left and right get opacity 1
    // instead and take no part in the loops.
    constexpr double idleAlpha = 0.4;
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own.at("spinObjectImage"),
        .layers = withFrameLights({{"assets/graphics/background2.png"},
                                   {own.at("background1")},
                                   {own.at("background2"), eighths(0.53, -2.83)},
                                   interfaceBottom(),
                                   light("leftSmall", own.at("lightSide1"), leftPlace, idleAlpha),
                                   light("leftMedium", own.at("lightSide2"), leftPlace, idleAlpha),
                                   light("leftBig", own.at("lightSide3"), leftPlace, idleAlpha),
                                   light("left", own.at("lightSide4"), leftPlace, 1),
                                   light("rightSmall", own.at("lightSide5"), rightPlace, idleAlpha),
                                   light("rightMedium", own.at("lightSide6"), rightPlace, idleAlpha),
                                   light("rightBig", own.at("lightSide7"), rightPlace, idleAlpha),
                                   light("right", own.at("lightSide8"), rightPlace, 1)},
                                  {own.at("lightFrame1"), own.at("lightFrame2"), own.at("lightFrame3"),
                                   own.at("lightFrame4"), own.at("lightFrame5")}),
        .paylines = nineLineStrokes(),
    };
}

BoardLightLoops lights() {
    // The six dimmed side lights as one group. Big and bonus wins blink them all, while a small
    // win splits off the big pair and leaves the medium pair out.
    const std::vector<std::string> sides{"leftSmall",   "rightSmall", "leftMedium",
                                         "rightMedium", "leftBig",    "rightBig"};
    return {
        .glowSmallWin = {.blinks = {{{"leftBig", "rightBig"}, 0},
                                    {{"leftSmall", "rightSmall", "frameSmall"}, 2}}},
        .glowBigWin = {.blinks = {{sides, 2}, {{"frameBig"}, 2}}},
        .glowBonusWin = {.blinks = {{sides, 0}, {{"frameSpecial"}, 2}}},
        .glowFastSpinWild = teaseLoop("frameBigRight"),
        .glowFastSpinBonus = teaseLoop("frameSpecialRight"),
    };
}

} // namespace

// The ordinary weights add up to 1000, with 50 + 300 = 350 for paying classes and 650 for Effect
// and None. High is not among them; it comes from highPayout, at even weight with Bonus, or as the
// first rescue.
BoardDescription tripleRwbFreeGame() {
    return {
        .boardName = boardName,
        .rules = rules(),
        .classDraw = {.highPayout = {{Bonus, 5}, {High, 5}},
                      .firstRescue = High,
                      .laterRescue = Low,
                      .ordinary = {{Medium, 50}, {Low, 300}, {Effect, 50}, {None, 600}}},
        .drawGrid = usualDraw,
        .freeGames = nineLineFreeGames,
        .art = art(),
        .lights = lights(),
        .spinLogForm = SpinLogForm::BalanceAndBet,
    };
}

} // namespace vellmoor
