/*
 * Draws the artwork of three VIP selling pages: an offer, a table of the tiers and a small banner.
 * Tier names and figures are read from the game's own VIP table, so a change there shows only
 * after the recipes have run again. ladder() stacks one rungOf() for each tier at the places the
 * shop's layout gives, and makeVipInfoPage() draws its marker from the same rungBox, which keeps
 * marker and rungs the same size. Pictures for members and newcomers share their positions, so one
 * can stand in for the other.
 */
#include "lobby/shop/vip_pages.hpp"

#include "core/utility_basic.hpp"
#include "tools/art/recipes/recipes.hpp"
#include "tools/art/recipes/shop/shop_parts.hpp"

namespace vellmoor::art {
namespace {

using GlobalVariable::topVipTier;

constexpr Ramp onyx{0x5a4630, 0x221a1c, 0x08060a};
constexpr Colour champagne{0xffe9b8};
constexpr Box rungBox{376, 30};

/// A velvet curtain, tied back at the left edge of the screen.
Svg curtain() {
    // The cloth starts at -324 and narrows to -300 at height 40, where it is tied.
    const Shape cloth = path("M-324-184H-226Q-236-50-300 40Q-272 100-278 184H-324Z");
    Svg folds = fill(cloth, ramps::wine.mid);
    for (int i = 0; i < 5; ++i) {
        // The folds crowd together at the tie: from the first to the fifth, x runs from -236 to
        // -316 at the top but only from -303 to -319 at height 40.
        const Shape fold = path(fmt::format("M{} -184Q{} -50 {} 40Q{} 100 {} 184", -236 - 20 * i,
                                            -246 - 17 * i, -303 - 4 * i, -279 - 10 * i, -285 - 9 * i));
        folds += stroke(fold, ramps::red.mid.darker(0.15), 8);
    }
    // The blur softens the folds and must come before the clip, which gives the cloth its sharp
    // outline back. The metal edge is added after both, so it is neither blurred nor cut.
    return (folds.blurred(2.5).clipped(cloth) + stroke(cloth, metal(), 2) +
            moulding(path("M-324 46Q-308 48-298 38"), 6))
        .shadowed(4);
}

Svg littleWheel() {
    Svg wheel;
    for (int i = 0; i < 8; ++i) {
        // Each sector is 45 degrees wide and centred on a multiple of 45, the first from -22.5 to
        // 22.5. That puts the middle of a sector, not a border, under the pointer at the top. The
        // loop needs eight ramps in the carnival list.
        wheel += fill(sector(0, 24, 45 * i - 22.5, 45 * i + 22.5), candy(ramps::carnival.at(i)));
    }
    return wheel + moulding(circle(24), 4.5) + bulb(1.1).atEach(pointsOnCircle(24, 12)) + coin(14) +
           embossed(polygon({{-4, -28}, {4, -28}, {0, -19}}), ramps::red, 1);
}

// The emblem may have any size, since it is fitted into a box of 76 by 54. That box reaches from
// -63 to -9 while the panel begins at -38, so the emblem stands out 25 above the card.
Svg gainCard(const Svg& emblem, std::string_view text) {
    return panel({{0, 6}, 156, 88}, {.ramp = ramps::plum, .rimWidth = 3}).shadowed(3) +
           halo(44, lamplight.faded(0.55)).at(0, -36) + emblem.fitted({{0, -36}, 76, 54}).shadowed(2) +
           caption(text, {.size = 11, .maxWidth = 138, .tracking = 0.04}, champagne).at(0, 35);
}

// The gap between the two titles is meant for "VIP": with a limit of 130 they end at -63 and begin
// again at 53. Both headers of the offer page are built here, so they fall on the same spot.
Svg vipHeader(std::string_view lead, std::string_view tail) {
    const Svg letters = lettering("VIP", {.size = 58, .face = Typeface::Heavy}, enamelled(ramps::red));
    return (title(lead, 36, 130).at(-128, -130) + title(tail, 36, 130).at(118, -130) + letters.at(0, -128) +
            crown(38).at(0, -164))
        .shadowed(2);
}

/// The table's columns, from the middle of a rung.
constexpr std::array columns{-44.0, 26.0, 88.0, 150.0};

// Reads from left to right: the badge at -169, the name from -150 to at most -82, then the figures
// centred on the columns. The rung itself spans -188 to 188.
Svg rungOf(int tier) {
    const VipTier& vip = GlobalVariable::vip(tier);
    const Ramp hue = vipRamp(tier);
    // A multiplier of exactly 1 brings no gain, so the cell shows a dash instead of a gain of
    // nothing.
    const auto gain = [](double multiplier) { return multiplier > 1 ? gainText(multiplier) : "–"; };
    // The cells stand in the order of the headings in ladder(). The array's size follows the
    // columns, so a column added without a cell would show an empty text.
    const std::array<std::string, columns.size()> cells{
        UtilityBasic::comma(static_cast<double>(vip.vp)), gain(vip.coinsMultiplier),
        gain(vip.menuBonusMultiplier), fmt::format("×{}", vip.vpMultiplier)};
    const Paint wash = linear(hue.dark, hue.dark.mixed(ink, 0.8)).along({0, 0}, {0.7, 0});
    Svg rung = bordered(rectangle(rungBox, 8), wash, hue.mid.faded(0.55), 0.7) +
               vipBadge(tier, 30).at(-169, 0) +
               lettering(vip.name, {.size = 13, .maxWidth = 68, .align = Align::Left}, {.face = hue.light})
                   .at(-150, 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        rung += caption(cells.at(i), {.size = 14, .face = Typeface::Condensed}, i == 0 ? champagne : white)
                    .at(columns.at(i), 0);
    }
    return rung;
}

/// Two lines under the progress bar, counted from the badge.
Svg cheer(std::string_view first, std::string_view second) {
    return caption(first, {.size = 13}, ramps::teal.light).at(0, 121) +
           caption(second, {.size = 11}).at(0, 136);
}

Svg ladder() {
    using shopLayout::vipInfo::rung;
    // Needs one heading for each column: the loop below runs over the columns, and at() throws if
    // a heading is missing.
    constexpr std::array headings{"VIP POINTS", "SHOP COINS", "MEGA WHEEL", "POINTS RATE"};
    const Point top = rung(topVipTier);
    const Point bottom = rung(1);
    // Relies on the highest tier being at the top. Half a rung is 188 by 15, so the panel leaves
    // 10 at the sides and below, and 29 above for the headings.
    Svg table =
        panel(Box::between(top - Point{198, 44}, bottom + Point{198, 25}), {.ramp = ramps::navy}).shadowed(3);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        table += caption(headings.at(i), {.size = 9, .maxWidth = 58}, ramps::gold.mid)
                     .at(top)
                     .at(columns.at(i), -27);
    }
    for (int tier = 1; tier <= topVipTier; ++tier) {
        table += rungOf(tier).at(rung(tier));
    }
    return table;
}

} // namespace

void makeVipOfferPage(Output& output) {
    namespace layout = shopLayout::vipOffer;
    const PageArt page(output, sellingPages::vip);
    const Point amount = layout::coins.location;
    // The later parts cover the earlier ones, so the curtains hang over the backdrop and its
    // sparkles, and the coins lie before the curtains.
    page.layer("background",
               backdrop(onyx, Pattern::Quilt, {0, -130}) + bokeh(screenBox, 40, 12, 6, 0xffc933) +
                   sparkles(screenBox, 22, 7, 4) + curtain() + curtain().mirrored() +
                   coinHeap(110, 46, 20, 2).at(amount).at(-158, 4) +
                   coinHeap(110, 46, 20, 9).at(amount).at(142, 4) +
                   plate({amount - Point{8, 0}, 244, 48}, 24) + coin(36).at(amount).at(-113, 0));
    page.layer("text", gainCard(hoard(2), "COINS IN THE SHOP").at(layout::gains[0]) +
                           gainCard(littleWheel(), "MEGA WHEEL PRIZES").at(layout::gains[1]) +
                           gainCard(drawing("trophy", 54), "MEGA WHEEL JACKPOT").at(layout::gains[2]));
    page.layer("limitedTime", (seal(38) + label("VIP", 19).at(0, -8) + label("OFFER", 13, 46).at(0, 8))
                                  .rotated(-14)
                                  .at(-176, 136)
                                  .shadowed(2));
    page.layer("joinHeader", vipHeader("Join the", "Club!"));
    page.layer("upgradeHeader", vipHeader("Raise your", "Status!"));
    const Box buy{204, 44};
    page.button("joinNowButton", buy, button(buy, ramps::green, "JOIN NOW"));
    page.button("upgradeNowButton", buy, button(buy, ramps::green, "UPGRADE NOW"));
    const Box info{96, 28};
    // image() adds neither room nor shadow, so both are supplied here, unlike for the two buttons
    // above.
    page.image("moreInfo", Canvas::design(info.grown(3)),
               button(info, ramps::violet, "MORE INFO").shadowed(1));
    page.cancel();
}

void makeVipInfoPage(Output& output) {
    namespace layout = shopLayout::vipInfo;
    const PageArt page(output, sellingPages::vipInfo);
    const Point badge = layout::badge;
    const Box bar{layout::bar.center(), layout::bar.width, layout::bar.height};
    // The card spans 102 to each side of the badge, so it follows the badge sideways, but its top
    // and bottom are fixed on the screen.
    const Box card = Box::between({badge.x - 102, -106}, {badge.x + 102, 167});
    page.layer("background",
               backdrop({0x3a58c8, 0x1a1c68, 0x070620}, Pattern::Stars, {0, -150}) +
                   sparkles({{0, -146}, 560, 50}, 14, 8, 7) +
                   title("VIP Rewards", 44).at(0, -143).shadowed(2) + crown(44).rotated(-12).at(-146, -146) +
                   gem(36, ramps::teal).rotated(12).at(144, -144) + ladder() + panel(card).shadowed(3) +
                   rays(92, 16, lamplight.faded(0.4)).at(badge).at(0, -4) +
                   caption("YOUR STATUS", {.size = 10, .tracking = 0.1}, champagne).at(badge.x, -92) +
                   plate(bar.grown(2.5), 6));
    for (int tier = 1; tier <= topVipTier; ++tier) {
        const Svg name = headline(GlobalVariable::vip(tier).name, 24, 160, vipRamp(tier));
        // Only the top tier has praise in its own picture; for the others there is still a tier to
        // climb to, which is what "diamondText" says. Both texts come from cheer() and sit at the
        // same distance from the badge, so they would overlap if the two were shown together.
        const Svg praise =
            tier == topVipTier ? cheer("You are at the top", "with the richest rewards!") : Svg{};
        page.image(vipBadgeName(tier), Canvas::design({180, 296}),
                   (vipBadge(tier, 100).at(0, 2) + name.at(0, 67)).shadowed(2) + praise);
    }
    const Svg pointer = embossed(polygon({{-5, -7}, {5, 0}, {-5, 7}}), ramps::red, 1.2);
    // Drawn around the middle of a rung, so it has to be placed where that rung stands. The margin
    // of 14 holds the pointer, which reaches 8 past the left edge, and the glow.
    page.image("cover", Canvas::design(rungBox.grown(14)),
               neon(rectangle(rungBox, 8), ramps::yellow.mid, 2) + pointer.at(rungBox.left() - 3, 0));
    const std::string goal = fmt::format("Climb to {}", GlobalVariable::vip(topVipTier).name);
    page.layer("diamondText", cheer(goal, "for the richest rewards!").at(badge));
    const Box fillBox{bar.width, bar.height};
    // The fill has the bar's exact size, while the plate in the background is 2.5 larger. The
    // strip of gloss reaches 7.5 above the middle, so it stays inside only while the bar is at
    // least 15 high.
    page.image("barFill", Canvas::design(fillBox),
               fill(rectangle(fillBox, 4), candy({0xd070ff, 0x8e35e0, 0x47108f})) +
                   fill(rectangle({{0, -4.5}, bar.width - 4, 6}, 3), gloss(0.4)));
    const Box buy{164, 38};
    page.button("upgradeButton", buy, button(buy, ramps::green, "UPGRADE"));
    page.cancel();
}

void makeVipBanner(Output& output) {
    namespace layout = shopLayout::banner;
    const PageArt page(output, sellingPages::vipSmall);
    // The four pictures of the banner share this canvas and therefore line up when laid on one
    // point. It has to be wide enough for the wings, whose middles lie 14 beyond the plate's ends.
    const Canvas canvas = Canvas::design({470, 100}, layout::vipPixelsPerUnit);
    const auto pitch = [](std::string_view heading) {
        return title(heading, 22, 164).at(-36, -8) +
               caption("More coins, bigger bonuses", {.size = 10.5}, champagne).at(-36, 13);
    };
    const Svg wing = drawing("wing", 42).rotated(24).at(layout::size.width / 2 + 14, 0);
    // The wings have a picture of their own, so they can lie behind the plate and show only where
    // they stick out.
    page.image("background1", canvas, (wing + wing.mirrored()).glowing(ramps::gold.mid, 4));
    page.image("background", canvas,
               bannerPlate(onyx, Pattern::Quilt) + halo(30, lamplight.faded(0.6)).at(-152, 0) +
                   crown(48).rotated(-8).at(-152, -1).shadowed(1.5));
    page.image("joinText", canvas, pitch("Join the VIP Club!"));
    page.image("upgradeText", canvas, pitch("Raise your Status!"));
    const Box buy{104, 29};
    page.button("joinButton", buy, button(buy, ramps::green, "JOIN"), layout::vipButtonPixelsPerUnit);
    page.button("upgradeButton", buy, button(buy, ramps::green, "UPGRADE"), layout::vipButtonPixelsPerUnit);
}

} // namespace vellmoor::art
