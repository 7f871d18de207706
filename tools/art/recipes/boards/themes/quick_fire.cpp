/*
 * Supplies the parts that the Quick Fire themes put together: tiles and figures for faces, the
 * title, a mountain, prize plaques and the lights of the side signs. Most are drawn around the
 * origin and left for the caller to place, while the plaques and sign lights are stored in a
 * Layers map under composed names. addJackpotPanels needs a theme whose palette and faces are
 * already filled in, since prizePlaque asks it for a symbol. Sign lights are worked out for the
 * left wall, and the cabinet reflects them to the right.
 */
#include "tools/art/recipes/boards/themes/quick_fire.hpp"

#include "board/rules/scoring.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace vellmoor::art {
namespace {

constexpr double plaqueHeight = 27;

/// A bar with pointed ends.
Shape lozenge(double width, double height) {
    // The width includes both points. At 156 by 27 each point is 8.1 long and the flat edges run
    // from -69.9 to 69.9; a width below 0.6 of the height would make these edges cross over.
    const double x = width / 2;
    const double y = height / 2;
    const double tip = 0.3 * height;
    return polygon({{tip - x, -y}, {x - tip, -y}, {x, 0}, {x - tip, y}, {tip - x, y}, {-x, 0}});
}

Svg plaque(double width, const Ramp& ground, const Ramp& rim) {
    const Shape body = lozenge(width, plaqueHeight);
    return fill(body, black).shadowed(1.5) + fill(body, lacquer(ground)) +
           fill(body, radial({{0, ground.light.faded(0.7)}, {1, ground.light.faded(0)}}, {0.7, 1}, 0.6)) +
           moulding(body, 3, rim);
}

// BET is placed from the measured right edge of the amount, so a longer number pushes it outwards.
// The pair is then centred on x 0 by its joint bounds.
Svg betMultiple(const ScatterPrize& prize, int count, const Ramp& ramp) {
    const Svg amount = headline(fmt::format("{}×", scatterMultiplier(prize, count)), 21, 0, ramp);
    const Svg both = amount + label("BET", 9.5).at(amount.bounds().right() + 11, 3.5);
    return both.at(-both.bounds().centre.x, 0);
}

/// A line from `from` to `to` that wanders sideways by up to `roughness`.
std::vector<Point> crag(Point from, Point to, int count, double roughness, Dice& dice) {
    std::vector<Point> points = pointsAlong(from, to, count);
    // Both end points stay put, so crags that share an end meet without a gap. Writing index + 1
    // also copes with an empty list, where size() - 1 would wrap round.
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        points[index] = points[index] + dice.within({2 * roughness, roughness});
    }
    return points;
}

// The outline follows first and runs straight on into second, so second has to begin where first
// leaves off.
Shape joined(std::vector<Point> first, const std::vector<Point>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return polygon(first);
}

} // namespace

Svg tile(const Svg& picture, const Ramp& ground, const Ramp& rim) {
    const Box box{68, 37};
    const Shape body = rectangle(box, 6);
    // Rays and picture may overshoot, as the whole is clipped to the tile below. The edge stroke
    // of 4.4 loses its outer half there and leaves a shade 2.2 wide inside the rim.
    const Svg inside =
        fill(body, radial({{0, ground.light}, {0.55, ground.mid}, {1, ground.dark}}, {0.5, 0.55}, 0.62)) +
        rays(46, 16, white.faded(0.4)) + picture.shadowed(0.9) +
        stroke(body, ground.outline().faded(0.6), 4.4);
    // Rebuilding the Svg with box fixes the tile's size at 68 by 37, whatever its contents would
    // measure. The moulding is added after the clip, so it keeps its full width.
    return Svg(inside.clipped(body).markup(), box) + moulding(body, 2.8, rim);
}

Svg figure(const std::string& name, double size, const std::vector<Recolour>& colours) {
    return drawing(name, size, colours).bevelled(0.6, {0x100020, 0.35});
}

Svg footWord(std::string_view word, const Ramp& ramp) {
    const Finish finish{.face = linear({{0.35, white}, {1, ramp.light}}),
                        .outline = ramp.outline(),
                        .outlineWidth = 0.13,
                        .depth = 0.07,
                        .side = ramp.dark};
    return lettering(word, {.size = 14, .maxWidth = 66, .face = Typeface::Heavy, .tracking = 0.03}, finish)
        .at(0, 12);
}

Svg jackpotSymbol() {
    const Svg flame = drawing("fire/flame", 30);
    const Svg blaze = paired(flame.scaled(0.85).rotated(62).at(24, 5) + flame.rotated(36).at(21, -4) +
                             flame.scaled(0.9).rotated(14).at(9, -7));
    const Type type{.size = 13, .face = Typeface::Heavy, .tracking = 0.04};
    const Finish cool{.face = linear(white, 0xffe9b0), .outline = 0x200400, .side = 0x200400};
    const Svg words = lettering("QUICK", type, cool).at(0, -3) + headline("FIRE", 17).at(0, 9);
    const Svg badge = embossed(lozenge(55, 27), {0xb0180c, 0x5a0408, 0x1c0004}, 1.6).at(0, 3.5);
    // The bounds are stated by hand, so a flame that reaches beyond 70 by 41 does not count
    // towards the symbol's size.
    return Svg((blaze + badge + words.slanted(10)).markup(), {{0, -0.5}, 70, 41});
}

QuickFireTitle::QuickFireTitle(const Finish& finish, std::string_view name, const Ramp& nameRamp)
    : family_(lettering("QUICK FIRE", {.size = 32, .face = Typeface::Heavy, .tracking = 0.04}, finish)
                  .slanted(10)),
      name_(title(name, 28, 0, nameRamp)) {}

Svg QuickFireTitle::oneLine() const {
    // The name is placed by its centre, hence the half width: if the family ends at 100 and the
    // name is 60 wide, its centre goes to 134 and it starts at 104, leaving the gap of 4.
    const Svg line = family_ + name_.at(family_.bounds().right() + 4 + name_.bounds().width / 2, 1);
    return line.at(-line.bounds().centre.x, 0);
}

Svg QuickFireTitle::stacked() const {
    return family_.at(0, -13) + name_.at(0, 13);
}

Svg QuickFireTitle::overCabinet(Colour glow) const {
    return oneLine().at(62, -118).glowing(glow.faded(0.7), 3);
}

Svg mountain(const Box& box, const Ramp& rock, const Paint& cap, int seed) {
    Dice dice(seed);
    // Grows with the width, being 2 for a box 110 wide, so that small and large mountains look
    // equally jagged.
    const double roughness = box.width / 55;
    const Point summit = box.at({0.5, 0});
    const std::vector<Point> west = crag(box.at({0, 1}), summit, 17, roughness, dice);
    const std::vector<Point> east = crag(summit, box.at({1, 1}), 17, roughness, dice);
    // Runs upwards to the summit, where east begins, so that joined(spine, east) goes on down the
    // slope and encloses the shaded side.
    const std::vector<Point> spine = crag(box.at({0.58, 1}), summit, 22, 1.5 * roughness, dice);

    // Every second point drops by 6 to 18 percent of the height as a tongue, and the others move
    // by -2 to 3 percent. The line starts 12 percent down, so a tongue reaches 30 percent at most;
    // with 31 points neither end is a tongue.
    std::vector<Point> snowLine = pointsAlong(box.at({0.2, 0.12}), box.at({0.8, 0.12}), 31);
    for (bool isTongue = false; Point & point : snowLine) {
        point.y += box.height * (isTongue ? dice.between(0.06, 0.18) : dice.between(-0.02, 0.03));
        isTongue = !isTongue;
    }
    const Shape whole = joined(west, east);
    return fill(whole, linear({{0, rock.light}, {0.45, rock.mid}, {1, rock.dark}})) +
           fill(joined(snowLine, {box.at({0.8, 0}), box.at({0.2, 0})}), cap).clipped(whole) +
           fill(joined(spine, east), rock.mid.mixed(rock.dark, 0.4).faded(0.6));
}

Svg prizePlaque(const BoardTheme& theme, const ScatterPrize& prize, int count, double width) {
    const Svg cause =
        label(std::to_string(count), 20).at(-20, 0) + theme.symbol(prize.face, {{7, 0}, 39, 23});
    return plaque(width, theme.palette.body, theme.palette.trim) + cause.at(-0.23 * width, 0) +
           betMultiple(prize, count, ramps::gold).at(0.21 * width, 0);
}

void addJackpotPanels(BoardTheme& theme, const BoardDescription& board, double width) {
    // The first scatter prize is taken as the jackpot, so the list must hold at least one.
    const ScatterPrize& jackpot = board.rules.scatterPrizes.front();
    const Shape edge = lozenge(width, plaqueHeight);
    for (const int count : {5, 6}) {
        const auto add = [&](std::string_view part, const Svg& drawing) {
            const std::string name = fmt::format("jackpot{}{}", count, part);
            // Each part is drawn around the origin and moved to the location of the board layer of
            // the same name, so board.art.layers has to list all eight, from jackpot5number to
            // jackpot6frame.
            theme.layers[name] =
                drawing.at(std::ranges::find(board.art.layers, name, &Layer::name)->location);
        };
        add("number", prizePlaque(theme, jackpot, count, width));
        add("winner", plaque(width, {0xff7a3c, 0xe0141c, 0x7c0410}, theme.palette.trim) +
                          label("WINNER", 15, 0.38 * width).at(-0.24 * width, 0) +
                          betMultiple(jackpot, count, ramps::gold).at(0.21 * width, 0));
        add("light", neon(edge, ramps::yellow.mid, 3) + paired(sparkle(13).at(width / 2, 0)));
        // Stopping 10 short of each tip is more than the 8.1 that the lozenge tapers, so both rows
        // of 13 bulbs lie along the flat edges.
        const double reach = width / 2 - 10;
        add("frame", bulb(1.4)
                         .atEach(pointsAlong({-reach, 0}, {reach, 0}, 13))
                         .atEach({{0, -plaqueHeight / 2}, {0, plaqueHeight / 2}}));
    }
}

Box signBox(const Cabinet& cabinet) {
    // Covers y -53 to 59 on the left wall. The high striker, its lights and the sign words are all
    // measured from this box, so moving it moves them together.
    return {{cabinet.leftWall().centre.x, 3}, 25, 112};
}

void addSignWord(Layers& layers, const Cabinet& cabinet, const std::string& suffix, std::string_view word,
                 const Ramp& ramp) {
    const Box sign = signBox(cabinet);
    const Shape glass = rectangle({sign.width, sign.height}, 7);
    // Shares out the height, less 4 at each end: BONUS gets a pitch of 20.8 and type capped at 21,
    // JACKPOT a pitch of about 14.9 and type of about 17.1.
    const double pitch = (sign.height - 8) / static_cast<double>(word.size());
    const Type type{.size = std::min(21.0, 1.15 * pitch), .face = Typeface::Heavy};
    Svg letters;
    // Starts at the centre of the first letter's cell: for five letters y runs from -41.6 to 41.6,
    // evenly about the sign's centre.
    for (double y = 4 + (pitch - sign.height) / 2; const char letter : word) {
        letters += caption({&letter, 1}, type, linear(white, ramp.light)).at(0, y);
        y += pitch;
    }
    const Svg lit = fill(glass, ramp.outline()) + letters.glowing(ramp.mid, 2) + neon(glass, ramp.mid, 2.4);
    layers["left" + suffix] += lit.at(sign.centre);
    // Mirrored here and turned back by reflected(), so the word still reads the right way round on
    // the right wall.
    layers["right" + suffix] += cabinet.reflected(lit.mirrored().at(sign.centre));
}

Layers jackpotLights(const Cabinet& cabinet) {
    Layers lights;
    const Box sign = signBox(cabinet);
    // The same spot as the high striker's bell, above the sign by 16 percent of its height.
    cabinet.addSideLights(lights, "Jackpot",
                          (rays(42, 14, lamplight) + sparkle(20)).at(sign.at({0.5, -0.16})));
    addSignWord(lights, cabinet, "Jackpot", "JACKPOT", ramps::orange);
    lights["frameJackpot"] = neon(cabinet.outline(Cabinet::frameWidth - 0.5), ramps::red.mid, 3) +
                             neon(cabinet.outline(1), ramps::yellow.mid, 2) +
                             (halo(12, lamplight) + star(11)).atEach(cabinet.lampPlaces(34));
    return lights;
}

} // namespace vellmoor::art
