/*
 * Draws the splash picture and the parts of the loading bar. splash piles up the scene from back
 * to front: the lit hall, confetti and flying coins, the reels, the name in lights and the riches
 * in the lower corners. The pieces of the bar are separate images, so that the fill can move
 * between its background and its frame. They all derive from loadingBar, which follows the
 * position that the scene itself uses.
 */
#include "core/scene_loading_page.hpp"
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

// barLocation.x is the bar's left end and must be negative, since the bar is centred on x 0. A
// left end at -150 would give a width of 300.
constexpr Box loadingBar{{0, SceneLoadingPage::barLocation.y}, -2 * SceneLoadingPage::barLocation.x, 12};

// The beam is 8 wide at the origin and 104 wide at 430 above it, and fades out towards the far
// end. It is turned before it is moved, so it swings about its lamp; in the other order it would
// swing about the middle of the screen.
Svg searchlight(Point lamp, double degrees, Colour colour) {
    const Shape beam = polygon({{-4, 0}, {-52, -430}, {52, -430}, {4, 0}});
    return fill(beam, linear(colour.faded(0), colour.faded(0.5))).rotated(degrees).at(lamp);
}

Svg hall() {
    // Both lamps stand at the left on the screen's lower edge, and the mirrored copy supplies the
    // right-hand pair.
    const Svg beams = searchlight({-300, 190}, 8, 0x62d8ff) + searchlight({-230, 190}, -16, 0xff7ae0);
    return backdrop(ramps::hall, Pattern::Quilt, {0, -30}) + (beams + beams.mirrored()).blurred(3) +
           bokeh(screenBox, 46, 17, 3, 0xffb0f0) + halo(330, {0xff3ca0, 0.9}).at(0, -20) +
           rays(300, 18, {0xff9a3c, 0.75}).at(0, -30);
}

/// The name in lights, under a crown.
Svg marquee() {
    const Shape board = path("M-186-30Q-186-48-166-48Q-84-52-58-62Q0-82 58-62Q84-52 166-48Q186-48 186-30"
                             "Q208 0 186 30Q186 52 166 52H-166Q-186 52-186 30Q-208 0-186-30Z");
    // The dark stroke is laid along the middle of the moulding. With widths of 10.5 and 18, a
    // golden edge of 3.75 is left on each side, and the lamps stand in the dark channel between.
    const Svg sign = fill(board, radial({{0, 0xc4183c}, {1, ramps::wine.dark}}, {0.5, 0.55}, 0.66)) +
                     patterned(board, Pattern::Scales, 16, white.faded(0.07)) + moulding(board, 18) +
                     stroke(board, 0x4a0a14, 10.5);
    // The lower edge is symmetrical by itself: 21 lamps from -160 to 160, 16 apart.
    std::vector<Point> lamps = pointsAlong({-160, 52}, {160, 52}, 21);
    // The right-hand lamps follow the curves of the board's path by hand, so a change to the path
    // means new points here. The first one at x 8 and its mirror image at -8 keep the spacing of
    // 16 across the middle.
    for (const Point lamp : std::vector<Point>{{8, -71.8},
                                               {25, -70.2},
                                               {42, -66.8},
                                               {58, -62},
                                               {74, -57.6},
                                               {91, -54.6},
                                               {108, -52.4},
                                               {125, -50.7},
                                               {142, -49.4},
                                               {159, -48.4},
                                               {176, -46.4},
                                               {186, -32},
                                               {194, -16},
                                               {197, 0},
                                               {194, 16},
                                               {186, 32},
                                               {177, 49.5}}) {
        lamps.push_back(lamp);
        lamps.emplace_back(-lamp.x, lamp.y);
    }
    // The crown comes before the sign, so its foot disappears behind the board. The bulbs are
    // added after the shadow and cast none.
    return (crown(76).at(0, -105) + sign).shadowed(5, 0.7) + bulb(2.8, 0xffc94a).atEach(lamps) +
           title("Vellmoor", 88, 340).shadowed(3).at(0, -1) + sparkle(17).at(-140, -30) +
           sparkle(12).at(128, -12);
}

/// Three reels that show three sevens.
Svg jackpot() {
    const Svg seven =
        embossed(path("M-23-27H25V-16Q9 2 8 28H-14Q-11 4 5-13H-12V-7H-23Z"), ramps::red, 2.8).shadowed(1.5);
    // Dark at the top and bottom and bright in the middle, which makes the flat window look like a
    // round drum.
    const Paint drum =
        linear({{0, 0x6f6a7c}, {0.18, 0xe6e2e8}, {0.5, 0xfffefa}, {0.82, 0xe6e2e8}, {1, 0x6f6a7c}});
    const Shape window = rectangle({72, 80}, 5);
    const Svg reel = fill(window, drum) + seven + moulding(window, 3.5);
    // The windows are 72 wide and their centres 74 apart, so 2 is left between them. Together they
    // span 220 of the panel's 244.
    return panel({{0, -8}, 244, 120}, {.rimWidth = 5, .cornerRadius = 16}).shadowed(4) +
           reel.atEach(pointsAlong({-74, 0}, {74, 0}, 3));
}

// Within each side the later pieces stand in front, so the piggy is sunk behind its coins and the
// gems lie on top.
Svg riches() {
    const Svg left = piggy(128).rotated(-5).at(-226, 86) + coinHeap(290, 74, 32, 4).at(-250, 158) +
                     gem(40, ramps::emerald).rotated(-18).at(-160, 150);
    const Svg right = coinHeap(290, 150, 32, 9).at(250, 122) + gem(58, ramps::blue).rotated(14).at(218, 104) +
                      gem(38, ramps::red).rotated(-16).at(280, 142) + jewel(30, ramps::violet).at(168, 158);
    return (left + right).shadowed(3);
}

Svg splash() {
    const Svg flying = coinShower({{-262, -80}, 96, 190}, 8, 36, 12) +
                       coinShower({{262, -76}, 96, 190}, 8, 36, 5) + star(30).rotated(-15).at(-130, -140) +
                       star(22).rotated(20).at(150, -146);
    // The order matters where the parts meet. The reels' panel begins at y -2 and the name's board
    // reaches down to y 12, so the board must come later to overlap the panel.
    return hall() + confetti(screenBox, 70, 6, 8) + flying.shadowed() + jackpot().at(0, 66) +
           marquee().at(0, -40) + riches() + sparkles({{0, -140}, 600, 70}, 9, 10, 7);
}

} // namespace

void makeLoadingPage(Output& output) {
    output.image("assets/menupage/splash.jpg", Canvas::screen(), splash());

    const std::string folder = "assets/menupage/loadingpage/";
    // Background and frame both follow this slightly larger pill, which leaves a rim of 1.5 around
    // the fill.
    const Shape track = pill(loadingBar.grown(1.5));
    const Shape bar = pill(loadingBar);
    output.image(folder + "barBackground.png", Canvas::screen(), fill(track, linear(black, ramps::plum.mid)));
    // The fill alone is cut to its own box, while the pieces that stay still are saved on the
    // whole screen and need no placing.
    output.image(folder + "bar.png", Canvas::design(loadingBar),
                 fill(bar, candy(ramps::green)) + patterned(bar, Pattern::Stripes, 16, white.faded(0.2)));
    output.image(folder + "barFrame.png", Canvas::screen(), moulding(track, 4));
    output.image(folder + "loading.png", Canvas::screen(), label("LOADING", 13).at(0, loadingBar.top() - 12));
}

} // namespace vellmoor::art
