/*
 * Draws the bottom bar, its bet and win readouts and its buttons, each saved as a separate image.
 * The bar and readouts are drawn in screen coordinates and cut out by their canvases, while each
 * button is drawn around its own origin. The Buy and Spin buttons go through LayeredButton, which
 * saves face, colour and words on equal canvases so that the layers can be laid over each other.
 * Stems ending in Click are the pressed forms of the same layer.
 */
#include "core/chrome/layout.hpp"
#include "tools/art/recipes/chrome/controls.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

namespace layout = chromeLayout;

// The bar's ground begins at this height and the rail is centred on it, so the rail hides the
// ground's upper edge.
constexpr double railY = 109.5;
constexpr double rowHeight = 31;
constexpr Box spinBox{134, 62};
constexpr double spinCorner = 19;

Svg bar() {
    return barGround(Box::between({-330, railY}, {330, 190})) + barRail(railY);
}

// The plate runs from left to 9 past textEnd.x and is 29 high. Its middle lies 1 below textEnd.y,
// and the name is centred on the plate rather than on the digits.
Svg readout(const std::string& name, double left, Point textEnd) {
    // Room for the larger digits of a wide screen, and below them for commas.
    const Box box = Box::between({left, textEnd.y - 13.5}, {textEnd.x + 9, textEnd.y + 15.5});
    const Paint lilac = linear(white, 0xbfa4f2);
    return plate(box, 8) + caption(name, {.size = 12, .align = Align::Left, .tracking = 0.06}, lilac)
                               .at(left + 11, box.centre.y);
}

void makeBetButtons(Output& output) {
    // Saves a control twice on the same canvas, as a button and as a grey picture, so one can
    // replace the other without a shift. The grey one is made from the control before it is
    // raised, and so has no shadow. A button takes a bare stem, an image a full file name.
    const auto save = [&](const std::string& stem, const Box& box, const Ramp& ramp, const Svg& sign) {
        const Svg control = buttonFace(box, ramp) + sign;
        output.button(interfaceFolder + stem + "Button", controlCanvas(box), raised(control));
        output.image(interfaceFolder + stem + "Grey.png", controlCanvas(box), control.greyed());
    };
    const Shape minus = rectangle({16, 4.6}, 1.2);
    // The minus is reused as the crossbar, so both signs keep the same width and weight.
    const Shape plus = minus + rectangle({4.6, 16}, 1.2);
    const Colour navy = ramps::blue.outline();
    // The dot spans y -8.6 to -3.8 and the stem -2.2 to 7.8, which leaves a gap of 1.6 between
    // them.
    save("info", {35, rowHeight}, ramps::violet,
         icon(circle(2.4, {0, -6.2}) + rectangle({{0, 2.8}, 4.4, 10}, 1), ramps::violet.outline()));
    save("betMinus", {66, rowHeight}, ramps::blue, icon(minus, navy));
    save("betPlus", {66, rowHeight}, ramps::blue, icon(plus, navy));
    save("betMax", {112, rowHeight}, ramps::red, label("MAX BET", 17, 0, ramps::red.outline()));
}

/// A button whose colour and lettering are layers of their own, so that the game can pulse and exchange them.
/// The colour is never quite opaque, and the dark face of the button shows through it.
class LayeredButton {
public:
    // Keeps a reference to the output, which must therefore outlive this object. The one box gives
    // every layer the same canvas.
    LayeredButton(Output& output, const Box& box, double cornerRadius)
        : output_(output), box_(box), cornerRadius_(cornerRadius) {}

    // Only this layer is raised. A shadow on the colour or the words as well would darken the
    // picture again when they are laid over it.
    void base(const std::string& stem, const Ramp& ramp) const {
        const Svg face = raised(buttonFace(box_, ramp, cornerRadius_));
        save(stem, face);
        save(stem + "Click", face.tinted(ink.faded(0.28)));
    }
    void colour(const std::string& stem, const Ramp& ramp) const {
        save(stem, buttonFace(box_, ramp, cornerRadius_));
    }
    // Appends Click to the stem itself, so callers pass the same stem as to colour. The ramp moves
    // one step darker: mid takes the place of light, a blend of mid and dark that of mid, and dark
    // stays.
    void pressedColour(const std::string& stem, const Ramp& ramp) const {
        colour(stem + "Click", {ramp.mid, ramp.mid.mixed(ramp.dark, 0.6), ramp.dark});
    }
    void words(const std::string& stem, const Svg& words) const { save(stem, words); }
    // Expects the same unpressed words as the words method; the pressed look and the shift of 0.5
    // are applied here.
    void pressedWords(const std::string& stem, const Svg& words) const {
        save(stem + "Click", words.pressed().at(0, 0.5));
    }

private:
    void save(const std::string& stem, const Svg& layer) const {
        output_.image(interfaceFolder + stem + ".png", controlCanvas(box_), layer);
    }

    Output& output_;
    Box box_;
    double cornerRadius_;
};

void makeBuyButton(Output& output) {
    // Half the height as corner radius, here 15.5, makes the ends of the button round.
    const LayeredButton buy(output, {136, rowHeight}, rowHeight / 2);
    const Svg words = coin(18).at(-50, 0) + label("BUY COINS", 17, 96, ramps::green.outline()).at(10, 0);
    buy.base("buyBottomButton", {0x38b01c, 0x168410, 0x08480c});
    buy.colour("buyBottomColor", ramps::green);
    buy.pressedColour("buyBottomColor", ramps::green);
    buy.words("buyBottomFont", words);
    buy.pressedWords("buyBottomFont", words);
}

/// A large word, over a hint if there is one.
Svg spinWords(const std::string& word, const std::string& hint, const Ramp& ramp) {
    const Colour outline = ramp.outline();
    const Svg large =
        lettering(word, {.size = 37, .maxWidth = 110, .face = Typeface::Heavy, .tracking = 0.03},
                  {.face = linear({{0.45, white}, {1, ramp.light.lighter(0.5)}}),
                   .outline = outline,
                   .outlineWidth = 0.065,
                   .depth = 0.06,
                   .side = outline});
    // With a hint the word moves up 5.5 to make room for it at y 18; without one, as for STOP, it
    // stays in the middle.
    return hint.empty() ? large : large.at(0, -5.5) + label(hint, 9, 100, outline).at(0, 18);
}

// One face serves four sets of colour and words. Idle and automatic play have pressed layers for
// both, whereas free games and stopping have none, so a Click file exists only for the first two.
void makeSpinButton(Output& output) {
    const LayeredButton spin(output, spinBox, spinCorner);
    spin.base("spinButton", {0x1c78f0, 0x0c44c8, 0x081c78});

    const Svg idle = spinWords("SPIN", "HOLD FOR AUTO", ramps::blue);
    spin.colour("spinColorBlue", ramps::blue);
    spin.pressedColour("spinColorBlue", ramps::blue);
    spin.words("spinFont", idle);
    spin.pressedWords("spinFont", idle);

    const Svg automatic = spinWords("AUTO", "TAP TO STOP", ramps::violet);
    spin.colour("spinColorPurple", ramps::violet);
    spin.pressedColour("spinColorPurple", ramps::violet);
    spin.words("spinFontAutoSpin", automatic);
    spin.pressedWords("spinFontAutoSpin", automatic);

    spin.colour("spinColorYellow", ramps::yellow);
    spin.words("spinFontFreeSpin", spinWords("FREE", "GAMES", ramps::orange));
    spin.colour("spinColorRed", ramps::red);
    spin.words("spinFontStop", spinWords("STOP", "", ramps::red));
}

void makeFreeCoinsButton(Output& output) {
    // The face spans y -8.5 to 16.5. The coins are centred near its top edge and drawn first, so
    // that they peep out from behind it. They rise above the box, hence a canvas given by hand
    // instead of controlCanvas.
    const Box box{{0, 4}, 38, 25};
    const Svg coins = tiltedCoin(12, 35).rotated(-25).at(-9, -9) + tiltedCoin(12, 145).rotated(25).at(9, -9) +
                      coin(14).at(0, -10);
    const Colour outline = ramps::green.outline();
    output.button(interfaceFolder + "freeCoinsButton", Canvas::design({42, 40}),
                  raised(coins + buttonFace(box, ramps::green, 8) +
                         label("FREE", 11, 30, outline).at(0, 0.6) +
                         label("COINS", 7.5, 28, outline).at(0, 9)));
}

} // namespace

void makeBottomBar(Output& output) {
    // The bar is drawn larger than this canvas, which cuts out the strip around
    // layout::bottomBackground.
    output.image(interfaceFolder + "interfaceBottomBackground.png",
                 Canvas::design({layout::bottomBackground, screenBox.width, 76}), bar());
    // Overlays hide the chrome's bottom buttons; this hides the board's Spin button with them.
    output.image("assets/graphics/overlayCover.png", Canvas::screen(), bar());
    output.image(interfaceFolder + "winBetBackground.png", Canvas::design({layout::betPlate, 504, 32}),
                 readout("BET", -309.5, layout::totalBet.location) +
                     readout("WIN", -87, layout::lastWin.location));
    makeBetButtons(output);
    makeBuyButton(output);
    makeSpinButton(output);
    makeFreeCoinsButton(output);
}

} // namespace vellmoor::art
