/*
 * Draws the tournament panel as a pile of transparent layers for its three states: running,
 * waiting and result. Nearly every layer goes through saveLayer on one common canvas, so layers
 * can be stacked without offsets; the player's row and the avatar sheet have canvases of their
 * own. The layout's positions are in screen coordinates, and onPanel converts them to the panel's
 * before anything is drawn there. The waiting and result states start from an opaque niche that
 * hides the rows and prize pool beneath.
 */
#include "core/chrome/layout.hpp"
#include "core/tournament/tournament_field.hpp"
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/chrome/avatars.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

namespace layout = chromeLayout;

// Everything here is drawn around the middle of the panel.
constexpr Box panelBox{layout::panelSize.width, layout::panelSize.height};
/// Between the title and the clock: what the waiting and the result pictures cover.
constexpr Box stage = Box::between({-38, -83}, {38, 68});
// Two less than the pitch, so neighbouring rows stand 2 apart.
constexpr Box rowBox{76, layout::rowPitch - 2};
constexpr double rowCorner = 6;
/// A plate sits a little lower than its number, to leave room for commas.
constexpr Point belowDigits{0, 0.5};
constexpr Colour lilac{0xdccbff};

/// The panel's colour in each tier of bets.
constexpr std::array tierRamps{ramps::plum, ramps::navy, ramps::forest, ramps::wine};

// Expects a point in screen coordinates. A point that is already relative to the panel would be
// shifted twice.
Point onPanel(Point designPoint) {
    return designPoint - layout::panel;
}

// The canvas is 6 larger than the panel on each side, which gives the shadow of the base layer
// somewhere to fall.
void saveLayer(Output& output, const std::string& stem, const Svg& layer) {
    output.image("assets/tournament/" + stem + ".png", Canvas::design(panelBox.grown(6)), layer);
}

Svg smallPrint(const std::string& text, double y) {
    return caption(text, {.size = 7.5, .maxWidth = 70, .tracking = 0.05}, lilac).at(0, y);
}

Svg casing(const Ramp& ramp) {
    return panel(panelBox, {.ramp = ramp, .rimWidth = 3, .cornerRadius = 10}) +
           headline("TOURNAMENT", 11.5, 73).at(0, -91);
}

// Shared by the running and waiting states, so the plate stays in place when the words above it
// change.
Svg clock(const std::string& words) {
    const Point place = onPanel(layout::countdown.location);
    return smallPrint(words, place.y - 14.5) + plate({place, 70, 18}, 5);
}

/// An opaque, lit niche over the stage.
Svg niche(const Ramp& ramp) {
    const Shape window = rectangle(stage, rowCorner);
    // The backdrop is clipped before the stroke is added; clipped together, the stroke would lose
    // its outer half.
    return backdrop(ramp, Pattern::Stars, {0, -28}, stage).clipped(window) + stroke(window, metal(), 1);
}

Svg trophy(double size, const Ramp& ramp) {
    // The source is drawn in gold, and its shades are exchanged for those of the ramp. Passing
    // gold leaves it as it is.
    return drawing("trophy", size, recolour(ramps::gold, ramp));
}

void makeRunning(Output& output) {
    const Point pool = onPanel(layout::pricePool.location);
    for (std::size_t i = 0; i < tierRamps.size(); ++i) {
        // File names count the tiers from 1, the array from 0.
        const std::string tier = std::to_string(i + 1);
        const Shape band = rectangle(Box::between({-36, -84}, {36, -73}), 5.5);
        saveLayer(output, "background" + tier, casing(tierRamps[i]));
        saveLayer(output, "prizepool" + tier,
                  fill(band, tierRamps[i].dark.faded(0.8)) + smallPrint("PRIZE POOL", pool.y - 14) +
                      plate({pool + belowDigits, 72, 21}, 5));
    }
    // The fills and coins of all the rows gather in one layer, while each row's outline is saved
    // by itself as frame1, frame2 and so on. The third row, for instance, has i = 2, lies two
    // pitches below the first and is saved as frame3.
    Svg slots;
    for (int i = 0; i < showUserTotal; ++i) {
        const Point down{0, i * layout::rowPitch};
        const Shape slot = rectangle(rowBox.moved(onPanel(layout::row) + down), rowCorner);
        // Opponents have no names: a coin stands over their winnings.
        slots += fill(slot, linear(black.faded(0.62), black.faded(0.35))) +
                 coin(11).at(onPanel(layout::rowUser.location) + down);
        saveLayer(output, "frame" + std::to_string(i + 1),
                  stroke(slot, linear(white.faded(0.08), white.faded(0.25)), 0.7));
    }
    saveLayer(output, "backgroundFront", slots + clock("ENDS IN"));

    // The player's row is pale, since its text is red.
    const Shape row = rectangle(rowBox, rowCorner);
    // The player's row is drawn around its own middle and not the panel's, so the pictures are not
    // bound to one rank. The crown's place is therefore taken relative to layout::row.
    const Canvas rowCanvas = Canvas::design(rowBox.grown(4));
    output.image("assets/tournament/backgroundUser.png", rowCanvas,
                 fill(row, linear({{0, 0xfffdf0}, {0.5, 0xffefb4}, {1, 0xffd56a}})) +
                     stroke(row, ramps::gold.dark, 0.8));
    output.image("assets/tournament/backgroundUserFrame.png", rowCanvas,
                 stroke(row, metal(), 1.8).glowing(0xffb428, 1.3) +
                     crown(25).at(Point(layout::rowIcon) - layout::row));
    output.image("assets/tournament/icon.jpg", avatarSheet());
}

void makeWaiting(Output& output) {
    // The wine band is 6 wide on radius 29 and so covers 26 to 32. The mouldings on 25.5 and 32.5
    // hide its two edges.
    const Svg ring = bordered(circle(29), sphere(ramps::navy), ink, 1) +
                     stroke(circle(29), ramps::wine.mid, 6) + moulding(circle(32.5), 2) +
                     moulding(circle(25.5), 2);
    saveLayer(output, "waitBackground", niche(ramps::hall) + sparkles(stage.grown(-7), 7, 5, 6));
    // Trophy, star and bulbs are measured from the ring's centre, and the move to y -38 comes
    // last. The 18 bulbs stand 20 degrees apart along the middle of the wine band.
    saveLayer(output, "waitCircle",
              (ring.shadowed(1.5) + bulb(1.3).atEach(pointsOnCircle(29, 18)) +
               trophy(36, ramps::gold).at(0, 1) + star(11, ramps::red).at(0, -6))
                  .at(0, -38));
    saveLayer(output, "waitGoodluck",
              (title("Good", 26).at(-2, 19) + title("luck!", 26).at(2, 46)).shadowed(1.5));
    saveLayer(output, "waitText", clock("STARTS IN"));
}

void makeResult(Output& output) {
    const Point rank = onPanel(layout::winstatus.location);
    const Point prize = onPanel(layout::prizestatus.location);
    const double cheerY = 12;
    const Svg wall = niche({0x2f8cf0, 0x16309a, 0x080c3c});
    // A cup hides the seal on which any other rank is written.
    const Svg blank = wall.clipped(circle(35, rank));
    saveLayer(output, "winFrame", wall + seal(29, ramps::wine).shadowed(1.5).at(rank));
    saveLayer(output, "winRank", label("YOUR RANK", 11, 68).at(0, -72));

    struct Place {
        const char* stem;
        const char* numeral;
        const char* words;
        Ramp metal;
    };
    for (const Place& place : {Place{"winFirst", "1", "1st PLACE", ramps::gold},
                               Place{"winSecond", "2", "2nd PLACE", ramps::silver},
                               Place{"winThird", "3", "3rd PLACE", ramps::bronze}}) {
        const Svg cup =
            trophy(62, place.metal) + label(place.numeral, 22, 0, place.metal.outline()).at(0, -11);
        saveLayer(output, place.stem,
                  blank + confetti({rank, 66, 64}, 22, 4, 3) + cup.shadowed(1.5).at(rank) +
                      headline(place.words, 14, 70, place.metal).at(0, cheerY));
    }
    // Stands at the same height as the words for the first three places, so it is an alternative
    // to them and would overlap them if both were shown.
    saveLayer(output, "winYouwin", headline("YOU WIN", 15, 70).at(0, cheerY));
    saveLayer(output, "winPrize",
              coinHeap(58, 24, 13).at(prize + Point{0, -20}) + plate({prize + belowDigits, 70, 26}, 5));
    saveLayer(output, "winGoodluck",
              title("Better luck", 15, 70).at(0, 35) + title("next time", 15, 70).at(0, 53));
}

} // namespace

void makeTournamentPanel(Output& output) {
    // The tier backgrounds repeat this casing without a shadow, so the panel's shadow comes from
    // this layer alone.
    saveLayer(output, "base", casing(ramps::plum).shadowed(1.8, 0.7));
    makeRunning(output);
    makeWaiting(output);
    makeResult(output);
}

} // namespace vellmoor::art
