/*
 * Builds the three bars of the chrome and keeps their pictures and labels up to date. Each
 * constructor adds a group to the parent and fills it in drawing order, so a later picture covers
 * an earlier one, and keeps pointers to the parts that change. The refresh and set methods then
 * only alter text, position, scale or opacity; nothing is created or removed after construction.
 * Parts that come and go are stacked in place and switched by opacity.
 */
#include "core/chrome/bars.hpp"

#include "core/chrome/layout.hpp"
#include "core/economy/utility_bonus.hpp"
#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

namespace layout = chromeLayout;
using UtilityBasic::printPercent;

constexpr double buttonLightMinAlpha = 0.5;
// Length of a whole pulse, down and up again; each half takes 1000 ms.
constexpr Millis buttonLightEffectTime{2000};

// Gives withClick the path without an extension, unlike interfaceArt(), which ends in .png.
ButtonFiles buttonArt(const std::string& name) {
    return withClick("assets/interface/" + name);
}

std::string vipArt(const std::string& name) {
    return "assets/menupage/collectBonusButton/" + name + ".png";
}

double opacity(bool isShown) {
    return isShown ? 1 : 0;
}

} // namespace

std::string interfaceArt(const std::string& name) {
    return "assets/interface/" + name + ".png";
}

// Queues both halves at once. The first runs from 0 to 1000 ms down to 0.5, and the second waits
// those 1000 ms before rising to 0.9, so they never work on the opacity together. Only the second
// carries onEnd, which therefore runs once, after the light is back at rest. Both carry the tag,
// so it covers the whole pulse.
void pulseButtonLight(Scope& scope, DisplayObject& light, const std::string& tag, Callback onEnd) {
    const Millis half = buttonLightEffectTime / 2;
    scope.transition(light, {.time = half, .alpha = buttonLightMinAlpha, .tag = tag});
    scope.transition(light, {.delay = half,
                             .time = half,
                             .alpha = buttonLightMaxAlpha,
                             .tag = tag,
                             .onComplete = std::move(onEnd)});
}

// Keeps a reference to the kit's design for refresh(), so that design must outlive the bar.
TopBar::TopBar(Group& parent, const UtilityImage& kit) : group(parent.add<Group>()), design_(kit.design) {
    kit.createImage(group,
                    {.file = interfaceArt("interfaceTopBackground"), .location = layout::topBackground});
    kit.createImage(group, {.file = interfaceArt("creditBackground"), .location = layout::creditBackground});
    totalAmountStatus = &kit.createLabel(group, layout::totalAmount);
    // Lies exactly over the balance label, as a second text that can be changed without touching
    // the first.
    totalAmountEffect = &kit.createLabel(group, layout::totalAmount);

    // The fill begins at the empty end of its track and is later moved, not stretched. The number
    // plate and the front picture are added after it and so are drawn over it.
    levelBarFill_ = &kit.createImage(group, {.file = interfaceArt("levelBarFill"),
                                             .location = {layout::xMinLocation, layout::levelPlate.y},
                                             .align = Align::Left});
    kit.createImage(group,
                    {.file = interfaceArt("levelBarNumberBackground"), .location = layout::levelPlate});
    levelText_ = &kit.createLabel(group, layout::levelText);
    // Made before the ratio itself so that the shadow lies beneath it.
    levelRatioShadow_ = &kit.createLabel(group, layout::levelRatioShadow);
    levelRatio_ = &kit.createLabel(group, layout::levelRatio);
    kit.createImage(group, {.file = interfaceArt("topButtonBackground"), .location = layout::topFront});

    // ChromeControls looks the buttons up by these ids, so a changed id has to change there too.
    buttons = kit.newGeneralButtonArray(
        group, {.buttons = {
                    {"BuyTopLarge", buttonArt("buyTopLargeButton"), layout::buyTopLarge},
                    {"Option", buttonArt("setting"), layout::option},
                    {"Piggy", unchanging(interfaceArt("piggy")), layout::piggy},
                    {"Vip", buttonArt("vip"), layout::vip},
                }});

    // Added after the buttons to lie on top of them, and invisible until refresh() finds a sale.
    sale_ = &kit.createImage(group, {.file = interfaceArt("sale"), .location = layout::sale, .alpha = 0});
    saleText_ = &kit.createLabel(group, layout::saleText);
    saleText_->rotation = 10;
    maxout_ = &kit.createImage(group,
                               {.file = interfaceArt("piggyMaxout"), .location = layout::maxout, .alpha = 0});
}

void TopBar::refresh(const UtilityBonus& bonus, double score, int level) {
    const double fill = UtilityBonus::setFillRatio(score, level);
    // A fill of 0.25 puts the bar a quarter of the way between its two end positions. std::lerp
    // does not clamp, so the ratio must lie between 0 and 1 or the bar leaves its track. The y of
    // 0 is a filler, as only x is read from the converted point.
    levelBarFill_->x = design_.toContent({std::lerp(layout::xMinLocation, layout::xMaxLocation, fill), 0}).x;
    levelText_->string = std::to_string(level);
    levelRatio_->string = levelRatioShadow_->string = printPercent(fill);

    // A multiplier of exactly 1 means no sale: the picture is hidden and the text emptied. At 1.5
    // both appear, with 1.5 shown as a percentage.
    const double multiplier = bonus.getLevelBuyMultiplier();
    sale_->alpha = opacity(multiplier > 1);
    saleText_->string = multiplier > 1 ? printPercent(multiplier) : "";
    maxout_->alpha = opacity(bonus.isPiggyMaxout());
}

StageBar::StageBar(Group& parent, const UtilityImage& kit) : group(parent.add<Group>()) {
    kit.createImage(group, {.file = interfaceArt("winBetBackground"), .location = layout::betPlate});
    totalBetStatus = &kit.createLabel(group, layout::totalBet);
    lastWinStatus = &kit.createLabel(group, layout::lastWin);
    lastWinEffect = &kit.createLabel(group, layout::lastWin);

    buttons =
        kit.newGeneralButtonArray(group, {.buttons = {
                                              {"PayTable", buttonArt("infoButton"), layout::info},
                                              {"MinusBet", buttonArt("betMinusButton"), layout::minusBet},
                                              {"PlusBet", buttonArt("betPlusButton"), layout::plusBet},
                                              {"MaxBet", buttonArt("betMaxButton"), layout::maxBet},
                                              {"BuyBottom", buttonArt("buyBottomButton"), layout::buyBottom},
                                              {"FreeCoins", buttonArt("freeCoinsButton"), layout::freeCoins},
                                              {"Menu", buttonArt("menuButton"), layout::menu},
                                          }});

    // Files and places are paired by position, so both lists must keep the same order. The covers
    // lie over the four buttons and start invisible.
    greyCovers_ =
        kit.createImageRoll(group,
                            {interfaceArt("infoGrey"), interfaceArt("betMinusGrey"),
                             interfaceArt("betPlusGrey"), interfaceArt("betMaxGrey")},
                            {layout::info, layout::minusBet, layout::plusBet, layout::maxBet}, {.alpha = 0});
    // Four pictures stacked over the BuyBottom button: a coloured layer and a lettering layer,
    // each in a resting and a pressed form.
    buyBottomLayers_ =
        kit.createImageMultiByName(group, {"Color", "ColorClick", "Font", "FontClick"},
                                   {interfaceArt("buyBottomColor"), interfaceArt("buyBottomColorClick"),
                                    interfaceArt("buyBottomFont"), interfaceArt("buyBottomFontClick")},
                                   {.location = layout::buyBottom});
    // Sets the starting look; without it the resting and pressed pictures would show on top of
    // each other.
    setBuyBottomPressed(false);
}

// Changes the covers only; the state of the buttons beneath is left as it is.
void StageBar::setGreyed(bool isGreyed) {
    for (Image* cover : greyCovers_) {
        cover->alpha = opacity(isGreyed);
    }
}

// Shows one pair and hides the other. The coloured layers stop at 0.9, the level where a pulse
// ends, so releasing the button and finishing a pulse leave the same look.
void StageBar::setBuyBottomPressed(bool isPressed) {
    buyBottomLayers_.at("Color")->alpha = buttonLightMaxAlpha * opacity(!isPressed);
    buyBottomLayers_.at("ColorClick")->alpha = buttonLightMaxAlpha * opacity(isPressed);
    buyBottomLayers_.at("Font")->alpha = opacity(!isPressed);
    buyBottomLayers_.at("FontClick")->alpha = opacity(isPressed);
}

void StageBar::pulseBuyBottom(Scope& scope) {
    Image& layer = *buyBottomLayers_.at("Color");
    pulseButtonLight(scope, layer);
    // This transition has no target value and serves as a timer. It waits 3 x 2000 = 6000 ms from
    // the start of the pulse, so the light rests about four seconds between pulses, and then
    // starts the next round. The callback holds this bar and the scope by reference, so the bar
    // must live as long as the scope.
    scope.transition(
        layer, {.delay = 3 * buttonLightEffectTime, .onComplete = [this, &scope] { pulseBuyBottom(scope); }});
}

// Remembers the full horizontal scale at the start, because refresh() overwrites the scale of the
// fill. The badges share one place and are stored in tier order, which refresh() relies on.
VipBar::VipBar(Group& parent, const UtilityImage& kit)
    : group(parent.add<Group>()), fullScale_(kit.design.artScale().x) {
    for (const VipTier& tier : GlobalVariable::vipTiers) {
        badges_.push_back(&kit.createImage(
            group,
            {.file = vipArt(fmt::format("vip{}", tier.artName)), .location = layout::vipStatus, .alpha = 0}));
    }
    // Aligned left so that scaling makes it grow to the right from a fixed edge.
    fill_ = &kit.createImage(
        group, {.file = vipArt("vipStatusFill"), .location = layout::vipFill, .align = Align::Left});
    statusText_ = &kit.createLabel(group, layout::vipStatusText);
    nextLevelText_ = &kit.createLabel(group, layout::vipNextLevelText);
    pointsToNextFirstText_ = &kit.createLabel(group, layout::vipPointsToNextFirstText);
    pointsToNextSecondText_ = &kit.createLabel(group, layout::vipPointsToNextSecondText);
    setPointsToNextShown(false);
}

void VipBar::refresh(const UtilityBonus& bonus) {
    const int tier = bonus.getVipLevelIndex();
    const double ratio = bonus.calculateVipRatio(tier);
    // Multiplies the stored full scale rather than the current one, so repeated calls do not
    // shrink the bar further: a ratio of 0.5 always gives half the full width.
    fill_->xScale = ratio * fullScale_;
    statusText_->string = printPercent(ratio);
    nextLevelText_->string = UtilityBonus::getNextVipString(tier);
    // Reads the label set just above, so the order of these two lines matters.
    pointsToNextFirstText_->string = "VIP PTS to " + nextLevelText_->string;
    pointsToNextSecondText_->string = UtilityBasic::PrintNumber3(bonus.calculateVipPtToNext(tier));
    // Badges count from 1 because the counter rises before it is compared. Tier 3 shows the third
    // badge, and tier 0 matches none and hides them all.
    int badgeTier = 0;
    for (Image* badge : badges_) {
        badge->alpha = opacity(++badgeTier == tier);
    }
}

void VipBar::setPointsToNextShown(bool isShown) {
    pointsToNextFirstText_->alpha = pointsToNextSecondText_->alpha = opacity(isShown);
}

} // namespace vellmoor
