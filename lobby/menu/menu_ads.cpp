/*
 * Stacks the ad slides in one place and shows one at a time through alpha, with a row of dots
 * marking which. The slide table drives everything: the constructor makes one image and one pair
 * of dots per entry, in the same order, so current_ indexes both slides and selected dots.
 */
#include "lobby/menu/menu_ads.hpp"

#include "lobby/menu/card.hpp"
#include "platform/services/links.hpp"

namespace vellmoor {
namespace {

namespace layout = menuLayout;

struct Slide {
    const char* name;
    const char* image;
    const char* page; ///< as analytics calls it
    // The lambdas in the table capture nothing, so they convert to plain function pointers and the
    // table can be constexpr.
    void (*open)(Game& game);
};

constexpr auto slides = std::to_array<Slide>({
    {"update", "adUpdate", "Update", [](Game& game) { game.links.openUrl(game.buildSettings.rateURL); }},
    {"piggy", "adPiggy", "Piggy", [](Game& game) { game.ads.showAdPiggy(); }},
    {"vip", "adVip", "Vip", [](Game& game) { game.ads.showAdVip(); }},
    {"wheel", "adWheel", "Wheel", [](Game& game) { game.ads.showAdWheel(); }},
    {"bonus", "adBonus", "Buy", [](Game& game) { game.chrome.openBuyCoinsPage(); }},
});

std::string art(const std::string& name) {
    return layout::folder + "menuAd/" + name + ".png";
}

void onSlideTouch(Game& game, const Slide& slide, TouchPhase phase) {
    game.console.print("Button pressed.");
    if (phase == TouchPhase::Ended) {
        game.console.print("{}Button released.", slide.name);
        slide.open(game);
        game.analytics.logAdPageClick(slide.page, "MenuAd");
    }
}

} // namespace

MenuAds::MenuAds(Game& game, Group& view) {
    const Scale scale = cardScale(game.design);
    UtilityImage::Points dots;
    // Centres the row under the card: five slides at a pitch of 14 start at -28 and end at 28.
    double dotX = -layout::dotPitch * (slides.size() - 1) / 2;
    for (const Slide& slide : slides) {
        Image& image = game.image.createImage(
            view, {.file = art(slide.image), .location = layout::menuAd, .scale = scale, .alpha = 0});
        // Holding the slide by reference is sound because the table has static storage; a copy
        // local to the loop would dangle.
        image.onTouch([&game, &slide](const TouchEvent& event) { onSlideTouch(game, slide, event.phase); });
        slides_.push_back(&image);
        dots.push_back(onCard(game.design, layout::menuAd, {dotX, layout::dotsY}));
        dotX += layout::dotPitch;
    }
    game.image.createImageArray(view, dots, {.file = art("unselect"), .scale = scale});
    // Laid on the same points as the unselected dots, which stay visible throughout; raising one
    // alpha marks the slide.
    selectedDots_ =
        game.image.createImageArray(view, dots, {.file = art("select"), .scale = scale, .alpha = 0});
    setCurrentAlpha(1);
}

void MenuAds::showNextMenuAd() {
    // The old slide must be hidden before current_ moves, since setCurrentAlpha acts on the
    // current index. The modulo leads from the last slide back to the first.
    setCurrentAlpha(0);
    current_ = (current_ + 1) % slides_.size();
    setCurrentAlpha(1);
}

void MenuAds::setCurrentAlpha(double alpha) {
    slides_[current_]->alpha = alpha;
    selectedDots_[current_]->alpha = alpha;
}

} // namespace vellmoor
