/*
 * Builds one sheet of square portraits from a table of sitters. For each sitter, portrait paints a
 * lit wall, stacks recoloured source drawings on it and frames the result; avatarSheet collects
 * the portraits in table order, so a sitter's place in the table fixes its frame in the sheet.
 */
#include "tools/art/recipes/chrome/avatars.hpp"

#include "tools/art/kit/decoration.hpp"
#include "tools/art/kit/drawing.hpp"

namespace vellmoor::art {
namespace {

constexpr int side = 100;

// The sources in svg/avatar/ are drawn with tan skin, brown hair and blue clothes.
constexpr Colour fair{0xffd9bd};
// This colour and brown serve both as choices for a sitter and as the colours looked for in the
// sources. Changing either without redrawing the sources would leave their skin or hair
// unreplaced.
constexpr Colour tan{0xf0b890};
constexpr Colour olive{0xd29a66};
constexpr Colour umber{0x9c6238};
constexpr Colour brown{0x5a3418};
constexpr Colour raven{0x2e2238};
constexpr Colour blond{0xffd35a};
constexpr Colour ginger{0xe2571c};
constexpr Colour snow{0xe9e9f2};

// One portrait's recipe. Sitters that name no skin or hair, such as the fox, keep the sources' own
// tan and brown, since those are then replaced by themselves.
struct Sitter {
    Ramp wall;
    Ramp clothes;
    /// Sources, from back to front.
    std::vector<std::string> layers;
    Colour skin = tan;
    Colour hair = brown;
};

// The table holds 25 sitters, which fill five rows of five; adding or removing one leaves a row
// incomplete. Long hair, curls, pigtails, bobs and buns stand before the face so that they hang
// behind it, while fringes, hats and glasses follow it.
std::vector<Sitter> sitters() {
    using namespace ramps;
    return {
        {blue, red, {"face", "quiff"}, tan, brown},
        {magenta, teal, {"long_hair", "face", "lips", "parting"}, fair, blond},
        {green, violet, {"fox"}},
        {yellow, emerald, {"curls", "face", "lips", "crop", "earrings"}, umber, raven},
        {teal, plum, {"face", "crop", "moustache", "top_hat", "bow_tie"}, fair, snow},
        {red, yellow, {"panda"}},
        {violet, yellow, {"bob", "face", "lips", "fringe"}, fair, raven},
        {teal, red, {"face", "crop", "moustache", "stetson"}, olive, brown},
        {orange, blue, {"robot"}},
        {green, pink, {"pigtails", "face", "fringe"}, fair, ginger},
        {orange, navy, {"face", "beard", "shades"}, umber, raven},
        {pink, teal, {"cat"}},
        {blue, violet, {"bun", "face", "lips", "parting", "glasses"}, tan, snow},
        {yellow, red, {"face", "crop", "cap"}, olive, raven},
        {violet, orange, {"frog", "bow_tie"}},
        {emerald, magenta, {"long_hair", "face", "lips", "parting", "flower"}, olive, raven},
        {blue, navy, {"face", "beard", "captain"}, tan, snow},
        {teal, wine, {"lion"}},
        {red, grey, {"face", "spikes", "shades"}, fair, blond},
        {violet, emerald, {"long_hair", "face", "lips", "fringe", "tiara"}, tan, ginger},
        {green, orange, {"face", "crop", "headphones"}, umber, raven},
        {blue, blue, {"owl"}},
        {yellow, forest, {"face", "beard", "quiff", "glasses"}, fair, ginger},
        {orange, plum, {"bob", "face", "lips", "parting", "shades", "earrings"}, tan, 0xb45cf0},
        {pink, silver, {"curls", "face", "crop", "glasses", "bow_tie"}, olive, brown},
    };
}

Svg portrait(const Sitter& sitter) {
    Svg picture = fill(rectangle({side, side}),
                       radial({{0, sitter.wall.light}, {1, sitter.wall.mid}}, {0.5, 0.4}, 0.7)) +
                  rays(side, 12, white.faded(0.3));
    for (const std::string& layer : sitter.layers) {
        // Each pair maps a colour in the source to the sitter's own. For the second sitter tan
        // becomes fair, brown becomes blond and the blue of the clothes becomes teal.
        picture += drawing("avatar/" + layer, side,
                           {{tan, sitter.skin}, {brown, sitter.hair}, {ramps::blue.mid, sitter.clothes.mid}});
    }
    const Shape edge = rectangle({side, side});
    return picture + stroke(edge, ink, 9) + stroke(edge, metal(), 6);
}

} // namespace

Picture avatarSheet() {
    std::vector<Svg> portraits;
    for (const Sitter& sitter : sitters()) {
        portraits.push_back(portrait(sitter));
    }
    return sheet(Canvas::pixels(side, side), 5, portraits);
}

} // namespace vellmoor::art
