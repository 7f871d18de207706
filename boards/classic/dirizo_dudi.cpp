/*
 * Describes a three-reel board whose cells stand elsewhere than on the usual reels. dirizoDudi()
 * gathers the paytable, the chances of the outcome classes, the pools for drawing a grid and the
 * pictures into one value. The `reels` constant serves twice: it places the cells, and paylines()
 * measures from it how far the line images must move, so both follow a single change.
 */
#include "boards/classic/classic_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"
#include "core/chrome/layout.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

constexpr Faces wild{1};
constexpr Faces normalIndex = Faces::range(2, 8);
// Face 8 pays 2 even from a single cell, so this pool ends at 7 and adds no such win.
constexpr Faces withoutCherry = Faces::range(2, 7);

constexpr ReelProperty reels{.firstLocation = eighths(-1.83, -1.27),
                             .seperation = eighths(0.62, 0),
                             .widthAfterScale = 93.2,
                             .heightAfterScale = 42.975,
                             .yScaleFactor = 1.7,
                             .width = 420,
                             .height = 360};

// Three of face 2 also match the {2, 3, 4} group, but their own entry stands first and pays more,
// 80 against 10. A line of 2, 3 and 5 fits no group and pays nothing.
BoardRules rules() {
    return {
        .paytable = {{{1, 1, 1}, 1000, CheckType::Exact},
                     {{2}, 80, CheckType::All},
                     {{3}, 60, CheckType::All},
                     {{4}, 50, CheckType::All},
                     {{5}, 40, CheckType::All},
                     {{6}, 25, CheckType::All},
                     {{7}, 10, CheckType::All},
                     {{2, 3, 4}, 10, CheckType::All},
                     {{5, 6, 7}, 5, CheckType::All},
                     {{8}, 10, CheckType::All},
                     {{8}, 5, CheckType::Two},
                     {{8}, 2, CheckType::One}},
        .wilds = {{.face = 1, .factor = 2}},
        .cherryIndex = 8,
        .specialSymbols = wild,
        .normalTotal = 8,
        .blankIndex = 9,
    };
}

constexpr UsualThreeReelDraw usualDraw{
    .bigWin = normalIndex, .win = normalIndex, .other = withoutCherry, .wilds = wild};

/// The line images are drawn for the usual reels, so each moves with its middle cell. The numbers are part
/// of this board's front.
PaylineArt paylines() {
    PaylineArt art{.images = fiveLineImages().images};
    for (std::size_t line = 0; line < art.images.size(); ++line) {
        // One index reads both lists, so `fiveLines` has to keep the order of the images. The
        // shift is this board's cell less the usual cell.
        const Cell middle = fiveLines.at(line).cell(2);
        DesignPoint& location = art.images[line].location;
        location = location + (reels.location(middle) - threeReelProperty.location(middle));
    }
    return art;
}

BoardArt art() {
    return {
        .backImage = "assets/dirizoDudi/backgroundBack.png",
        .symbolSheet = "assets/dirizoDudi/slotGraphics.png",
        .layers = {{"assets/dirizoDudi/backgroundFront.png"},
                   interfaceBottom(),
                   {"assets/interface/winBetBackground.png", chromeLayout::betPlate}},
        .paylines = paylines(),
    };
}

} // namespace

// The ordinary weights add up to 1000, so Low with 180 has 18 percent of them.
BoardDescription dirizoDudi() {
    return {
        .boardName = "SceneBoardDirizoDudi",
        .rules = rules(),
        .classDraw = {.highPayout = {{High}},
                      .lowPayoutTest = steering::isLowPayoutSpin,
                      .firstRescue = High,
                      .laterRescue = Low,
                      .ordinary = {{Medium, 20}, {Low, 180}, {Effect, 50}, {None, 750}}},
        .drawGrid = usualDraw,
        .reels = reels,
        .spin = threeReelSpin({.playsSound = false}),
        .art = art(),
        .setsMinBet = false,
    };
}

} // namespace vellmoor
