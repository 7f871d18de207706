/*
 * Supplies the shared parts of five-reel boards with a jackpot. board() turns a set of symbols
 * into rules and a draw, and leaves the art, the lights and the feature for its caller to fill in.
 * packagedArt() and downloadedArt() both end in art() and differ in how they find a picture.
 * glowJackpotWin() relies on the layer names that art() hands out, so those names form a contract
 * between pictures and lights.
 */
#include "boards/quickfire/family.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace vellmoor::quickfire {
namespace {

using enum OutcomeClass;

// Used for the bonus and for the jackpot lights. The prize list agrees with it, as its first two
// entries are 0.
constexpr int leastScatters = 3;
/// The chances in percent that a forced jackpot shows 1, 2, 3... symbols.
constexpr std::array jackpotDistribution{0, 0, 25, 40, 30, 5, 0, 0, 0};

// The fill comes first, and the forced symbols are then placed into the filled grid. Bonus reads
// `rules.bonusIndex`, which is `noFace` unless the board sets it. A class without a case gets just
// the fill, so a board with a further prize has to wrap this function.
Grid drawGrid(const Symbols& symbols, const BoardRules& rules, OutcomeClass outcome, Random& random) {
    FiveReelDraw draw(rules, random);
    draw.fillReelSymbols(symbols.pool, outcome);
    switch (outcome) {
    case Jackpot:
        return draw.placeScatterSymbols(jackpotIndex, jackpotDistribution).grid();
    case Bonus:
        return draw.placeScatterSymbols(rules.bonusIndex, rules.bonusMinCount).grid();
    case Small:
        return draw.placeSmall(symbols.smallpayoutIndex).grid();
    default:
        return draw.grid();
    }
}

// The jackpot prizes are listed by count from 1: three symbols pay 1, five pay 10 and nine pay
// 2500. `otherIndex` must not be empty, since its largest face becomes `normalTotal`, and no other
// pool may hold a larger one.
BoardRules rules(const Symbols& symbols) {
    BoardRules rules{
        .dimension = fiveReels,
        .payoffLineIndex = twentyFiveLines,
        .totalLineBet = 25,
        .payoffTable = symbols.payoffTable,
        .scatterPrizes = {{"Jackpot", jackpotIndex, {0, 0, 1, 5, 10, 50, 100, 1000, 2500}}},
        .wilds = {{.face = symbols.pool.wildIndex}},
        .bonusIndex = symbols.bonusIndex,
        .bonusMinCount = leastScatters,
        .normalTotal = std::ranges::max(symbols.pool.otherIndex),
    };
    // Scatters count as special here, but the wild is not added.
    for (const ScatterCap& scatter : symbols.pool.scatters) {
        rules.specialSymbols.add(scatter.face);
    }
    return rules;
}

std::string panelLayer(int symbolCount, std::string_view part) {
    return fmt::format("jackpot{}{}", symbolCount, part);
}

/// Lays the board's own layers between the shared ones. `panelFile` names a panel's image from its layer's
/// name and its number, from 1.
BoardArt art(std::string symbolSheet, const std::vector<Layer>& own, PanelPlaces panels,
             const std::function<std::string(const std::string&, int)>& panelFile) {
    const std::string shared = "assets/graphics/";
    std::vector<Layer> layers{{shared + "background6.png"}};
    layers.insert(layers.end(), own.begin(), own.end());
    layers.push_back(light("leftJackpot", shared + "lightleftquick.png", leftPlace));
    layers.push_back(light("rightJackpot", shared + "lightrightquick.png", rightPlace));
    layers.push_back(light("frameJackpot", shared + "lightframequick.png", fiveReelFramePlace));

    // The number runs on across both panels, so five symbols get 1 to 4 and six symbols get 5 to
    // 8. Downloaded panels are found by this number alone: reordering the parts or the panels
    // would show the wrong pictures. Only the `number` part is visible at first.
    int number = 0;
    for (const auto& [symbolCount, place] : {std::pair{5, panels.five}, std::pair{6, panels.six}}) {
        for (const std::string_view part : {"number", "winner", "light", "frame"}) {
            const std::string name = panelLayer(symbolCount, part);
            layers.push_back(light(name, panelFile(name, ++number), place, part == "number" ? 1 : 0));
        }
    }
    return {.backImage = shared + "background5.png",
            .symbolSheet = std::move(symbolSheet),
            .layers = std::move(layers),
            .paylines = boxedRuns()};
}

// Equal bounds tie the panel to one exact count. The plain number is hidden while `winner` and
// `frame` show, and `light` swings between 0.4 and 1.
ScatterLights glowJackpotPanel(int symbolCount) {
    const auto layer = [&](std::string_view part) { return panelLayer(symbolCount, part); };
    return {.face = jackpotIndex,
            .least = symbolCount,
            .most = symbolCount,
            .loop = {.blinks = {{.lights = {layer("light")}, .quarter = 2, .from = 0.4, .to = 1}},
                     .steady = {{{layer("number")}, 0}, {{layer("winner"), layer("frame")}, 1}},
                     .period = eachLineTime / 2}};
}

} // namespace

// bind_front keeps its own copy of `symbols`, so the caller may pass a temporary. The ordinary
// classes have no None, and their weights add up to 1000.
BoardDescription board(std::string boardName, const Symbols& symbols, std::vector<ClassChance> highPayout) {
    return {
        .boardName = std::move(boardName),
        .rules = rules(symbols),
        .classDraw = {.highPayout = std::move(highPayout),
                      .lowPayoutTest = steering::isLowPayoutSpinFrequent,
                      .firstRescue = Jackpot,
                      .laterRescue = Small,
                      .ordinary = {{High, 50}, {Medium, 300}, {Low, 650}}},
        .drawGrid = std::bind_front(drawGrid, symbols),
        .reels = fiveReelProperty,
        .spin = fiveReelSpin,
        .spinLogForm = SpinLogForm::BalanceAndBet,
    };
}

// The caller's layers must already include the bottom of the interface, which downloadedArt() adds
// by itself.
BoardArt packagedArt(const std::string& folder, const std::vector<Layer>& layers, PanelPlaces panels) {
    return art(folder + "slotGraphics.png", layers, panels,
               [&](const std::string& name, int /*number*/) { return folder + name + ".png"; });
}

BoardArt downloadedArt(const ServerImageList& files, const LightNames& lights, PanelPlaces panels) {
    const auto file = [&](std::string_view role, int number) {
        return files.at(fmt::format("{}{}", role, number));
    };
    std::vector<Layer> layers{{file("background", 1)}, interfaceBottom()};
    // One count runs through the left, right and frame lights. With five names on each side, the
    // frame lights start at `light11`, so adding a name shifts the files of those after it.
    int lightCount = 0;
    const auto addLights = [&](const std::vector<std::string>& names, DesignPoint place) {
        for (const std::string& name : names) {
            layers.push_back(light(name, file("light", ++lightCount), place));
        }
    };
    addLights(lights.left, leftPlace);
    addLights(lights.right, rightPlace);
    addLights(lights.frame, fiveReelFramePlace);
    return art(files.at("spinObjectImage"), layers, panels,
               [&](const std::string& /*name*/, int number) { return file("jackpot", number); });
}

// A win of five or six symbols matches the general entry and its panel. Seven or more match the
// general entry alone.
std::vector<ScatterLights> glowJackpotWin(const Steady& backing) {
    const LightLoop loop{.blinks = {{{"leftJackpot"}, 0}, {{"rightJackpot"}, 1}, {{"frameJackpot"}, 2}},
                         .steady = {backing}};
    return {{.face = jackpotIndex, .least = leastScatters, .loop = loop},
            glowJackpotPanel(5),
            glowJackpotPanel(6)};
}

} // namespace vellmoor::quickfire
