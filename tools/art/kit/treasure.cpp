/*
 * Draws treasure from two sources: stored drawings for the coin, piggy bank, crown and gem, and
 * polygons shaded here for the star, the jewel and the cut stones. The coin face feeds the coin
 * pieces: turned gives it thickness, lyingCoin lays it flat, and the stack, heap and shower place
 * many copies by seeded Dice. The polygons take their shading from facetColour, so they share one
 * light. Later pieces cover earlier ones, which makes the order of the loops matter.
 */
#include "tools/art/kit/treasure.hpp"

#include "tools/art/kit/decoration.hpp"
#include "tools/art/kit/dice.hpp"
#include "tools/art/kit/drawing.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor::art {
namespace {

/// As a fraction of the diameter.
constexpr double coinThickness = 0.14;
constexpr Colour coinOutline{0x6b3400};

/// The colour of a facet that slopes towards `degrees`, with the light at the top left.
Colour facetColour(const Ramp& ramp, double degrees) {
    // This is the cosine of degrees + 35: 1 at -35 gives the full light colour, 0 at 55 the plain
    // mid, and -1 at 145 the full dark.
    const double lit = -polar(1, degrees + 35).y;
    return lit > 0 ? ramp.mid.mixed(ramp.light, lit) : ramp.mid.mixed(ramp.dark, -lit);
}

/// The milled edge of a coin of diameter 100 whose face is `width` wide and whose back lies `depth` to the
/// right.
Svg coinEdge(double width, double depth) {
    const Shape body =
        ellipse({{depth, 0}, width, 97}) + rectangle({{depth / 2, 0}, depth, 97}) + ellipse({width, 97});
    Shape milling;
    // Angles 18 to 174 cover the right half of the rim, where the edge shows; each x is squeezed
    // as the face is.
    for (int degrees = 18; degrees < 180; degrees += 12) {
        const Point rim = polar(48, degrees);
        const Point start{rim.x * width / 97, rim.y};
        milling = milling + polyline({start, start + Point{depth, 0}});
    }
    const Paint gold =
        linear({{0, 0xb86a08}, {0.3, 0xf0a81e}, {0.62, 0xffe88a}, {0.8, 0xeea31a}, {1, 0xa85c06}});
    return bordered(body, gold, coinOutline, 2) + stroke(milling, coinOutline.faded(0.4), 1.6);
}

/// A coin of diameter 100 with this face, turned about its upright axis.
Svg turned(const Svg& face, double degrees) {
    const Point turn = polar(1, degrees);
    // At 60 degrees the face is half as wide and the edge 14 × 0.87 = 12.1 deep. The minimum of
    // 0.02 keeps the face from being scaled to nothing at 90.
    const double squash = std::max(0.02, std::abs(turn.y));
    const double depth = 100 * coinThickness * std::abs(turn.x);
    // Past edge on, the other face comes into view on the other side.
    const double side = turn.y > 0 ? -1 : 1;
    // Only the edge is mirrored, so the face never reads backwards. The shift by half the depth
    // centres the two together.
    return (coinEdge(97 * squash, depth).scaled(side, 1) + face.scaled(squash, 1)).at(-side * depth / 2, 0);
}

/// A coin lying flat, seen from `degrees` above edge on.
Svg lyingCoin(double diameter, double degrees) {
    // The quarter turn beforehand cancels the one after the tilt, so the face stays upright but is
    // squashed from top to bottom instead of from the sides.
    return turned(coin(100).rotated(-90), 90 - degrees).rotated(90).scaled(diameter / 100);
}

Svg centred(const Svg& piece) {
    return piece.at(piece.bounds().centre * -1);
}

} // namespace

Svg coin(double diameter) {
    return drawing("coin", diameter);
}

Svg tiltedCoin(double diameter, double degrees) {
    return turned(coin(100), degrees).scaled(diameter / 100);
}

Svg coinStack(double diameter, int coins) {
    const Svg flat = lyingCoin(diameter, 24);
    Dice dice(coins);
    Svg stack;
    for (int i = 0; i < coins; ++i) {
        stack += flat.at(diameter * dice.between(-0.035, 0.035), -i * coinThickness * diameter);
    }
    return centred(stack);
}

Svg coinHeap(double width, double height, double coinDiameter, int seed) {
    Dice dice(seed);
    // For 300 by 150 with coins of 50, reach is 125, floor 57 and rise 112.5. These place the
    // centres of coins, so they leave room for the coins themselves.
    const double reach = (width - coinDiameter) / 2;
    const double floor = height / 2 - 0.36 * coinDiameter;
    const double rise = std::max(0.0, height - 0.75 * coinDiameter);
    Svg heap;
    if (width > 4 * coinDiameter) {
        for (const auto [across, share] :
             {Point{-0.42, 0.92}, Point{0.5, 0.8}, Point{-0.68, 0.55}, Point{0.76, 0.45}}) {
            // In that example, a share of 0.92 gives 1 + 14 = 15 coins.
            const Svg stack =
                coinStack(coinDiameter, 1 + static_cast<int>(share * rise / (coinThickness * coinDiameter)));
            heap += stack.at(across * reach, floor - stack.bounds().bottom());
        }
    }
    // The power below 1 bulges the sides past the straight triangle behind the coins: at level 0.5
    // it gives 0.54 of the reach, not 0.5.
    const auto halfWidthAt = [reach](double level) { return reach * std::pow(1 - level, 0.9); };
    // The shadowed inside of the mound, seen between the coins.
    heap += fill(polygon({{-reach, floor}, {0, floor - rise}, {reach, floor}}), 0x8a4a04);
    const int rows = 1 + static_cast<int>(std::ceil(rise / (0.24 * coinDiameter)));
    // The top row comes first, so that each lower row lies in front of it.
    for (int row = rows - 1; row >= 0; --row) {
        // A single row gets level 0; without the maximum it would divide 0 by 0.
        const double level = row / std::max(1.0, rows - 1.0);
        const double half = halfWidthAt(level);
        const int count = 1 + static_cast<int>(std::ceil(2 * half / (0.72 * coinDiameter)));
        for (const Point place :
             pointsAlong({-half, floor - level * rise}, {half, floor - level * rise}, count)) {
            const Point jitter = dice.within({0.25 * coinDiameter, 0.14 * coinDiameter});
            heap += lyingCoin(coinDiameter, dice.between(24, 48))
                        .rotated(dice.between(-20, 20) + 14 * place.x / width)
                        .at(place + jitter);
        }
    }
    const Box glints{{0, 0.15 * height}, 0.55 * width, 0.5 * height};
    // Rebuilt so that the sparkles do not widen the bounds, which cover at least the size asked
    // for.
    return Svg((heap + sparkles(glints, 4, 0.5 * coinDiameter, seed)).markup(),
               Box{width, height}.joined(heap.bounds()));
}

Svg coinShower(const Box& area, int count, double diameter, int seed) {
    Dice dice(seed);
    Svg shower;
    for (int i = 0; i < count; ++i) {
        // Sizes grow from 0.595 to 1 times the diameter for 10 coins, so the largest lie in front.
        const double size = diameter * (0.55 + 0.45 * (i + 1) / count);
        shower += tiltedCoin(size, dice.between(10, 68)).rotated(dice.between(-70, 70)).at(dice.within(area));
    }
    return shower;
}

Svg piggy(double size) {
    return drawing("piggy", size);
}

Svg star(double size, const Ramp& ramp) {
    const Shape outline = starShape(5, 50, 25);
    Svg facets = stroke(outline, ramp.outline(), 11) + stroke(outline, brightMetal(ramp), 6);
    for (int tip = 0; tip < 5; ++tip) {
        for (const int side : {-1, 1}) {
            // The two halves of a tip slope 70 degrees to either side: at the top tip, -70 is lit
            // by 0.82 and 70 is shaded by 0.26.
            const Colour colour = facetColour(ramp, 72 * tip + 70 * side);
            facets += fill(polygon({{}, polar(50, 72 * tip), polar(25, 72 * tip + 36 * side)}),
                           linear(colour.lighter(0.15), colour));
        }
    }
    return facets.fitted({size, size});
}

Svg crown(double size, const Ramp& metalRamp) {
    return drawing("crown", size, recolour(ramps::gold, metalRamp));
}

Svg gem(double size, const Ramp& ramp) {
    return drawing("gem", size, recolour(ramps::blue, ramp));
}

Svg jewel(double size, const Ramp& ramp, int sides) {
    const double step = 360.0 / sides;
    const Shape table = polygon(pointsOnCircle(28, sides));
    // Radius 47 and a border of 3 make 50, on which the final scaling by size / 100 relies.
    Svg stone = bordered(polygon(pointsOnCircle(47, sides, step / 2)), ramp.mid, ramp.outline(), 3);
    for (int i = 0; i < sides; ++i) {
        const double angle = step * i;
        const Point corner = polar(47, angle + step / 2);
        // Two triangles per side close the ring: this one stands on the outer edge, the next on
        // the edge of the table.
        stone +=
            fill(polygon({polar(28, angle), polar(47, angle - step / 2), corner}), facetColour(ramp, angle));
        stone += fill(polygon({polar(28, angle), corner, polar(28, angle + step)}),
                      facetColour(ramp, angle + step / 2).lighter(0.25));
    }
    stone += fill(table, linear(ramp.mid, ramp.light).along({0.2, 0.1}, {0.9, 1})) +
             stroke(table, white.faded(0.55), 1.2) + sparkle(19, white).at(-17, -19);
    return stone.scaled(size / 100);
}

Svg facets(const std::vector<Point>& outline, double depth, const Ramp& ramp, double glint) {
    const std::size_t count = outline.size();
    const auto facing = [&](std::size_t side) {
        // On a clockwise outline the outside lies to the left of each side, hence 90 less. The
        // modulo lets corner 0 ask for the side before it as count - 1.
        return bearing(outline[(side + 1) % count] - outline[side % count]) - 90;
    };
    std::vector<Point> table;
    for (std::size_t corner = 0; corner < count; ++corner) {
        // The sum of both unit normals. A step back along it of 2 × depth / length² lies `depth`
        // inside both sides: at a right angle length² is 2, so a depth of 10 moves the corner by
        // 10 on each axis.
        const Point mitre = polar(1, facing(corner + count - 1)) + polar(1, facing(corner));
        table.push_back(outline[corner] - mitre * (2 * depth / (mitre.x * mitre.x + mitre.y * mitre.y)));
    }
    const Paint polish = linear({{0, ramp.light},
                                 {0.48, ramp.mid.mixed(ramp.light, 0.3)},
                                 {0.5, ramp.mid},
                                 {1, ramp.mid.mixed(ramp.light, 0.35)}});
    Svg stone = fill(polygon(outline), polish.along({0.1, 0}, {0.9, 1}));
    for (std::size_t side = 0; side < count; ++side) {
        const std::size_t next = (side + 1) % count;
        const Colour colour = facetColour(ramp, facing(side));
        const Shape facet = polygon({outline[side], outline[next], table[next], table[side]});
        stone += fill(facet, colour) +
                 fill(polygon({table[side], (outline[side] + outline[next]) * 0.5, table[next]}),
                      colour.mixed(ramp.light, 0.6 * glint)) +
                 stroke(facet, white.faded(glint), 0.06 * depth);
    }
    return stone;
}

} // namespace vellmoor::art
