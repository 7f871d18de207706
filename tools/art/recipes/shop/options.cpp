/*
 * Draws the buttons of an options page and its close button. The small icon functions return signs
 * around the origin; option() sets such a sign in a round socket at the left end of one shared
 * face and puts the text beside it. makeOptionsPage() saves the results on a common canvas, apart
 * from the close button, which has its own.
 */
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {
namespace {

constexpr Box face{236, 34};

Svg lines(const char* data, Colour colour = ink) {
    return stroke(path(data), colour, 1.5);
}

// The marks are stroked twice, 4 wide in ink and then 1.5 wide in white, which leaves a dark edge
// of 1.25 on both sides.
Svg speaker(const char* marks) {
    return icon(path("M-9-3.5H-5L0-8V8L-5 3.5H-9Z")) + stroke(path(marks), ink, 4) + lines(marks, white);
}

Svg envelope() {
    return icon(rectangle({18, 13}, 1.5)) + lines("M-8-5.5 0 1.5 8-5.5");
}

Svg speechBalloon() {
    return icon(path("M-6-7H6Q9-7 9-4V2Q9 5 6 5H0L-5 9V5H-6Q-9 5-9 2V-4Q-9-7-6-7Z")) +
           fill(circle(1.3), ink).atEach(pointsAlong({-4.5, -1}, {4.5, -1}, 3));
}

Svg document() {
    return icon(path("M-6.5-8.5H3L6.5-5V8.5H-6.5Z")) + lines("M-3.5-3H3.5M-3.5 1H3.5M-3.5 5H1");
}

Svg option(const Ramp& ramp, const Svg& sign, std::string_view text) {
    // The face starts at -118, so the socket's middle lies at -118 + 17 + 1 = -100.
    const Point socket{face.left() + face.height / 2 + 1, 0};
    return (buttonFace(face, ramp) + bordered(circle(14.5, socket), sphere(ramps::plum), metal(), 2) +
            sign.at(socket) + label(text, 18, 170, ramp.outline()).at(13, 0))
        .shadowed(1);
}

} // namespace

void makeOptionsPage(Output& output) {
    const std::string folder = "assets/graphics/";
    const Canvas canvas = Canvas::design(face.grown(2.5));
    const auto add = [&](const char* name, const Svg& drawing) {
        output.button(folder + name, canvas, drawing);
    };
    add("optionSoundOn", option(ramps::teal, speaker("M3.5-3Q5.5 0 3.5 3M7-6Q11 0 7 6"), "SOUND ON"));
    add("optionSoundOff", option(ramps::grey, speaker("M4-3 10 3M4 3 10-3"), "SOUND OFF"));
    add("optionRate", option(ramps::orange, star(22), "RATE VELLMOOR"));
    add("optionInviteFriend", option(ramps::magenta, envelope(), "INVITE A FRIEND"));
    add("optionCustomerSupport", option(ramps::blue, speechBalloon(), "CONTACT US"));
    add("optionTerms", option(ramps::violet, document(), "TERMS & PRIVACY"));
    // Saved as a single picture, so it goes past add() and brings its own ".png".
    output.image(folder + "optionBuyMoreCredit.png", canvas,
                 option(ramps::green, coin(23), "BUY MORE COINS"));
    output.button(folder + "close", Canvas::design({40, 40}), closeButton(34).shadowed(1));
}

} // namespace vellmoor::art
