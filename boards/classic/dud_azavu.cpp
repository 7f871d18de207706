/*
 * Builds a three-reel board from server images, around a wild with a factor of ten. The pools keep
 * the dearest faces out of big wins, since that factor already lifts the cheaper ones far enough.
 * art() gives each side light a name and lights() refers to it by that name, so the two have to
 * change together. The image list is looked up while dudAzavu() runs, not when the program loads.
 */
#include "boards/classic/classic_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"
#include "core/server_image.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

// Both the lookup of the server images and the description use this name, so a change here moves
// both.
constexpr const char* boardName = "SceneBoardDudAzavu";

constexpr Faces wild{1};
constexpr Faces normalIndex = Faces::range(2, 6);
// Next to the wild, face 2 would turn 50 into 500 and face 3 would turn 30 into 300. Without them
// the dearest face is 4, which turns 20 into 200.
constexpr Faces withoutTopPays = Faces::range(4, 6);
// Face 6 is absent because one cell of it already pays 2.
constexpr Faces withoutCherry = Faces::range(2, 5);

// The mixed group leaves out face 2: a line of 3, 3 and 4 pays 5, while 2, 3 and 4 pays nothing.
BoardRules rules() {
    return {
        .paytable = {{{1, 1, 1}, 5000, CheckType::Exact},
                     {{2}, 50, CheckType::All},
                     {{3}, 30, CheckType::All},
                     {{4}, 20, CheckType::All},
                     {{5}, 10, CheckType::All},
                     {{3, 4, 5}, 5, CheckType::All},
                     {{6}, 10, CheckType::All},
                     {{6}, 5, CheckType::Two},
                     {{6}, 2, CheckType::One}},
        .wilds = {{.face = 1, .factor = 10}},
        .cherryIndex = 6,
        .specialSymbols = wild,
        .normalTotal = 6,
        .blankIndex = 7,
    };
}

constexpr UsualThreeReelDraw usualDraw{
    .bigWin = withoutTopPays, .win = normalIndex, .other = withoutCherry, .wilds = wild};

BoardArt art() {
    const ServerImageList& own = ServerImage::of(boardName);
    constexpr DesignPoint left = eighths(-2.62, -0.32);
    constexpr DesignPoint right = eighths(3.62, -0.32);
    constexpr double idleAlpha = 0.2;
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own.at("spinObjectImage"),
        .layers = withFrameLights({{"assets/graphics/background2.png"},
                                   {own.at("background1")},
                                   light("leftSmall", own.at("light1"), left, idleAlpha),
                                   light("leftMedium", own.at("light2"), left, idleAlpha),
                                   light("leftBig", own.at("light3"), left, idleAlpha),
                                   light("left", own.at("light4"), left, idleAlpha),
                                   light("rightSmall", own.at("light5"), right, idleAlpha),
                                   light("rightMedium", own.at("light6"), right, idleAlpha),
                                   light("rightBig", own.at("light7"), right, idleAlpha),
                                   light("right", own.at("light8"), right, idleAlpha),
                                   {"assets/graphics/background4.png"},
                                   {own.at("background3"), eighths(0.54, -0.1)},
                                   {own.at("background4"), framePlace},
                                   {own.at("background5"), eighths(0.53, -2.77)},
                                   interfaceBottom()},
                                  {own.at("light9"), own.at("light10"), own.at("light11")}),
        .paylines = fiveLineImages(),
    };
}

// The sides blink in quarter 0 and the frame in quarter 2, so they alternate. Neither win loop
// names `left` or `right`. A light renamed in art() has to be renamed here as well.
BoardLightLoops lights() {
    const Blink everySide{{"leftSmall", "rightSmall", "leftMedium", "rightMedium", "leftBig", "rightBig"}, 0};
    return {
        .glowSmallWin = {.blinks = {{{"leftSmall", "rightSmall"}, 0}, {{"frameSmall"}, 2}}},
        .glowBigWin = {.blinks = {everySide, {{"frameBig"}, 2}}},
        .glowFastSpinWild = teaseLoop("frameBigRight"),
    };
}

} // namespace

// Medium answers both a granted large win and the first rescue. The ordinary weights add up to
// 1000, which gives Low 30 percent and None 65.
BoardDescription dudAzavu() {
    return {
        .boardName = boardName,
        .rules = rules(),
        .classDraw = {.highPayout = {{Medium}},
                      .lowPayoutTest = steering::isLowPayoutSpin5Line,
                      .firstRescue = Medium,
                      .laterRescue = Small,
                      .ordinary = {{Low, 300}, {Effect, 50}, {None, 650}}},
        .drawGrid = usualDraw,
        .art = art(),
        .lights = lights(),
        .spinLogForm = SpinLogForm::BalanceAndBetColon,
    };
}

} // namespace vellmoor
