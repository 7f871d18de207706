/*
 * Works out the geometry of a slot cabinet from its reels and draws its parts as separate layers.
 * The window around the symbols is the base: outlines at a distance from it place the frame, wall,
 * shade and lights, and fractions of it place the streaks of the glass. Drums, posts and the last
 * reel's light use the box of a single reel. Neighbouring parts overlap by a little, so that no
 * gap shows where they meet.
 */
#include "tools/art/recipes/boards/cabinet.hpp"

#include "core/chrome/layout.hpp"
#include "tools/art/kit/kit.hpp"

#include <cmath>

namespace vellmoor::art {
namespace {

/// The share of the gap between two reels that each drum takes; the post has the rest.
constexpr double drumShare = 0.25;

// The edges of the chrome's bars.
constexpr double stageTop = -140;
constexpr double stageBottom = 108;

// Adds a margin at each side, and half the gap between rows above and below.
Box windowOf(const ReelProperty& reels, GridSize size, double margin) {
    const Rect symbols = reels.window(size);
    return {symbols.center(), symbols.width + 2 * margin, symbols.height + reels.seperation.y};
}

} // namespace

// The window is computed from margin_, so margin_ must be declared before window_ in the class.
Cabinet::Cabinet(const ReelProperty& reels, GridSize size, const Palette& palette, double cornerRadius)
    : reels_(reels), reelCount_(size.reels), palette_(palette), cornerRadius_(cornerRadius),
      margin_(drumShare * reels.seperation.x), window_(windowOf(reels, size, margin_)) {}

Cabinet::Cabinet(const BoardDescription& board, const Palette& palette, double cornerRadius)
    : Cabinet(board.reels, board.rules.dimension, palette, cornerRadius) {}

// Reels count from 1. Only the x of the cell in row 1 is used; the height and vertical centre are
// the window's.
Box Cabinet::reel(int number) const {
    return {{reels_.location(Cell::inRow(number, 1)).x, window_.centre.y},
            reels_.widthAfterScale + 2 * margin_,
            window_.height};
}

// Each post runs from the right edge of one drum to the left edge of the next. With a gap of 20,
// each drum takes 5 and the post keeps 10. A single reel has no posts.
std::vector<Box> Cabinet::posts() const {
    std::vector<Box> boxes;
    for (int number = 1; number < reelCount_; ++number) {
        boxes.push_back(Box::between(reel(number).at({1, 0}), reel(number + 1).at({0, 1})));
    }
    return boxes;
}

Box Cabinet::header() const {
    return Box::between({outside().left(), stageTop}, outside().at({1, 0}));
}

Box Cabinet::leftWall() const {
    return Box::between({chromeLayout::panel.x + chromeLayout::panelSize.width / 2, stageTop},
                        {outside().left(), stageBottom});
}

// The radius grows with the distance so that the curves look parallel. A corner radius of 10 stays
// 10 at the window, is 15 halfway across the frame and 20 at its outer edge.
Shape Cabinet::outline(double distance) const {
    return rectangle(window_.grown(distance), cornerRadius_ * (1 + distance / frameWidth));
}

// Places run along the middle of the frame, hence the 1.5 for the radius. Half the perimeter is
// divided by the pitch, so the count is always even: a track of 300 by 200 with pitch 52 gives 10
// pairs, 20 places about 50 apart.
std::vector<Point> Cabinet::lampPlaces(double pitch) const {
    const Box track = window_.grown(frameWidth / 2);
    const int pairs = static_cast<int>(std::lround((track.width + track.height) / pitch));
    return pointsAround(track, 1.5 * cornerRadius_, 2 * pairs);
}

// Mirroring turns x into -x, and the shift brings it back across the window's centre. With the
// centre at 30, a point at 10 goes to -10 and then to 50.
Svg Cabinet::reflected(const Svg& left) const {
    return left.mirrored().at(2 * window_.centre.x, 0);
}

Svg Cabinet::drums(const Ramp& paper) const {
    const Paint round = linear({{0, paper.dark},
                                {0.16, paper.mid.mixed(paper.dark, 0.25)},
                                {0.34, paper.mid},
                                {0.47, paper.light},
                                {0.66, paper.mid},
                                {0.85, paper.mid.mixed(paper.dark, 0.3)},
                                {1, paper.dark}});
    // The ends fade to the same colour at no opacity, so only the strength changes across a drum
    // and not the hue.
    const Colour edge = paper.dark.darker(0.3);
    const Paint sides =
        linear({{0, edge.faded(0.55)}, {0.08, edge.faded(0)}, {0.92, edge.faded(0)}, {1, edge.faded(0.55)}});
    // One shading from top to bottom serves all drums, so they look equally round. It reaches
    // halfway under the frame, beyond the visible window.
    Svg all = fill(rectangle(window_.grown(frameWidth / 2)), round);
    for (int number = 1; number <= reelCount_; ++number) {
        all += fill(rectangle(reel(number)), sides.along({0, 0}, {1, 0}));
    }
    return all;
}

Svg Cabinet::wall(const Svg& scenery) const {
    // The hole starts 2 outside the window and the frame 1 outside it, so the frame covers the cut
    // edge. Clipping comes last and also trims the blurred shadow.
    return (scenery + fill(outline(frameWidth + 1), black.faded(0.7)).at(0, 2).blurred(3.5))
        .clipped(rectangle(screenBox).withHole(outline(2)));
}

Svg Cabinet::shade() const {
    const Colour dark = palette_.body.dark;
    return fill(
        outline(1),
        linear({{0, dark.faded(0.6)}, {0.07, dark.faded(0)}, {0.94, dark.faded(0)}, {1, dark.faded(0.5)}}));
}

Svg Cabinet::glass() const {
    const auto streak = [this](double from, double width) {
        // The foot of a streak lies 0.2 of the window's width left of its top: the first goes from
        // 0.22 down to 0.02. A start below 0.2 would leave the window.
        constexpr double lean = 0.2;
        return polygon({window_.at({from, 0}), window_.at({from + width, 0}),
                        window_.at({from + width - lean, 1}), window_.at({from - lean, 1})});
    };
    return fill(streak(0.22, 0.09) + streak(0.33, 0.02) + streak(0.8, 0.05), gloss(0.14));
}

Svg Cabinet::dividers(const Svg& ornament) const {
    const Ramp& body = palette_.body;
    const Paint round = linear({{0, body.dark}, {0.38, body.light}, {0.65, body.mid}, {1, body.dark}});
    Svg all;
    for (const Box& post : posts()) {
        // A post 8 wide gets a rim of 2 and a shaft of 6, which leaves half a rim at each side for
        // the moulding. The rim stops growing at 3.
        const double rim = std::min(3.0, post.width / 4);
        // The shaft runs rim + 1 past the window at both ends, which puts its end mouldings where
        // the frame lies.
        const Shape shaft = rectangle({post.centre, post.width - rim, post.height + 2 * rim + 2});
        all += fill(shaft, round.along({0, 0}, {1, 0})) + moulding(shaft, rim, palette_.trim) +
               ornament.at(post.centre);
    }
    return all;
}

Svg Cabinet::frame() const {
    const Ramp& body = palette_.body;
    // The body is a ring from 1 outside the window nearly to the frame's outer edge; a moulding
    // lies along each of its two edges.
    return fill(outline(frameWidth - 1).withHole(outline(1)),
                linear({{0, body.mid.mixed(body.light, 0.5)}, {0.5, body.dark}, {1, body.mid}})) +
           moulding(outline(frameWidth - 0.8), 4, palette_.trim) + moulding(outline(1.1), 3.2, palette_.trim);
}

Svg Cabinet::lastReelLight(Colour colour) const {
    const Box last = reel(reelCount_);
    const Paint wash = linear(
        {{0, colour.faded(0.6)}, {0.2, colour.faded(0)}, {0.8, colour.faded(0)}, {1, colour.faded(0.6)}});
    return fill(rectangle(last, cornerRadius_), wash.along({0, 0}, {1, 0})) +
           neon(rectangle(last.grown(1), cornerRadius_), colour, 4) +
           sparkle(9, colour.lighter(0.5)).atEach(pointsAround(last.grown(1), cornerRadius_, 10));
}

Layers Cabinet::frameLights(const Svg& litLamps) const {
    // Both lights include the lit lamps, so a layer built on this replaces the small one and need
    // not be laid over it.
    const auto blazing = [&](Colour outer, Colour inner) {
        return neon(outline(frameWidth - 0.5), outer, 3) + neon(outline(1), inner, 2) + litLamps;
    };
    Svg stars;
    // The stars take the carnival colours in turn, starting again after the last.
    for (int count = 0; const Point place : lampPlaces(52)) {
        stars += sparkle(12, ramps::carnival.at(count++ % ramps::carnival.size()).light).at(place);
    }
    // These keys are what drawingOf compares with a layer's name and file, so renaming one breaks
    // the match.
    return {{"frameSmall", litLamps},
            {"frameBig", blazing(palette_.blaze, palette_.glow)},
            {"frameSpecial", blazing(ramps::teal.mid, ramps::yellow.mid) + stars},
            {"frameBigRight", lastReelLight(palette_.blaze)},
            {"frameSpecialRight", lastReelLight(ramps::teal.mid)}};
}

// Only the left light is drawn by the caller; the right is its reflection. Entries already under
// these keys are replaced.
void Cabinet::addSideLights(Layers& layers, const std::string& suffix, const Svg& left) const {
    layers["left" + suffix] = left;
    layers["right" + suffix] = reflected(left);
}

} // namespace vellmoor::art
