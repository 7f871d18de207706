/*
 * Draws a status plaque for each VIP tier and one progress fill that serves them all. makeVipBar
 * walks the tiers, takes each name from GlobalVariable and passes it to tierPlaque, which draws
 * the badge, heading and empty track. Track and fill share the same progress box, so the fill fits
 * whichever plaque lies under it.
 */
#include "core/chrome/layout.hpp"
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/recipes.hpp"

#include <algorithm>
#include <cctype>

namespace vellmoor::art {
namespace {

namespace layout = chromeLayout;

constexpr Box plaque{layout::vipStatus, layout::vipBar.width, layout::vipBar.height};
// layout::vipFill marks the left end of the fill, and half the width is added to find the centre
// that a box needs.
constexpr Box progress{Point(layout::vipFill) + Point{layout::vipFillSize.width / 2, 0},
                       layout::vipFillSize.width, layout::vipFillSize.height};

Svg tierPlaque(int tier, std::string name) {
    // The name is a copy, so the caller's spelling survives for the file name. The parameter is
    // unsigned because toupper is undefined for negative char values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const Ramp ramp = vipRamp(tier);
    const Point badge{plaque.left() + 24, plaque.centre.y};
    const double headingY = plaque.top() + 13;
    const Svg heading = lettering(
        name + " VIP", {.size = 13, .maxWidth = progress.width, .align = Align::Left, .tracking = 0.04},
        {.face = linear(ramp.light.lighter(0.5), ramp.mid.lighter(0.2))});
    // The test for the top tier compares with capitals and so depends on the conversion above. It
    // also rests on the name, not on the tier's number, so a renamed top tier would read NEXT.
    return panel(plaque, {.rimWidth = 2.5, .cornerRadius = 11}).shadowed(1) +
           halo(21, ramp.mid.faded(0.7)).at(badge) +
           vipBadge(tier, 39).fitted({39, 35}).shadowed(1).at(badge) + heading.at(progress.left(), headingY) +
           plate(progress.grown(1.5), 7) +
           caption(name == "DIAMOND" ? "TOP TIER" : "NEXT", {.size = 8, .tracking = 0.08}, 0xdccbff)
               .at(layout::vipNextLevelText.location.x, headingY + 2);
}

} // namespace

void makeVipBar(Output& output) {
    const std::string stem = "assets/menupage/collectBonusButton/vip";
    // Tiers count from 1, and the top one is included.
    for (int tier = 1; tier <= GlobalVariable::topVipTier; ++tier) {
        const std::string name(GlobalVariable::vip(tier).artName);
        output.image(stem + name + ".png", Canvas::design(plaque.grown(3)), tierPlaque(tier, name));
    }
    // The fill has a canvas of its own size, so the game can place it apart from the plaque.
    output.image(stem + "StatusFill.png", Canvas::design(progress),
                 fill(pill(progress), candy({ramps::magenta.light, 0xc81ca4, ramps::magenta.dark})));
}

} // namespace vellmoor::art
