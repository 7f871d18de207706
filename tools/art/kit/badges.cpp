/*
 * Composes the seven VIP badges from shapes around the origin and pairs each with its tier's
 * colours. The badge functions add up their parts with the rear ones first: wings, laurels or
 * ribbon tails, then the plate, then the emblem. Both public functions look a tier up in one
 * table, so the order of that table is the order of the tiers.
 */
#include "tools/art/kit/badges.hpp"

#include "tools/art/kit/decoration.hpp"
#include "tools/art/kit/drawing.hpp"
#include "tools/art/kit/treasure.hpp"
#include "tools/art/kit/widgets.hpp"

#include <array>

namespace vellmoor::art {
namespace {

constexpr Ramp platinum{0xffffff, 0xb4e6e2, 0x3f7f8a};
constexpr Ramp sapphire{0x9cd0ff, 0x2460f0, 0x0c1c8c};
constexpr Ramp ruby{0xff9aa8, 0xe8123e, 0x7a0224};
constexpr Ramp diamond{0xffffff, 0x9fe6ff, 0x3a86d8};

// Takes the right half of a symmetric ornament and adds its mirror image, so callers place their
// shape on the right only.
Svg pair(const Svg& right) {
    return right + right.mirrored();
}

Svg wings(const Ramp& ramp) {
    return pair(drawing("wing", 58, recolour(ramps::gold, ramp)).at(44, -6));
}

Svg laurels(const Ramp& ramp) {
    const Svg leaf = bordered(path("M0 0Q-8-9 0-21Q8-9 0 0Z"), brightMetal(ramp), ramp.outline(), 1.3);
    Svg branch;
    // Six pairs of leaves sit on a circle of radius 44, 20 degrees apart. The two leaves of a pair
    // stay 46 degrees apart and turn with the branch: at 66 degrees they are rotated by 14 and
    // -32.
    for (int degrees = 66; degrees <= 166; degrees += 20) {
        branch += (leaf.rotated(degrees - 52) + leaf.rotated(degrees - 98)).at(polar(44, degrees));
    }
    return pair(branch);
}

Svg shield(const Ramp& field, const Ramp& rim) {
    return embossed(path("M0-38Q16-28 32-30Q36 20 0 42Q-36 20-32-30Q-16-28 0-38Z"), field, 6, rim);
}

Svg bronzeBadge() {
    const Svg tail = bordered(polygon({{0, 20}, {24, 14}, {38, 54}, {23, 49}, {14, 62}}), candy(ramps::red),
                              ramps::red.outline(), 2);
    return pair(tail) + embossed(circle(33), {0xb8642a, 0x8c4416, 0x54220a}, 7, ramps::bronze) +
           star(48, ramps::bronze).at(0, -2);
}

Svg silverBadge() {
    return shield({0x8e9cc0, 0x52608a, 0x262e50}, ramps::silver) + star(48, ramps::silver).at(0, -1);
}

Svg goldBadge() {
    return laurels(ramps::gold) + embossed(circle(33), ramps::orange, 6) + crown(52).at(0, -2);
}

Svg platinumBadge() {
    return wings(platinum) +
           embossed(polygon(pointsOnCircle(39, 6)), {0x4fb4bc, 0x1c6c7c, 0x0a303e}, 6, platinum) +
           crown(50, platinum).at(0, -2);
}

Svg sapphireBadge() {
    return laurels(ramps::silver) + embossed(starShape(4, 48, 36), ramps::navy, 5, ramps::silver) +
           jewel(62, sapphire, 6);
}

Svg rubyBadge() {
    return wings(ramps::gold) + shield(ramps::wine, ramps::gold) + jewel(56, ruby) + crown(42).at(0, -48);
}

Svg diamondBadge() {
    return wings(diamond) + embossed(starShape(12, 45, 37), ramps::violet, 4) + gem(70, diamond).at(0, 5) +
           crown(50).at(0, -47) + sparkle(15, white).at(30, -18);
}

// What differs between tiers: the colours for names and plates, and the function that draws the
// badge on demand.
struct Tier {
    Ramp ramp;
    Svg (*badge)();
};

// The position is the tier less one, so bronze, tier 1, is at index 0. A tier moved here changes
// its number for both functions below.
constexpr std::array<Tier, 7> tiers{{{ramps::bronze, bronzeBadge},
                                     {ramps::silver, silverBadge},
                                     {ramps::gold, goldBadge},
                                     {platinum, platinumBadge},
                                     {sapphire, sapphireBadge},
                                     {ruby, rubyBadge},
                                     {diamond, diamondBadge}}};

} // namespace

Svg vipBadge(int tier, double size) {
    // Tier 7 reads index 6; 0 and 8 are out of range, and `at` throws. The badges differ in
    // extent, as some have wings or a raised crown, and fitting brings them to one size.
    return tiers.at(tier - 1).badge().fitted({size, size});
}

Ramp vipRamp(int tier) {
    return tiers.at(tier - 1).ramp;
}

} // namespace vellmoor::art
