/*
 * Builds each board's lobby icon as a stack of card-sized pictures: the card with its unlit lamps,
 * a glow, the lit lamps in sets, and the artwork on top. Colours, scenery and symbols come from
 * the board's theme; the words and the choice of symbols come from its rules. The layer numbers
 * and the count of lamp sets are asked of the game's own icon class. Since all layers share the
 * card's canvas, shared constants for the frame, the lamps and the hero keep them in line.
 */
#include "boards/catalog.hpp"
#include "lobby/menu/stage_icon.hpp"
#include "tools/art/recipes/boards/symbols.hpp"
#include "tools/art/recipes/boards/theme.hpp"
#include "tools/art/recipes/lobby/card.hpp"
#include "tools/art/recipes/recipes.hpp"

#include <fmt/core.h>

#include <algorithm>

// A board's icon is made from its theme and its rules, so that the two always match.

namespace vellmoor::art {
namespace {

constexpr double frameWidth = 11;
/// Divides evenly into two, three and four sets.
constexpr int lampCount = 48;
constexpr Point heroPlace{0, -19};
// Name, hero and reels are stacked without overlap: the name ends at -54, where the hero's 70
// begin; the hero ends at 16 and the reels start at 19.
constexpr Box nameBox{{0, -73}, 106, 38};
constexpr Box reelsBox{{0, 37}, 99, 36};

std::vector<Point> lampPlaces() {
    // The middle line of the frame, 5.5 inside the card, with the corner radius reduced to 12.5 to
    // match. Unlit and lit lamps both come from here.
    return pointsAround(cardBox.grown(-frameWidth / 2), cardCorner - frameWidth / 2, lampCount);
}

Svg card(const BoardTheme& theme) {
    const Palette& palette = theme.palette;
    // A stroke as wide as the frame along this line fills the band from the card's edge to 11
    // inside. It also hides the cut edge of the scenery.
    const Shape track = cardShape(frameWidth / 2);
    // Dark at the top behind the name, clear around the hero, and solid from 0.76 down behind the
    // words.
    const Svg dusk = fill(cardShape(), linear({{0, palette.body.dark.faded(0.75)},
                                               {0.3, palette.body.dark.faded(0)},
                                               {0.58, palette.body.dark.faded(0)},
                                               {0.76, palette.body.dark}}));
    return fill(cardShape(), ink).shadowed(1.6) +
           (theme.scenery.scaled(0.7).at(-31, 6) + dusk).clipped(track) +
           stroke(track, palette.body.mid, frameWidth) + moulding(cardShape(0.8), 3.2, palette.trim) +
           moulding(cardShape(frameWidth), 2, palette.trim) +
           bulb(1.8, palette.glow, false).atEach(lampPlaces());
}

Svg glow(const Palette& palette) {
    // Cut at the inner edge of the frame, so the light never falls on the lamps.
    return (halo(78, palette.blaze) + rays(96, 14, palette.glow) + halo(48, palette.glow))
        .at(heroPlace)
        .clipped(cardShape(frameWidth));
}

/// The three best faces after the first, with the one that starts the feature in the middle.
std::array<Face, 3> showcase(const BoardRules& rules) {
    // Faces are taken in order from 2, leaving out the bonus face. With 8 normal faces and bonus 5
    // the result is 2, 5, 3; with bonus 0 it is 2, 4, 3. A board needs two other faces beside a
    // bonus, or three without one, else at() throws.
    std::vector<Face> faces;
    for (Face face = 2; face <= rules.normalTotal; ++face) {
        if (face != rules.bonusIndex) {
            faces.push_back(face);
        }
    }
    return {faces.at(0), rules.bonusIndex > 1 ? rules.bonusIndex : faces.at(2), faces.at(1)};
}

Svg reels(const BoardRules& rules, const BoardTheme& theme) {

    // Three cells of 33, centred at -33, 0 and 33.
    const double pitch = reelsBox.width / 3;
    Svg result = reelStrip(reelsBox, theme.palette.paper);
    double x = -pitch;
    for (const Face face : showcase(rules)) {
        const Box reel{{x, reelsBox.centre.y}, pitch, reelsBox.height};
        result += theme.symbol(face, reel.grown(-2)) + stroke(rectangle(reel, 4), theme.palette.trim.dark, 1);
        x += pitch;
    }
    return result + moulding(rectangle(reelsBox, 5), 3, theme.palette.trim);
}

std::string attraction(const BoardDescription& board) {
    // The first match wins: a wheel beats free games, and both beat wilds. Factors start from 1,
    // so a board with no wilds, or with plain ones, falls through to the jackpots; factors 2 and 5
    // give "WILDS UP TO 5×".
    if (board.wheel) {
        return "BONUS WHEEL";
    }
    if (board.freeGames) {
        return "FREE GAMES";
    }
    int factor = 1;
    for (const Wild& wild : board.rules.wilds) {
        factor = std::max(factor, wild.factor);
    }
    return factor > 1 ? fmt::format("WILDS UP TO {}×", factor) : "JACKPOTS";
}

Svg artwork(const BoardDescription& board, const BoardTheme& theme) {
    const Svg name =
        theme.stackedTitle.value_or(theme.title).fitted(nameBox).outlined(theme.palette.body.dark, 1.2);
    const Svg facts = caption(fmt::format("{} LINES", board.rules.paylineCount()),
                              {.size = 8, .tracking = 0.12}, theme.palette.trim.light);
    // Without a mascot the first face is the hero, so a theme needs at least one face.
    const Svg hero = theme.mascot.value_or(theme.faces.front()).fitted({heroPlace, 100, 70});
    return (reels(board.rules, theme) + hero + name + headline(attraction(board), 14, 100).at(0, 67) +
            facts.at(0, 80))
        .shadowed(1.5, 0.7);
}

Svg lamps(const Palette& palette, int set, int setCount) {
    const std::vector<Point> places = lampPlaces();
    // A little larger than the unlit bulb of 1.8, so it covers it. Neighbouring sets differ in
    // colour.
    const Svg lamp = bulb(2.1, set % 2 == 0 ? palette.glow : palette.blaze);
    Svg result;
    // Every setCount-th lamp: set 1 of 3 takes 1, 4, 7 and so on to 46, 16 lamps in all. The count
    // must be above zero or the loop would not end.
    for (int index = set; index < lampCount; index += setCount) {
        result += lamp.at(places[index]);
    }
    return result;
}

} // namespace

void makeStageIcons(Output& output) {
    for (const BoardDescription& board : allBoards()) {
        const StageIcon& icon = StageIcon::of(board.boardName);
        const BoardTheme theme = themeOf(board);
        output.image(icon.cardFile(), cardCanvas(), card(theme));
        output.image(icon.layerFile(StageIcon::glowLayer), cardCanvas(), glow(theme.palette));
        // One layer for each entry in the icon's list of lamp lights; an empty list makes none.
        // The artwork then takes the highest layer number.
        const int setCount = static_cast<int>(icon.lampLights.size());
        for (int set = 0; set < setCount; ++set) {
            output.image(icon.layerFile(StageIcon::firstLampLayer + set), cardCanvas(),
                         lamps(theme.palette, set, setCount));
        }
        output.image(icon.layerFile(icon.iconImageTotal()), cardCanvas(), artwork(board, theme));
    }
}

} // namespace vellmoor::art
