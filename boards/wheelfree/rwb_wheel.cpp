/*
 * Builds a three-reel board whose bonus symbol belongs to a prize wheel. rwbWheel() gathers the
 * rules, the weights of the outcome classes, the art and a grid function. A spin's outcome class
 * goes to drawGrid(), which builds the Effect grids itself and leaves the other classes to the
 * shared three-reel draw. The face sets at the top repeat numbers from rules(), so a renumbered
 * face has to change in both places.
 */
#include "boards/wheelfree/wheelfree_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"
#include "core/server_image.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

constexpr const char* boardName = "SceneBoardRWBWheel";

constexpr Faces wild{7};
constexpr Faces spin{8};
constexpr Faces normalIndex = Faces::range(1, 6);
constexpr Faces lowPays = Faces::range(4, 6);
// Faces 1 and 2 are kept off the first reel only. That rules out 1, 2, 3 in order for 400 and
// natural triples of 1 for 200 or 2 for 150, while a triple of 3 for 100 can still come up.
constexpr ReelFaces withoutTopPaysFirst{Faces::range(3, 6), normalIndex, normalIndex};

// A line can fit more than one row: 1, 1, 1 matches {1} for 200 and also {1, 2, 3} for 50, and 4,
// 5, 6 matches the Exact row for 50 and also the mixed row for 2. normalTotal counts the special
// faces 7 and 8 as well, so the blank is the next number, 9.
BoardRules rules() {
    return {
        .paytable = {{{7, 7, 7}, 2000, CheckType::Exact},
                     {{1, 2, 3}, 400, CheckType::Exact},
                     {{1}, 200, CheckType::All},
                     {{2}, 150, CheckType::All},
                     {{3}, 100, CheckType::All},
                     {{1, 2, 3}, 50, CheckType::All},
                     {{4, 5, 6}, 50, CheckType::Exact},
                     {{4}, 40, CheckType::All},
                     {{5}, 25, CheckType::All},
                     {{6}, 10, CheckType::All},
                     {{4, 5, 6}, 2, CheckType::All},
                     {{7, 7}, 5, CheckType::TwoExact},
                     {{7}, 2, CheckType::OneExact}},
        .wilds = {{.face = 7}},
        .bonusIndex = 8,
        .specialSymbols = {7, 8},
        .normalTotal = 8,
        .blankIndex = 9,
    };
}

constexpr UsualThreeReelDraw usualDraw{
    .bigWin = lowPays, .win = withoutTopPaysFirst, .other = normalIndex, .wilds = wild};

// Has the same parameters as the usual draw, which lets it stand in front of it as the board's
// grid function. For Effect the reels are filled with normal faces first, and the near miss is
// then placed into that filled grid.
Grid drawGrid(const BoardRules& rules, OutcomeClass outcome, Random& random) {
    if (outcome == Effect) {
        // Two wilds would pay, so only wheel symbols tease. One pattern in four has no place for them.
        return ThreeReelDraw(rules, random)
            .fillReelSymbols(BlankPattern::Broken, normalIndex)
            .placeNearMiss(spin)
            .grid();
    }
    return usualDraw(rules, outcome, random);
}

BoardArt art() {
    const ServerImageList& own = ServerImage::of(boardName);
    // Applies only to the lights named left and right; the small and big side lights are made
    // without an opacity of their own.
    constexpr double idleAlpha = 0.5;
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own.at("spinObjectImage"),
        .layers = withFrameLights(
            {{"assets/graphics/background2.png"},
             {own.at("background1")},
             {"assets/graphics/background4.png"},
             {own.at("background3"), eighths(0.54, -0.47)},
             {own.at("background4"), framePlace},
             {own.at("background5"), eighths(0.55, -2.75)},
             interfaceBottom(),
             light("leftSmall", own.at("light1"), leftPlace),
             light("leftBig", own.at("light2"), leftPlace),
             light("left", own.at("light3"), leftPlace, idleAlpha),
             light("rightSmall", own.at("light4"), rightPlace),
             light("rightBig", own.at("light5"), rightPlace),
             light("right", own.at("light6"), rightPlace, idleAlpha)},
            {own.at("light7"), own.at("light8"), own.at("light9"), own.at("light10"), own.at("light11")}),
        .paylines = fiveLineImages(),
    };
}

} // namespace

// The ordinary weights add up to 1000, so each reads as a share in a thousand. Medium, Low,
// WildMedium and WildLow make 30 + 120 + 60 + 90 = 300, and the other 700 go to Effect and None.
// Keep the sum when moving weight between classes, or every share shifts.
BoardDescription rwbWheel() {
    return {
        .boardName = boardName,
        .rules = rules(),
        .classDraw = {.highPayout = {{Bonus, 5}, {High, 5}},
                      .firstRescue = WildMedium,
                      .laterRescue = WildLow,
                      .ordinary = {{Medium, 30},
                                   {Low, 120},
                                   {WildMedium, 60},
                                   {WildLow, 90},
                                   {Effect, 50},
                                   {None, 650}}},
        .drawGrid = drawGrid,
        .wheel = PrizeWheel{.sceneName = "SceneMiniRwbWheel"},
        .art = art(),
        .lights = wheelBoardLights(),
    };
}

} // namespace vellmoor
