/*
 * Builds the full description of one three-reel board as plain data, put together anew on each
 * call of dirizoDudiWheel(). Face numbers tie the parts together: the paytable, the wilds, the
 * special faces and the lists that fill the reels all use the same numbering, so renumbering a
 * face means changing each of them. The class draw picks a kind of result, and usualDraw then
 * turns it into a grid from those lists.
 */
#include "board/dirizo_dudi_wheel.hpp"

#include "board/outcome/three_reel_draw.hpp"

namespace vellmoor {
namespace {

using enum OutcomeClass;

// Both wilds carry factor 2 in rules().
constexpr Faces wilds{1, 3};
constexpr Faces normalIndex{4, 5, 6, 7, 8};
// Leaves out face 4, which pays 80, because this list fills the spins that then get wilds placed
// on their line.
constexpr Faces withoutTopPay{5, 6, 7, 8};
// Leaves out face 8, which has paytable entries for one and two symbols as well as three, so that
// fills meant to lose do not hold it by chance.
constexpr Faces withoutCherry{4, 5, 6, 7};

BoardRules rules() {
    return {
        .paytable = {{{1, 1, 1}, 2500, CheckType::Exact},
                     {{1, 3}, 1000, CheckType::AllWild},
                     {{4}, 80, CheckType::All},
                     {{5}, 40, CheckType::All},
                     {{6}, 25, CheckType::All},
                     {{7}, 10, CheckType::All},
                     {{5, 6, 7}, 5, CheckType::All},
                     {{8}, 10, CheckType::All},
                     {{8}, 5, CheckType::Two},
                     {{8}, 2, CheckType::One}},
        .wilds = {{.face = 1, .factor = 2}, {.face = 3, .factor = 2}},
        .cherryIndex = 8,
        .bonusIndex = 2,
        .specialSymbols = {1, 2, 3},
        .normalTotal = 8,
        .blankIndex = 9,
    };
}

// The losing pattern stays at its default, Broken, under which a zigzag line may still show three
// symbols.
constexpr UsualThreeReelDraw usualDraw{
    .bigWin = withoutTopPay, .win = normalIndex, .other = withoutCherry, .wilds = wilds};

// The names leftSmall, leftBig, rightSmall and rightBig are the ones that wheelBoardLights()
// blinks, so a rename has to happen in both places.
BoardArt art() {
    const std::string own = "assets/dirizoDudiWheel/";
    return {
        .backImage = "assets/graphics/background1.png",
        .symbolSheet = own + "slotGraphics.png",
        .layers = withFrameLights({{"assets/graphics/background2.png"},
                                   {own + "background5.png"},
                                   {own + "background6.png", eighths(0.55, -2.73)},
                                   {own + "background7.png", leftPlace},
                                   {own + "background8.png", rightPlace},
                                   interfaceBottom(),
                                   light("leftSmall", own + "lightleft1.png", leftPlace),
                                   light("leftBig", own + "lightleft2.png", leftPlace),
                                   light("rightSmall", own + "lightright1.png", rightPlace),
                                   light("rightBig", own + "lightright2.png", rightPlace)},
                                  {own + "lightframe1.png", own + "lightframe2.png", own + "lightframe3.png",
                                   own + "lightframe4.png", own + "lightframe5.png"}),
        .paylines = fiveLineImages(),
    };
}

} // namespace

// Weights are shares of their own list: 8 to 2 makes a granted large win a Bonus in 80% of cases,
// and the ordinary weights add up to 1000, so Low comes up in 17% and None in 75%. The last reel's
// fast run overrides just the speed and keeps the default circle multiplier and sound.
BoardDescription dirizoDudiWheel() {
    return {
        .boardName = "SceneBoardDirizoDudiWheel",
        .rules = rules(),
        .classDraw = {.highPayout = {{Bonus, 8}, {High, 2}},
                      .lowPayoutTest = steering::isLowPayoutSpin5Line,
                      .firstRescue = High,
                      .laterRescue = Small,
                      .ordinary = {{Medium, 30}, {Low, 170}, {Effect, 50}, {None, 750}}},
        .drawGrid = usualDraw,
        .wheel = PrizeWheel{.sceneName = "SceneMiniWheel"},
        .spin = threeReelSpin({.additionalSpeedMultiplier = 1.5}),
        .art = art(),
        .lights = wheelBoardLights(),
    };
}

} // namespace vellmoor
