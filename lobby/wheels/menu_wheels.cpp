/*
 * Describes the two menu wheels and draws their prizes. Both wheels are assembled from one table
 * of values and one list of shared layers, to which each adds its own, and each description names
 * the multipliers that apply to it. drawMenuWheelPrize therefore works on either: it picks a
 * segment, reads its value from the description and works out the level and VIP bonuses on it.
 */
#include "lobby/wheels/menu_wheels.hpp"

#include "core/economy/utility_bonus.hpp"

namespace vellmoor {
namespace {

constexpr WheelSegmentValues megaValues{{10000, 800, 300, 1500, 700, 2000, 600, 1000, 400,  500,
                                         10000, 600, 800, 1500, 300, 3000, 500, 700,  1000, 400}};

// Works on a copy, so the table passed in keeps its values: 10000 becomes 100000 only in the
// result.
constexpr WheelSegmentValues tenfold(WheelSegmentValues wheel) {
    for (Coins& value : wheel.values) {
        value *= 10;
    }
    return wheel;
}

/// Both wheels are alike up to their frame's lights. `ownLayers` go on top, named within `folder`.
WheelDescription menuWheel(const std::string& folder, const WheelSegmentValues& values,
                           const std::vector<WheelLayer>& ownLayers) {
    std::vector<WheelLayer> layers{
        {.file = "wheelCover.png", .turning = 0},
        {.file = "winCover.png", .waiting = 0, .won = 1},
        {.file = "winCoverFrame.png", .waiting = 0, .won = 1},
        {.file = "winCoverLight.png", .waiting = 0, .won = 1},
        {.file = "wheelFrame.png"},
        {.file = "wheelFrameGlow.png", .waiting = 0.7, .won = 1, .pulse = WheelPulse::Turning},
    };
    layers.insert(layers.end(), ownLayers.begin(), ownLayers.end());
    // Runs once the lists are joined, so shared and own layers alike get the folder. A name that
    // already carried it would get it twice.
    for (WheelLayer& layer : layers) {
        layer.file.insert(0, folder);
    }
    return {.logName = "sceneMiniWheelMenuMega",
            .values = values,
            .backgroundImage = folder + "effect/background1.jpg",
            .wheelImage = folder + "wheel.png",
            .layers = std::move(layers)};
}

} // namespace

MenuWheelPrize drawMenuWheelPrize(const MenuWheelDescription& description, const UtilityBonus& bonus,
                                  Random& random, const Console& console) {
    // Gives only what a multiplier adds, so a multiplier of 1 gives 0. Both bonuses are taken from
    // the bare segment value and do not compound: 2000 with a level multiplier of 1.5 and a VIP
    // multiplier of 1.2 yields 1000 and 400.
    const auto bonusOn = [](Coins value, double multiplier) {
        return roundHalfUp(static_cast<double>(value) * (multiplier - 1));
    };
    // The same landing segments are used for either wheel, so the wheels differ in what a segment
    // is worth and not in how it is picked.
    const int segment = pickWheelSegment(wheelLandingSegments, random);
    const Coins value = description.wheel.values.of(segment);
    // The description holds pointers to member functions, so the multipliers are asked of the
    // bonus state at the moment of the draw and not when the wheel was described.
    const MenuWheelPrize prize{.segment = segment,
                               .segmentValue = value,
                               .levelBonus = bonusOn(value, (bonus.*description.levelMultiplier)()),
                               .vipBonus = bonusOn(value, (bonus.*description.vipMultiplier)())};
    console.print("wheel spin result {} levelBonus {} vipBonus {} final win {}", prize.segmentValue,
                  prize.levelBonus, prize.vipBonus, prize.total());
    return prize;
}

std::string MenuWheelDescription::badgeImage(int tier) const {
    return fmt::format("{}effect/multiplier{}.png", folder, GlobalVariable::vip(tier).artName);
}

const MenuWheelDescription& menuMegaWheel() {
    constexpr const char* folder = "assets/wheelMenuMega/";
    // Built at the first call and kept for the rest of the run, so callers may hold on to the
    // reference.
    static const MenuWheelDescription description{
        .folder = folder,
        .wheel = menuWheel(
            folder, megaValues,
            {
                {.file = "wheelFrameCover.png", .waiting = 0},
                {.file = "wheelMarkBase.png"},
                {.file = "wheelMarkGlow.png", .waiting = 0.7, .won = 1, .pulse = WheelPulse::Turning},
                {.file = "spinBase.png"},
                {.file = "spinGlow.png", .turning = 0.4, .pulse = WheelPulse::Waiting},
                {.file = "spin.png"},
                {.file = "spinCover.png", .waiting = 0, .won = 1},
            }),
        .levelMultiplier = &UtilityBonus::getLevelBonusMultiplier,
        .vipMultiplier = &UtilityBonus::getVipBonusMultiplier,
    };
    return description;
}

const MenuWheelDescription& menuPayWheel() {
    constexpr const char* folder = "assets/wheelMenuPay/";
    // The values are ten times those of the mega wheel, so a segment of 400 there is 4000 here,
    // and the multipliers are the ones for purchases. The order of the layers counts: here the
    // spin picture lies above its cover, on the mega wheel beneath it.
    static const MenuWheelDescription description{
        .folder = folder,
        .wheel = menuWheel(folder, tenfold(megaValues),
                           {
                               {.file = "wheelFrameCover.png", .waiting = 0.7},
                               {.file = "wheelMarkBase.png"},
                               {.file = "wheelMarkGlow.png", .waiting = 0.7, .pulse = WheelPulse::Turning},
                               {.file = "wheelMark.png"},
                               {.file = "spinBase.png"},
                               {.file = "spinGlow.png", .turning = 0.5, .pulse = WheelPulse::Waiting},
                               {.file = "spinCover.png"},
                               {.file = "spin.png", .turning = 0},
                           }),
        .levelMultiplier = &UtilityBonus::getLevelBuyMultiplier,
        .vipMultiplier = &UtilityBonus::getVpBuyMultiplier,
    };
    return description;
}

} // namespace vellmoor
