/*
 * Draws the pictures that celebrate wins and free games, and saves them as image files. The
 * builders return drawings, in which a later term of a sum lies in front of the earlier ones;
 * makeWinOverlays and makeStageBanner hand these to the output. The free-games pictures are
 * composed around the origin and moved to bonusLayout::featureSign on saving, while the big win
 * uses screen coordinates from the start. Plates for amounts and for the counter take their places
 * from bonusLayout, so they follow a change of layout.
 */
#include "board/bonus/layout.hpp"
#include "board/bonus/scene_bonus_free_spin.hpp"
#include "tools/art/recipes/bonus/festivity.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

/// Between the chrome's bars and clear of the tournament panel, which stay on show.
constexpr Box freeGamesSign{{0, -8}, 388, 176};

// Size, width limit and arch come from the caller's type, but face and tracking are overwritten in
// a copy, so a value given for either of those two is lost.
Svg bigLetters(std::string_view text, const Type& type, const Ramp& ramp) {
    Type heavy = type;
    heavy.face = Typeface::Heavy;
    heavy.tracking = 0.05;
    return lettering(text, heavy, enamelled(ramp));
}

Svg bigWin() {
    // The plate is 36 wider than the widest total, which leaves 18 at each end of a centred
    // number.
    const Box sign{bonusLayout::megaWinTotal.location, bonusLayout::megaWinTotal.maxWidth + 36, 80};
    // The fountain plays behind this picture, so its light stays thin.
    const Svg light = halo(240, {0xff3ca0, 0.45}).scaled(1.2, 0.5).at(0, -56) +
                      rays(300, 20, {0xffc94a, 0.6}).scaled(1.05, 0.6).at(0, -45);
    const Svg fireworks = firework(50, 0x58d0ff).at(-254, -122) + firework(44, 0xff6ad8).at(262, -128) +
                          firework(28, 0x9dff6a).at(-284, 6) + firework(30, 0xffc94a).at(282, 14);
    const Svg fanfare = bothSides(drawing("bonus/trumpet", 150).rotated(-24).at(208, -30) +
                                  drawing("wing", 84).rotated(14).at(70, -122));
    const Svg heaps = coinHeap(120, 58, 24, 3).at(-170, 86) + coinHeap(120, 58, 24, 8).at(170, 86);
    const Svg gems =
        gem(34, ramps::emerald).rotated(-16).at(-160, 100) + gem(36, ramps::blue).rotated(14).at(162, 100);
    // A trailing shadowed or at binds to the last term alone, so the parentheses decide which
    // parts share a shadow. The lamps and letters come after the group, or the sign would cover
    // them.
    return light + fireworks + confetti({600, 320}, 60, 7, 4) +
           (fanfare + crown(96).at(0, -130) + heaps + marqueeSign(sign, ramps::plum, Pattern::Quilt) + gems)
               .shadowed(3) +
           marqueeLamps(sign) +
           bigLetters("BIG WIN", {.size = 92, .maxWidth = 410, .arch = 620}, ramps::red)
               .at(0, -48)
               .shadowed(4, 0.7) +
           sparkle(20).at(-166, -62) + sparkle(15).at(118, -72) + sparkle(11).at(28, -150);
}

Svg freeGamesBackground() {
    // Centred at y -8 and 176 high, the sign ends at y 80, and the coin heaps are placed on that
    // line.
    const double foot = freeGamesSign.bottom();
    const Svg light =
        halo(260, {0x38a0ff, 0.9}).scaled(1.15, 0.7) + rays(290, 22, {0xbfe8ff, 0.7}).scaled(1, 0.62);
    const Svg crest =
        bothSides(drawing("wing", 62).rotated(40).at(46, -108) + star(22).rotated(14).at(96, -99)) +
        star(52).at(0, -108);
    const Svg heaps = coinHeap(104, 50, 22, 2).at(-176, foot) + coinHeap(104, 50, 22, 6).at(176, foot);
    const Svg balloons = balloonBunch(42, ramps::red, ramps::yellow, ramps::green).at(-194, -96) +
                         balloonBunch(42, ramps::magenta, ramps::orange, ramps::teal).at(194, -96);
    // The second set of rays reaches far beyond the sign, so it is clipped to a rectangle set in
    // from the sign's edge. It must follow the sign, to light its face, and precede the lamps and
    // crest, to stay off them.
    return light + confetti({{0, -16}, 470, 240}, 60, 6, 9) +
           (balloons + marqueeSign(freeGamesSign, ramps::navy, Pattern::Stars)).shadowed(4) +
           rays(190, 18, {0x9fdcff, 0.4}).at(0, -30).clipped(rectangle(freeGamesSign.grown(-8), 10)) +
           marqueeLamps(freeGamesSign) + (crest + heaps).shadowed(2);
}

Svg freeGamesNumber(int number) {
    return halo(90, {0xffe9a0, 0.6}).scaled(1.3, 0.7).at(0, -34) +
           bigLetters(std::to_string(number), {.size = 98}, ramps::red).at(0, -32).shadowed(3) +
           sparkle(14).at(-24, -60);
}

Svg freeGamesCaption() {
    const Svg stars = bothSides(star(34).rotated(14).at(102, -38) + star(20).rotated(28).at(140, -22));
    return (stars + headline("FREE GAMES", 44, 280).at(0, 38)).shadowed(2);
}

Svg creditsWon() {
    // onSign adds featureSign to whatever it saves, so it is subtracted here to make the plate
    // land on the game's own total. With the sign at y -20 and the total at y 30, the plate is
    // drawn at y 50 and saved at y 30.
    const Box amount{bonusLayout::freeSpinTotalWin.location - bonusLayout::featureSign,
                     bonusLayout::freeSpinTotalWin.maxWidth + 20, 72};
    return plate(amount, 14) + title("Coins Won", 54, 300).at(0, -46).shadowed(2) + sparkle(11).at(-94, -62);
}

/// The banner that takes the place of a board's title, around its count of games left.
void makeStageBanner(Output& output, const std::string& folder) {
    // Both pictures are measured from the counter and moved to it on saving. They share the
    // screen's canvas, so words and background line up without further offsets.
    const Point counter = bonusLayout::freeSpinLeft;
    const Box banner{{0, 10}, 340, 46};
    const Svg background = (bothSides(drawing("wing", 40).rotated(24).at(184, 10)) +
                            panel(banner, {.ramp = ramps::navy, .cornerRadius = 20}))
                               .shadowed(2) +
                           patterned(rectangle(banner.grown(-4), 16), Pattern::Stars, 14, white.faded(0.1)) +
                           plate({{0, -2}, 70, 28}, 9) + star(14).at(0, 21) +
                           bothSides(star(10).at(17, 21) + star(7).at(29, 20));
    // FREE, at most 108 wide around x -98, ends by -44, and GAMES, at most 116 wide around 100,
    // begins at 42. The counter's plate spans -35 to 35, so neither word runs under the number.
    const Svg text = headline("FREE", 30, 108).at(-98, 11) + headline("GAMES", 30, 116).at(100, 11);
    output.image(folder + "stageBackground.png", Canvas::screen(), background.at(counter));
    output.image(folder + "stageText.png", Canvas::screen(), text.at(counter));
}

} // namespace

void makeWinOverlays(Output& output) {
    output.image("assets/graphics/coin.png", Canvas::design({40, 40}), tiltedCoin(38, 28).rotated(24));
    output.image("assets/bonus/winMega.png", Canvas::screen(), bigWin());

    const std::string folder = "assets/bonus/freespin/";
    const auto onSign = [&output](const std::string& file, const Svg& drawing) {
        output.image(file, Canvas::screen(), drawing.at(bonusLayout::featureSign));
    };
    onSign(folder + "background.png", freeGamesBackground());
    onSign(folder + "freespin.png", freeGamesCaption());
    onSign(folder + "creditsWon.png", creditsWon());
    // The table's file names are used as they stand, without the folder in front, so an entry must
    // hold its whole path.
    for (const auto& [number, file] : freeSpinNumberArt) {
        onSign(file, freeGamesNumber(number));
    }
    makeStageBanner(output, folder);
}

} // namespace vellmoor::art
