/*
 * Works out the day's prize and builds its picture with the terms of the sum hidden, then unveils
 * them one by one on a fixed timetable. The constructor fixes day_ and amount_, and the reveal,
 * the credit and the log all use these. The Collect button appears last; its handler moves the
 * streak on, credits the coins and opens the coin shower.
 */
#include "board/bonus/scene_bonus_daily.hpp"

#include "board/bonus/layout.hpp"
#include "board/bonus/reveal.hpp"
#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

constexpr const char* folder = "assets/bonus/dailyBonus/";
constexpr Millis amountTime{3200};
constexpr Millis collectTime{5200};
constexpr std::int64_t countTicks = 50;

} // namespace

SceneBonusDaily::SceneBonusDaily(Game& owner)
    : GameOverlay(owner, ChromeTreatment::HideBars), day_(game.bonus.calculateDailyBonusIndex()) {
    const double multiplier = game.bonus.getVipBonusMultiplier();
    // Rounds once, after all the factors: a base of 1000 on day 3 with a multiplier of 1.1 would
    // give 3300.
    amount_ = roundHalfUp(static_cast<double>(UtilityBonus::calculateDailyBonusBase() * day_) * multiplier);
    createArt();
    createSum(multiplier);
    after(amountTime, [this] {
        // The division drops a remainder, which the last tick makes good: 3333 counts by 66 to
        // 3234 in 49 ticks, then shows 3333. The 50 ticks take one second, so the count is done
        // before collectTime.
        amountText_->countUpAmount(
            *this, {.total = amount_, .step = amount_ / countTicks, .ticks = countTicks, .interval = 20ms});
    });
}

void SceneBonusDaily::createArt() {
    // Layers stack in the order of these calls, which puts bigLight_ between the background and
    // its front.
    const auto layer = [this](const std::string& name, double alpha = 1) {
        return &game.image.createImage(view(), {.file = folder + name + ".png", .alpha = alpha});
    };
    game.image.createVeil(view(), 0.9);
    layer("background");
    bigLight_ = layer("light1", 0);
    layer("backgroundFront");
    smallLight_ = layer("light2", 0);
    layer("bonusText");
    layer("coins");
    // Each day has a dark badge; today's bright one lies over its own and is faded in.
    for (int day = 1; day <= GlobalVariable::dailyBonusMaxIndex; ++day) {
        layer(fmt::format("x{}Dark", day));
    }
    todaysBadge_ = layer(fmt::format("x{}", day_), 0);
    collectButton_ =
        &game.image.newGeneralButton(view(), {.name = "Collect",
                                              .file = withClick(std::string(folder) + "collectButton"),
                                              .location = bonusLayout::dailyCollect,
                                              .event = game.image.onRelease([this] { collectDailyBonus(); }),
                                              .alpha = 0});
}

void SceneBonusDaily::createSum(double multiplier) {
    const auto term = [this](const Label& label, std::string string) {
        Text& text = game.image.createLabel(view(), label, std::move(string));
        text.alpha = 0;
        return &text;
    };
    baseText_ = term(bonusLayout::dailyBase,
                     UtilityBasic::PrintNumber(static_cast<double>(UtilityBonus::calculateDailyBonusBase())));
    dayText_ = term(bonusLayout::dailyDay, fmt::format("x{}", day_));
    // Shows only the bonus part: 1.1 reads "10%". Rounding removes the floating-point residue of
    // the subtraction.
    vipText_ = term(bonusLayout::dailyVip, fmt::format("{}%", roundHalfUp((multiplier - 1) * 100)));
    amountText_.emplace(game.image, view(), bonusLayout::dailyAmount, AmountText::Edge::Outline);
    amountText_->group().alpha = 0;
}

void SceneBonusDaily::didShow() {
    GameOverlay::didShow();
    revealDailyBonus();
}

void SceneBonusDaily::revealDailyBonus() {
    smallLight_->alpha = 1;
    // The big light flares with each term and dims 400 ms later. Fades take 80 ms unless given, so
    // two steps on the same light never overlap.
    playReveal(*this, {{0ms, todaysBadge_, 1, 100ms},
                       {800ms, baseText_},
                       {800ms, bigLight_},
                       {1200ms, bigLight_, 0.3},
                       {1600ms, dayText_},
                       {1600ms, bigLight_},
                       {2000ms, bigLight_, 0.3},
                       {2400ms, vipText_},
                       {2400ms, bigLight_},
                       {2800ms, smallLight_, 0.3},
                       {amountTime, &amountText_->group(), 1, 0ms},
                       {amountTime, smallLight_},
                       {collectTime, collectButton_, 1, 0ms}});
    // The blink sets the same alpha as the steps above, so it starts only after the last fade of
    // smallLight_.
    after(collectTime, [this] { blinkLight(*this, *smallLight_); });
}

void SceneBonusDaily::collectDailyBonus() {
    // The credit saves these with the coins, so that neither is ever stored without the other.
    game.gameSettings.dailyBonusStartTime = game.clock.now();
    // Wraps after the last day: in a streak of five, day 4 leads to 5 and day 5 back to 1.
    game.gameSettings.dailyBonusIndex = day_ % GlobalVariable::dailyBonusMaxIndex + 1;
    game.chrome.updateScore(amount_);
    openMegaWinOverlay(game.scenes);
}

void SceneBonusDaily::willHide() {
    game.analytics.logBonus(fmt::format("DailyBonus{}", day_));
    GameOverlay::willHide();
}

} // namespace vellmoor
