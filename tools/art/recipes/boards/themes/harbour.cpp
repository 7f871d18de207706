/*
 * Draws a seaside theme as layered vector art: sky, waves, lighthouse and yacht, with rope, buoys
 * and stripes for the cabinet and the faces. harbourTheme assembles it, laying the landmarks over
 * the scenery before the wall layer uses both. rope and lifebuoy are reused in the faces and on
 * the signboard, so a change to either shows in several places. The two sides of the screen hold
 * different landmarks, so the addSideLights defined here writes the left and right layers
 * separately instead of mirroring one.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"
#include "tools/art/recipes/boards/themes/tricolour.hpp"

#include <cmath>
#include <numbers>

// Regatta day in red, white and blue: a lighthouse, a yacht, rope and brass under a summer sky.

namespace vellmoor::art {
namespace {

constexpr Palette palette{.body = ramps::navy, .glow = 0xfff3c0, .blaze = 0xff3a48};
constexpr Ramp hemp{0xfff0c4, 0xe0b468, 0x7a4a18};
constexpr Ramp teak{0xe8a458, 0xa85a22, 0x52240a};

// The first row of waves starts here. The far coast closes lower, at y = 0, so the sea painted
// over it hides its foot.
constexpr double horizon = -4;
constexpr Point lighthousePlace{-200, -4};
// Both lamps are offsets from their landmark, so lights placed from them follow when it moves. The
// stars in leftBig and rightBig use plain screen positions and have to be moved by hand.
constexpr Point lighthouseLamp = lighthousePlace + Point{0, -71};
constexpr Point yachtPlace{288.5, -20};
constexpr Point yachtLamp = yachtPlace + Point{-3.6, -63};

Svg anchor(double size) {
    return drawing("boards/anchor", size);
}

/// One twist of the rope lies between each two points.
Svg rope(const std::vector<Point>& course, double width) {
    const Svg twist = bordered(ellipse({0.62 * width, 1.45 * width}), linear(hemp.light, hemp.mid),
                               hemp.outline(), 0.1 * width);
    Svg all;
    for (std::size_t index = 0; index < course.size(); ++index) {
        // The last point looks ahead to the first, which closes a ring. On a straight open course
        // this only turns the last twist by half a circle, and an ellipse keeps its outline then.
        // An empty course skips the loop, so there is no remainder by zero.
        const Point ahead = course[(index + 1) % course.size()] - course[index];
        all += twist.rotated(bearing(ahead) - 45).at(course[index]);
    }
    return all;
}

Svg lifebuoy(double radius, Colour bands = ramps::red.mid) {
    const double inner = 0.56 * radius;
    const Shape ring = circle(radius).withHole(circle(inner));
    Svg buoy = fill(ring, white);
    for (int quarter = 0; quarter < 4; ++quarter) {
        buoy += fill(sector(inner, radius, 90 * quarter + 22, 90 * quarter + 68), bands);
    }
    const Colour shade = ramps::navy.mid;
    // The stops are shares of the radius: 0.56 is the inner edge and must change with inner. Shade
    // at both edges, with a clear stretch from 0.72 to 0.84, makes the flat ring look round.
    const Paint round = radial(
        {{0.56, shade.faded(0.55)}, {0.72, shade.faded(0)}, {0.84, shade.faded(0)}, {1, shade.faded(0.5)}});
    // The rope goes first so that the ring covers its inner side. Its 54 twists lie about 0.123 of
    // the radius apart, just under the rope's width of 0.13.
    return rope(pointsOnCircle(1.06 * radius, 54), 0.13 * radius) + buoy + fill(ring, round) +
           stroke(ring, ramps::navy.dark, 0.045 * radius) +
           fill(sector(0.76 * radius, 0.84 * radius, -80, -10), white.faded(0.7));
}

/// A row of crests from one side of the screen to the other, with the water below it.
Svg swell(double y, double pitch, Colour colour) {
    std::vector<Point> crests;
    // Shifting by 7 * y staggers the rows. fmod keeps the sign of y, but the extra pitch still
    // starts the row left of the screen: y = -4 with a pitch of 9 gives -1, so it starts 8
    // outside.
    const double start = screenBox.left() - std::fmod(7 * y, pitch) - pitch;
    for (int step = 0; start + step * pitch / 8 < screenBox.right() + pitch; ++step) {
        // Eight steps make one wave. The absolute sine gives sharp crests at y and round troughs
        // 0.17 of a pitch lower.
        crests.emplace_back(start + step * pitch / 8,
                            y + 0.17 * pitch * std::abs(std::sin(step * std::numbers::pi / 8)));
    }
    // The foam is stroked before the two bottom corners are added, or the white line would also
    // run down the side and along the bottom of the screen.
    const Svg foam = stroke(polyline(crests), white.faded(0.8), pitch / 22);
    crests.insert(crests.end(), {screenBox.at({1, 1}), screenBox.at({0, 1})});
    return fill(polygon(crests), linear({{0, colour.lighter(0.25)}, {0.12, colour.darker(0.12)}})) + foam;
}

Svg bunting(Point from, Point to, int flags) {
    const auto hang = [&](double share) {
        // The line sags as a parabola: nothing is added at either end, and 40 * 0.5 * 0.5 = 10 in
        // the middle.
        return from + (to - from) * share + Point{0, 40 * share * (1 - share)};
    };
    std::vector<Point> cord{from};
    Svg all;
    for (int flag = 0; flag < flags; ++flag) {
        // A flag fills 0.88 of its share of the line, which leaves small gaps. Its right corner is
        // also kept for the cord, so cord and flags sag alike.
        const Point left = hang((flag + 0.06) / flags);
        const Point right = hang((flag + 0.94) / flags);
        const Ramp& ramp = tricolour.at(flag % tricolour.size());
        all += bordered(polygon({left, right, (left + right) * 0.5 + Point{0, 14}}), candy(ramp),
                        ramp.outline(), 0.4);
        cord.push_back(right);
    }
    return all + stroke(polyline(cord), ramps::navy.dark, 0.9);
}

Svg scenery() {
    Svg view = fill(rectangle(screenBox),
                    linear({{0.08, 0x0f62d8}, {0.3, 0x4cb4fa}, {0.44, 0xc8f0ff}, {0.5, 0xfff2cc}})) +
               rays(420, 22, white.faded(0.3)).at(44, -70) + halo(170, white.faded(0.55)).at(44, -100);
    // Only the middle and width of these boxes are read, so their height stays 0.
    for (const Box& cloud : {Box{{-290, -108}, 90, 0}, Box{{-176, -44}, 70, 0}, Box{{-240, -20}, 84, 0},
                             Box{{-124, -100}, 76, 0}, Box{{226, -102}, 84, 0}, Box{{312, -66}, 66, 0},
                             Box{{262, -18}, 76, 0}}) {
        view += drawing("boards/cumulus", cloud.width).at(cloud.centre);
    }
    view += fill(path("M-320 0V-18Q-280-34-250-14-215-22-160-2H230Q270-8 290-18T320-22V0Z"),
                 linear(0x62b890, 0x3a86b0));
    // The rows grow and move further apart towards the viewer: the pitch goes from 9 to 40.2, and
    // the last row starts near y = 113. Each row is filled down to the bottom of the screen, so
    // the far ones must be painted first.
    double y = horizon;
    for (int row = 0; row < 13; ++row) {
        const double pitch = 9 + 2.6 * row;
        // Dividing by 12.0 keeps the fraction; whole numbers would give 0 for all rows but the
        // last.
        view += swell(y, pitch, Colour(0x2cc4e8).mixed(0x0848b8, row / 12.0));
        y += 0.42 * pitch;
    }
    const Svg gull = drawing("boards/gull", 27);
    return view + sparkles(Box::between({-320, horizon}, {320, 108}), 70, 4, 3, white) + gull.at(-246, -112) +
           gull.scaled(0.7).mirrored().at(266, -108) + gull.scaled(0.55).at(-224, -40) +
           (bunting({-322, -141}, {-150, -141}, 13) + bunting({226, -141}, {322, -141}, 7)).shadowed(1, 0.3);
}

Svg compassRose(double radius) {
    // The needle is one unit long and its outline is in the same unit, so both grow together when
    // it is scaled to the radius.
    const Svg needle = bordered(polygon({{0, -1}, {0.2, -0.2}, {}, {-0.2, -0.2}}), ramps::gold.light,
                                ramps::gold.outline(), 0.025) +
                       fill(polygon({{0, -1}, {0.2, -0.2}, {}}), ramps::orange.mid);
    Svg rose;
    for (const int degrees : {45, 135, 225, 315, 0, 90, 180, 270}) {
        rose += needle.scaled(degrees % 90 == 0 ? radius : 0.68 * radius).rotated(degrees);
    }
    return rose;
}

Svg helm() {
    const Svg handle = bordered(path("M-1.8-27Q-1.4-31-3.4-34-4-39 0-39T3.4-34Q1.4-31 1.8-27Z"), sphere(teak),
                                teak.outline(), 0.8);
    Svg handles;
    // There is no handle at 0 or 180 degrees: each reaches 39 from the middle, so an upright pair
    // would need 78 where the box allows 65. Those at 45 degrees rise only about 28.
    for (const int degrees : {45, 90, 135, 225, 270, 315}) {
        handles += handle.rotated(degrees);
    }
    return {(handles + wheelSymbol()).markup(), {80, 65}};
}

Svg nameBoard(const Ramp& ramp) {
    // The gold ball shows through the buoy's open middle and fills it, since its radius of 5 is
    // more than the hole's 0.56 * 7.8, about 4.4.
    return bar(ramp) + paired((fill(circle(5), sphere(ramps::gold)) + lifebuoy(7.8, ramp.mid)).at(34, 0));
}

std::vector<Svg> faces() {
    const Shape breaker = path(
        "M-6 28Q14 22 16 8 19-6 32-5 42-3 42 6 42 12 36 12 38 5 32 5 26 8 31 17 36 24 44 23 42 28 34 29Z");
    const Svg surf =
        enamel(breaker, ramps::teal, 1.3, {white, pearl.mid, ramps::blue.mid}) +
        bordered(circle(1.8), ramps::teal.light, ramps::navy.mid, 0.6).atEach({{38, -11}, {44, -6}});
    constexpr Ramp sailcloth{white, white, 0xb4c2e4};
    return {
        seven(ramps::red) + anchor(42).rotated(-14).at(27, 8),
        seven(sailcloth) +
            (fill(circle(11), sphere(ramps::navy)) + moulding(circle(11.5), 3) + compassRose(18)).at(24, 11),
        surf + seven(ramps::blue),
        stacked(nameBoard(ramps::red), 3),
        stacked(nameBoard({white, white, 0x6c84c8}), 2),
        nameBoard(ramps::blue),
        wild(paired(surf.scaled(0.95).at(11, 0)) + fill(circle(20), sphere(ramps::blue)) + lifebuoy(30) +
                 compassRose(21),
             1, ramps::blue),
        helm()};
}

/// The band of the frame is painted like the rim of the board's wheel.
Svg frame(const Cabinet& cabinet) {
    constexpr double width = Cabinet::frameWidth;
    Svg paint;
    for (int stripe = 0; stripe < 36; ++stripe) {
        // Stripes 17 apart but 17.2 wide overlap slightly, which hides the seams. Their number is
        // fixed, so a much wider cabinet would need more of them.
        paint += fill(rectangle({{17 * (stripe - 12), 0}, 17.2, 260}),
                      tricolour.at(stripe % tricolour.size()).mid);
    }
    // The clip keeps only the band between two outlines of the cabinet; shading, moulding and rope
    // are then laid over it.
    return paint.slanted(40).at(-70, 0).clipped(cabinet.outline(width).withHole(cabinet.outline(1))) +
           stroke(cabinet.outline(width - 2), ramps::navy.dark.faded(0.3), 3) +
           moulding(cabinet.outline(1.1), 3.2) + rope(pointsAround(cabinet.outside(), 18, 330), 4.2);
}

Svg masts(const Cabinet& cabinet) {
    const Svg porthole = fill(circle(6), sphere(ramps::teal)) + moulding(circle(6.4), 3);
    const Svg lashing = rope(pointsAlong({-9, 0}, {9, 0}, 6), 3.6).clipped(rectangle({22, 8}));
    return cabinet.dividers(anchor(20) + porthole.atEach({{0, -52}, {0, 52}}) +
                            lashing.atEach({{0, -27}, {0, -23}, {0, 23}, {0, 27}}));
}

Svg starsAt(const std::vector<Point>& places) {
    Svg all;
    for (std::size_t index = 0; const Point place : places) {
        const Ramp& ramp = tricolour.at(index++ % tricolour.size());
        all += (halo(17, white) + star(15, ramp)).at(place);
    }
    return all;
}

void addSideLights(Layers& layers) {
    // The beam widens from 6 to 34 and keeps its full strength for the first fifth of its length
    // before fading to nothing.
    const Svg beam = fill(polygon({{0, -3}, {62, -17}, {62, 17}, {0, 3}}),
                          linear(lamplight, lamplight.faded(0)).along({0.2, 0}, {1, 0}));
    const Svg litWindow =
        halo(12, 0xffe45c).at(0, -8) + fill(path("M-3-4.5V-10Q-3-13 0-13T3-10V-4.5Z"), 0xffe45c);
    layers["left"] =
        (beam.mirrored().scaled(0.6, 0.8) + beam.scaled(0.6, 0.8) + halo(24, lamplight)).at(lighthouseLamp);
    layers["leftSmall"] = (rays(58, 12, 0xffe45c) + halo(36, 0xffe45c) + sparkle(24)).at(lighthouseLamp) +
                          litWindow.atEach({lighthousePlace, lighthousePlace + Point{0, 38}});
    layers["leftBig"] = starsAt({{-223, -42}, {-178, -28}, {-223, -4}, {-177, 10}, {-224, 34}, {-177, 48}});
    layers["right"] = halo(16, lamplight).at(yachtLamp);
    const Svg lamp = bulb(2, 0xffd84a);
    layers["rightSmall"] = lamp.atEach(pointsAlong(yachtLamp, yachtPlace + Point{-31, 51}, 10)) +
                           lamp.atEach(pointsAlong(yachtLamp, yachtPlace + Point{29, 52}, 10)) +
                           (rays(36, 12, 0xffe45c) + sparkle(17)).at(yachtLamp);
    layers["rightBig"] = starsAt({{308, -100}, {266, -86}, {310, -62}, {265, -48}, {311, -24}});
}

} // namespace

BoardTheme harbourTheme(const BoardDescription& board) {
    const Cabinet cabinet(board, palette);
    const Svg landmarks =
        drawing("boards/lighthouse", 220).at(lighthousePlace) + drawing("boards/yacht", 162).at(yachtPlace);
    // The bulbs here and the stars in background4 ask for lamp places with the same 26; different
    // numbers would light the bulbs away from their stars.
    BoardTheme theme{.palette = palette,
                     .title = tricolourInitials(40).at(-56, 0) + title("Wheel", 42).at(57, 0),
                     .scenery = scenery() + landmarks,
                     .faces = faces(),
                     .layers = cabinet.frameLights(bulb(2.3, 0xffd84a).atEach(cabinet.lampPlaces(26)))};

    theme.layers["background1"] = cabinet.wall(theme.scenery) + cabinet.shade();
    theme.layers["background3"] = masts(cabinet);
    theme.layers["background4"] = frame(cabinet) + star(8.5).atEach(cabinet.lampPlaces(26));
    // This box shapes both the board and the rope round it. With ends of half the height the edge
    // is about 566 long, so 170 twists lie 3.3 apart for a rope 3.2 wide.
    const Box sign{262, 37};
    const Svg signboard = fill(pill(sign), lacquer(ramps::navy)) +
                          rope(pointsAround(sign, sign.height / 2, 170), 3.2) +
                          paired((anchor(38).rotated(-72).at(27, 3) + fill(circle(10), sphere(ramps::blue)) +
                                  star(15) + lifebuoy(18))
                                     .at(134, 0));
    // The title is shrunk for the signboard only, and theme.title itself keeps its full size.
    theme.layers["background5"] =
        (signboard.shadowed(2) + theme.title.scaled(0.88)).at(cabinet.header().centre);
    addSideLights(theme.layers);
    return theme;
}

} // namespace vellmoor::art
