/*
 * Describes a three-reel board whose four wilds are multipliers that also pay without a matching
 * line. The faces are numbered from the largest multiplier down, and the paytable, the wild
 * factors and the pools all build on that numbering. drawGrid() handles the High and Medium
 * classes itself, to limit which multipliers meet which faces, and hands the other classes to the
 * usual draw. The win loops work on layers by the names that art() gives them.
 */
#include "boards/classic/classic_boards.hpp"

#include "board/outcome/three_reel_draw.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

constexpr Face m5 = 1;
constexpr Face m4 = 2;
constexpr Face m3 = 3;
constexpr Face m2 = 4;
constexpr Faces normalIndex = Faces::range(5, 9);
// Three of face 8 pay 20 and three of face 9 pay 10, the two smallest pays for three alike. A mix
// of both pays 5.
constexpr Faces lowIndex{8, 9};
constexpr Faces lowestPay{9};

// The outer reels only ever double, and the largest multiplier never joins a whole line.
constexpr ReelFaces multipliersInWin{{m2}, {m4, m3, m2}, {m2}};
// Differs from the set above only in the middle reel, where m5 may appear. The outer reels must
// stay at m2, because the paytable has no entry for two larger multipliers together.
constexpr ReelFaces multipliersAlone{{m2}, {m5, m4, m3, m2}, {m2}};

// Multipliers without a line pay by their factors: one alone pays its own factor, and a pair pays
// twice the product. So m5 with m2 pays 5 * 2 * 2 = 20, and m3 with m2 pays 3 * 2 * 2 = 12. Keep
// these entries in step with `.wilds` when a factor changes.
BoardRules rules() {
    return {
        .paytable = {{{m2, m5, m2}, 5000, CheckType::Exact},
                     {{m2, m4, m2}, 2000, CheckType::Exact},
                     {{m2, m3, m2}, 1500, CheckType::Exact},
                     {{m2, m2, m2}, 1000, CheckType::Exact},
                     {{5}, 80, CheckType::All},
                     {{6}, 40, CheckType::All},
                     {{7}, 30, CheckType::All},
                     {{8}, 20, CheckType::All},
                     {{9}, 10, CheckType::All},
                     {{5, 6}, 20, CheckType::All},
                     {{6, 7, 8, 9}, 5, CheckType::All},
                     {{m5, m2}, 20, CheckType::TwoExact},
                     {{m4, m2}, 16, CheckType::TwoExact},
                     {{m3, m2}, 12, CheckType::TwoExact},
                     {{m2, m2}, 8, CheckType::TwoExact},
                     {{m5}, 5, CheckType::OneExact},
                     {{m4}, 4, CheckType::OneExact},
                     {{m3}, 3, CheckType::OneExact},
                     {{m2}, 2, CheckType::OneExact}},
        .wilds = {{m5, 5}, {m4, 4}, {m3, 3}, {m2, 2}},
        .specialSymbols = {m5, m4, m3, m2},
        .normalTotal = 9,
        .blankIndex = 10,
    };
}

// No face here pays from a single cell except the multipliers, so the win and the other pool can
// be the same.
constexpr UsualThreeReelDraw usualDraw{
    .bigWin = lowIndex, .win = normalIndex, .other = normalIndex, .wilds = multipliersAlone};

Grid drawGrid(const BoardRules& rules, OutcomeClass outcome, Random& random) {
    // High and Medium differ in their fill as well as in their placing. With m4 in the middle,
    // three-of-a-kind pays grow from 20 to 80 for face 8, and from 10 to 40 for face 9.
    if (outcome == High) {
        return ThreeReelDraw(rules, random)
            .fillReelSymbols(BlankPattern::Aligned, lowIndex)
            .placeHigh(multipliersInWin)
            .grid();
    }
    // Filling with one face leaves a single base pay of 10 for the multipliers to raise.
    if (outcome == Medium) {
        return ThreeReelDraw(rules, random)
            .fillReelSymbols(BlankPattern::Aligned, lowestPay)
            .placeMedium(multipliersInWin)
            .grid();
    }
    // WildMedium, WildLow, Low and None arrive here, and this is where m5 can come in through
    // `multipliersAlone`.
    return usualDraw(rules, outcome, random);
}

BoardArt art() {
    const std::string own = "assets/vavEravEzi/";
    constexpr DesignPoint left = eighths(-2.62, 0);
    constexpr DesignPoint right = eighths(3, 0);
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own + "slotGraphics.png",
        .layers =
            withFrameLights({{"assets/graphics/background2.png"},
                             {.file = own + "background1.png", .name = "board"},
                             light("leftSmall", own + "lightleft1.png", left),
                             light("leftBig", own + "lightleft2.png", left),
                             light("left", own + "lightleft3.png", left),
                             light("rightSmall", own + "lightright1.png", right),
                             light("rightBig", own + "lightright2.png", right),
                             light("right", own + "lightright3.png", right),
                             {own + "background2.png", eighths(0.54, -0.08)},
                             {"assets/graphics/background4.png"},
                             {own + "background3.png", eighths(0.54, -0.08)},
                             {own + "background4.png", framePlace},
                             {own + "background5.png", eighths(2.15, -2.72)},
                             {own + "background6.png", eighths(0.48, -2.72)},
                             interfaceBottom()},
                            {own + "lightframe1.png", own + "lightframe2.png", own + "lightframe3.png"}),
        .paylines = fiveLineImages(),
    };
}

/// Both win loops dim the board, so that the side lights stand out.
LightLoop winLoop(int bigSidesQuarter, const std::string& frame) {
    constexpr double maxAlphaSide = 0.6;
    constexpr double minAlphaSide = 0.2;
    return {.blinks = {{{"leftSmall", "rightSmall"}, 0, maxAlphaSide, minAlphaSide},
                       {{"leftBig", "rightBig"}, bigSidesQuarter, maxAlphaSide, minAlphaSide},
                       {{frame}, 2}},
            .steady = {{{"left", "right"}, minAlphaSide}, {{"board"}, 0.5}}};
}

} // namespace

// The ordinary weights add up to 1000. The two wild classes take 75 of them, the plain Medium and
// Low take 175, and None keeps 750.
BoardDescription vavEravEzi() {
    return {
        .boardName = "SceneBoardVavEravEzi",
        .rules = rules(),
        .classDraw = {.highPayout = {{High}},
                      .lowPayoutTest = steering::isLowPayoutSpin5Line,
                      .firstRescue = WildMedium,
                      .laterRescue = WildLow,
                      .ordinary = {{WildMedium, 15}, {Medium, 35}, {WildLow, 60}, {Low, 140}, {None, 750}}},
        .drawGrid = drawGrid,
        .art = art(),
        .lights = {.glowSmallWin = winLoop(0, "frameSmall"),
                   .glowBigWin = winLoop(1, "frameBig"),
                   .glowFastSpinWild = teaseLoop("frameBigRight")},
        .logsHide = true,
    };
}

} // namespace vellmoor
