/*
 * Draws the symbols that themes share, as vector art around the origin. `enamel` gives sevens and
 * bars their coloured face and metal rim, while `bannered` sets a word over an emblem's foot and
 * `wild` adds a factor to that. Colours come in as ramps, so one drawing can serve several themes.
 */
#include "tools/art/recipes/boards/symbols.hpp"

#include "tools/art/kit/kit.hpp"

namespace vellmoor::art {
namespace {

// A bar is about 19 high, so this leaves 1.5 between two. Three bars come to 2 × 20.5 + 19 = 60.
constexpr double barPitch = 20.5;

/// White-hot letters in a heavy outline, which read on any emblem.
Finish brightLetters(const Ramp& ramp) {
    return {.face = linear({{0.3, white}, {0.62, ramp.light}, {1, ramp.mid}}),
            .outlineWidth = 0.085,
            .depth = 0.07,
            .side = ramp.dark};
}

} // namespace

Svg enamel(const Shape& shape, const Ramp& ramp, double rimWidth, const Ramp& rim) {
    const Box& box = shape.bounds;
    // Centred near the top edge and 0.7 of the height tall, the ellipse reaches down to 0.02 +
    // 0.35 = 0.37 of the shape. It is wider than the shape, so it has to be clipped.
    const Shape shine = ellipse({box.at({0.35, 0.02}), 1.7 * box.width, 0.7 * box.height});
    const Ramp deep{ramp.light.mixed(ramp.mid, 0.55), ramp.mid, ramp.dark};
    return embossed(shape, deep, rimWidth, rim) +
           fill(shine, linear({{0.45, white.faded(0.3)}, {1, white.faded(0.08)}})).clipped(shape);
}

Svg paired(const Svg& half) {
    // The half should stand to one side of the axis: a stud at 31 gets its twin at -31.
    return half + half.mirrored();
}

Svg reelStrip(const Box& box, const Ramp& paper) {
    const Colour edge = paper.mid.mixed(paper.dark, 0.4);
    return fill(rectangle(box, 4), linear({{0, edge}, {0.45, paper.light}, {1, edge}}));
}

Shape sevenShape() {
    return path(
        "M-29-28H-19L-18-24Q-10-31 1-27.5T19-28H30V-19Q9 0 10 28H-16Q-14 3 9-12Q0-9-8-12.5T-19-7V-3H-29Z");
}

Svg seven(const Ramp& ramp, const Ramp& rim) {
    const Shape shape = sevenShape();
    const Svg side = bordered(shape, rim.dark, rim.outline(), 3.9) + stroke(shape, rim.dark, 5.2);
    // The farthest copy of the side comes first, so that nearer ones cover it and together they
    // read as one solid edge beneath the face.
    return side.atEach(pointsAlong({2.4, 2.2}, {0.8, 0.7}, 3)) + enamel(shape, ramp, 2.6, rim) +
           stroke(path("M-9 23Q-7 7 6-4"), linear(white.faded(0), white.faded(0.55)), 1.6) +
           sparkle(6).at(-26, -26);
}

Svg bar(const Ramp& ramp, const Ramp& rim) {
    return bar(path("M-34-7.2H34L40 0 34 7.2H-34L-40 0Z"), ramp, rim);
}

Svg bar(const Shape& plaque, const Ramp& ramp, const Ramp& rim) {
    const Finish letters{.face = linear(white, ramp.light.lighter(0.6)),
                         .outline = ramp.outline(),
                         .outlineWidth = 0.06,
                         .side = ramp.outline()};
    const Svg stud = bordered(starShape(4, 3.6, 1.7), brightMetal(rim), ramp.outline(), 0.4);
    return enamel(plaque, ramp, 1.9, rim) + paired(stud.at(31, 0)) +
           lettering("BAR", {.size = 15, .face = Typeface::Heavy, .tracking = 0.1}, letters).scaled(1.25, 1);
}

Svg stacked(const Svg& oneBar, int count) {
    Svg stack;
    for (int index = 0; index < count; ++index) {
        // Centres the stack on the origin: two bars stand at -10.25 and 10.25, three at -20.5, 0
        // and 20.5.
        stack += oneBar.at(0, barPitch * (index - (count - 1) / 2.0));
    }
    return stack;
}

Svg cherries(const Ramp& ramp) {
    return drawing("boards/cherries", 68, recolour(ramps::red, ramp));
}

Svg bell(const Ramp& metalRamp) {
    return drawing("boards/bell", 62, recolour(ramps::gold, metalRamp));
}

Svg bannered(const Svg& emblem, std::string_view word, const Ramp& ramp) {
    // Ribbon and lettering share this value, so that the word follows the ribbon's bend.
    constexpr double sag = -170;
    const Type type{.size = 16, .maxWidth = 58, .face = Typeface::Heavy, .tracking = 0.05, .arch = sag};
    const Finish finish{
        .face = linear(white, ramps::gold.light), .outline = ramp.outline(), .side = ramp.outline()};
    // The emblem may reach down to 24 and the banner is centred at 22, so the banner must be drawn
    // second to lie across the foot.
    return emblem.fitted({{0, -4}, 88, 56}) +
           (ribbon(62, 16, ramp, sag) + lettering(word, type, finish)).at(0, 22);
}

Svg factorSign(int factor, double size, const Ramp& ramp) {
    return lettering(std::to_string(factor) + "×", {.size = size, .face = Typeface::Heavy},
                     brightLetters(ramp));
}

Svg wild(const Svg& emblem, int factor, const Ramp& ramp) {
    const Svg symbol = bannered(emblem, "WILD", ramp);
    return factor > 1 ? symbol + factorSign(factor, 29).at(1, 0) : symbol;
}

Svg wheelSymbol(std::string_view word, const Ramp& rim) {
    constexpr int segments = 12;
    constexpr double step = 360.0 / segments;
    Svg disc;
    for (int index = 0; index < segments; ++index) {
        // Six colours serve twelve slices, so opposite ones match: slices 0 and 6 share a colour.
        const Ramp& ramp = ramps::carnival.at(index % (segments / 2));
        const Shape slice = sector(0, 26, -step / 2, step / 2);
        disc += (fill(slice, linear({{0.35, ramp.mid}, {1, ramp.light}})) + stroke(slice, rim.light, 0.6))
                    .rotated(index * step);
    }
    const Svg marker = embossed(polygon({{-4, -32}, {4, -32}, {0, -23}}), ramps::red, 1, rim);
    // Slices are centred on multiples of 30°, so starting the lamps at half a step, 15°, puts them
    // at the seams. The marker comes after the rim because it overlaps it, and the word goes on
    // top.
    return disc + fill(circle(26), radial({{0.8, black.faded(0)}, {1, black.faded(0.3)}})) +
           moulding(circle(27.5), 5, rim) + bulb(0.9).atEach(pointsOnCircle(27.5, segments, step / 2)) +
           marker +
           lettering(word, {.size = 20, .maxWidth = 78, .face = Typeface::Heavy, .tracking = 0.05},
                     brightLetters(rim))
               .at(0, 2);
}

} // namespace vellmoor::art
