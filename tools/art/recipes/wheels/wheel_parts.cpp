/*
 * Builds the parts of a wheel as vector drawings around the origin and saves them as PNG files.
 * The canvas is the same square for every layer, so the pictures line up when stacked without
 * offsets. Angle 0 points up to the marker, and topSegment describes the segment there; wheelDisc
 * draws each segment in that position and then turns it into place, while the win layers stay at
 * the top, where the winner comes to rest. The radii form one chain from dome to hub, disc and
 * frame, so changing one means checking the parts that border on it.
 */
#include "tools/art/recipes/wheels/wheel_parts.hpp"

#include "board/wheel/wheel_spin_state.hpp"

#include <algorithm>

namespace vellmoor::art {
namespace {

constexpr double halfSegment = wheelSegmentAngle / 2;
constexpr double domeRadius = 35;
// The middle of the wide part of markerShape, whose tip reaches down to -141 and so overlaps the
// disc, of radius 155, by 14.
constexpr Point markerSetting{0, -166};

Shape topSegment(double innerRadius, double outerRadius) {
    return sector(innerRadius, outerRadius, -halfSegment, halfSegment);
}

Shape markerShape() {
    return path("M0-141C-5-149-15-156-15-165C-15-173-8-177 0-177C8-177 15-173 15-165C15-156 5-149 0-141Z");
}

/// Five characters fit a segment; a wheel with longer values says them all in thousands.
std::string valueText(Coins value, Coins highest) {
    // The highest value decides for the whole wheel, so that plain and shortened numbers never
    // mix. With a highest value of 250000, 50000 becomes "50K". The division drops the remainder,
    // so only whole thousands are shown exactly.
    return highest < 100'000 ? std::to_string(value) : std::to_string(value / 1000) + "K";
}

/// Characters one below the other, smaller towards the hub, so that they read upright under the marker.
Svg stackedValue(const std::string& text, const Finish& finish) {
    // A segment narrows in proportion to the distance from the centre, so each character takes the
    // same share, 0.172, of the distance left. From 140 the first takes about 24 and the next
    // starts at 116. Five characters end at about 54, just clear of the hub at 46; a sixth would
    // run into it.
    constexpr double shrink = 0.828;
    Svg column;
    double top = 140;
    for (const char character : text) {
        const double pitch = top * (1 - shrink);
        column += lettering(std::string(1, character), {.size = 1.2 * pitch, .face = Typeface::Heavy}, finish)
                      .at(0, pitch / 2 - top);
        top -= pitch;
    }
    return column;
}

Svg segment(const std::string& text, const Ramp& ramp, bool isTopPrize, const Svg& emblem) {
    const Paint paint = linear({{0, ramp.mid.mixed(ramp.dark, 0.45)},
                                {0.09, ramp.mid.mixed(ramp.light, 0.35)},
                                {0.4, ramp.mid},
                                {0.8, ramp.dark}});
    const Colour edge = ramp.outline();
    // The wedge starts at the centre, although the hub covers its inner part. The two strips, each
    // 2 degrees wide, lighten one edge and darken the other, which makes the segment look raised.
    Svg wedge = fill(topSegment(0, discRadius), paint) +
                fill(sector(0, discRadius, -halfSegment, -halfSegment + 2), white.faded(0.16)) +
                fill(sector(0, discRadius, halfSegment - 2, halfSegment), black.faded(0.14));
    if (isTopPrize) {
        wedge += sparkles({{0, -112}, 26, 76}, 16, 4, 3);
    }
    // Three characters end at about 80 from the centre and two at about 96, so the emblem sits a
    // little further out for the shorter text. Four characters end at about 66, too near the hub
    // to leave room for it.
    if (text.size() <= 3) {
        wedge += emblem.at(0, text.size() == 3 ? -66 : -76);
    }
    const Paint face = isTopPrize ? brightMetal() : linear(white, 0xfff0c8);
    return wedge +
           stackedValue(text,
                        {.face = face, .outline = edge, .outlineWidth = 0.075, .depth = 0.05, .side = edge});
}

} // namespace

void WheelFiles::operator()(const std::string& name, const Svg& layer) const {
    // The prefix and the name are joined as they are, so a prefix that names a folder must bring
    // its own slash.
    output_.image(prefix_ + name + ".png",
                  Canvas::design({screenBox.height, screenBox.height}, wheelPixelsPerUnit), layer);
}

Svg wheelDisc(const WheelSegmentValues& values, const WheelLook& look) {
    // Every segment that equals the highest value gets the top prize's colours, even if there are
    // several.
    const Coins highest = *std::max_element(values.values.begin(), values.values.end());
    const Shape spoke = polyline({{}, {0, -discRadius}});
    const Svg divider = stroke(spoke, look.metal.outline(), 2.4) +
                        stroke(spoke, look.metal.mid.lighter(0.3), 1.2) +
                        bordered(circle(2.6, {0, -148}), sphere(look.metal), look.metal.outline(), 0.6);
    Svg wedges;
    Svg dividers;
    for (int number = 1; number <= wheelSegmentCount; ++number) {
        const Coins value = values.of(number);
        // Numbers count from 1 and colours from 0. The colours start again when they run out, so
        // the look must have at least one.
        const Ramp& ramp = look.segments.at(static_cast<std::size_t>(number - 1) % look.segments.size());
        // Number 1 lies under the marker while the disc is unturned. The negative angle means that
        // turning the disc by (number - 1) segments brings that number to the top.
        const double angle = -wheelSegmentAngle * (number - 1);
        wedges += segment(valueText(value, highest), value == highest ? look.topPrize : ramp,
                          value == highest, look.emblem)
                      .rotated(angle);
        // Dividers are collected apart and added last, since the next wedge would otherwise paint
        // over half of the line that it shares with this one.
        dividers += divider.rotated(angle + halfSegment);
    }
    return wedges + dividers;
}

Svg wheelGlass() {
    const Shape sheen = path("M-153 0A153 153 0 0 1 132-77Q10-84-153 0Z");
    return fill(sheen, linear(white.faded(0.17), white.faded(0.02)));
}

Svg discShadow() {
    // The stops are shares of 155: the hub's shade fades out between about 43 and 56, and the
    // frame's sets in at about 144. The disc between them stays clear.
    return fill(circle(discRadius), radial({{0.28, black.faded(0.6)},
                                            {0.36, black.faded(0)},
                                            {0.93, black.faded(0)},
                                            {1, black.faded(0.55)}}));
}

Svg winShade() {
    return fill(sector(0, discRadius - 1, halfSegment, 360 - halfSegment), ink.faded(0.6));
}

Svg winOutline(const WheelLook& look) {
    return neon(topSegment(hubRadius - 4, discRadius - 3), look.light, 2.6);
}

Svg winLight(const WheelLook& look) {
    const Svg beams =
        rays(150, 20, look.light.faded(0.5)).at(0, -100) + halo(90, look.light.faded(0.45)).at(0, -104);
    // The beams spread from the winning segment but are cut away from it, so that its number stays
    // readable; it gets a faint white tint instead.
    return beams.clipped(sector(0, discRadius - 1, halfSegment, 360 - halfSegment)) +
           fill(topSegment(0, discRadius - 1), linear(white.faded(0.14), white.faded(0))) +
           sparkle(13, look.light).at(-27, -132) + sparkle(10, look.light).at(22, -102) +
           sparkle(7, look.light).at(-17, -76);
}

Svg wheelRing(const WheelLook& look) {
    // The band runs from 154 to 176, and the two mouldings, at 155 and 176, cover its edges. The
    // inner one hides the rim of the disc as well.
    return stroke(circle(frameRadius), linear(look.band.light, look.band.mid), 22) +
           stroke(circle(frameRadius), look.band.dark.faded(0.55), 9) +
           moulding(circle(frameRadius + 11), 6, look.metal) +
           moulding(circle(frameRadius - 10), 4.5, look.metal);
}

std::vector<Point> lampPlaces(int count) {
    // The first point is the one at the top, which the marker covers. The count must be at least
    // 1, as erasing from an empty vector is undefined.
    std::vector<Point> places = pointsOnCircle(frameRadius, count);
    places.erase(places.begin());
    return places;
}

Svg ringGlints() {
    const Svg glint = fill(sector(frameRadius + 9.5, frameRadius + 12, -24, 24),
                           radial({{0.3, white}, {1, white.faded(0)}}));
    return glint.rotated(-45) + glint.rotated(135);
}

Svg markerBody(const WheelLook& look) {
    const Svg wing = drawing("wing", 25, recolour(ramps::gold, look.metal)).rotated(52).at(22, -164);
    return (wing + wing.mirrored() + embossed(markerShape(), ramps::red, 1.8, look.metal)).shadowed(1.5, 0.7);
}

Svg markerGlow(const WheelLook& look) {
    // Clipping out the marker's own shape leaves just the glow around it, so this layer does not
    // tint the body or its stone.
    return neon(markerShape(), look.light, 1.5).clipped(rectangle(screenBox).withHole(markerShape()));
}

Svg inMarker(const Svg& stone) {
    return stone.at(markerSetting);
}

Svg hubBase(const WheelLook& look) {
    return fill(circle(hubRadius), linear(look.band.mid, look.band.dark)) +
           moulding(circle(hubRadius), 4.5, look.metal) +
           bulb(1.8, look.light, false).atEach(pointsOnCircle(40.5, wheelSegmentCount)) +
           moulding(circle(domeRadius + 1), 4, look.metal);
}

Svg hubGlow(const WheelLook& look) {
    // On a circle of radius 65 the stops fall at about 43, 47 and 65, so the aura is brightest
    // just outside the hub's edge and leaves the button clear.
    const Paint aura =
        radial({{0.66, look.light.faded(0)}, {0.72, look.light.faded(0.75)}, {1, look.light.faded(0)}});
    return fill(circle(hubRadius + 19), aura) +
           bulb(1.8, look.light).atEach(pointsOnCircle(40.5, wheelSegmentCount));
}

Svg hubDome(const Ramp& ramp) {
    return bordered(circle(domeRadius - 1), sphere(ramp), ramp.outline(), 0.8) +
           fill(ellipse({{0, -17}, 48, 28}), gloss(0.55));
}

Svg hubWord(std::string_view word, const Ramp& ramp) {
    return hubDome(ramp) + label(word, 24, 58, ramp.outline());
}

Svg touchHint() {
    return label("TOUCH THE WHEEL", 12, 120) + label("TO SPIN IT", 12).at(0, 15);
}

} // namespace vellmoor::art
