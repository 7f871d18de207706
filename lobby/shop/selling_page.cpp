/*
 * Holds what the selling pages share: their life cycle and the helpers with which their
 * constructors place pictures, texts and buttons. A PageDescription supplies the folder, veil,
 * treatment, package set and tag that the methods read. When the page is shown, willShow opens the
 * purchase flow for it and didShow starts the timer of a banner. A buy button passes its
 * PackageRow to buy, while the close button and the timer both end in onBackPress.
 */
#include "lobby/shop/selling_page.hpp"

#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

constexpr Millis bannerTime{10'000};

} // namespace

SellingPage::SellingPage(Game& owner, StorePurchaseFlow& flow, const PageDescription& page)
    : GameOverlay(owner, page.treatment), flow_(flow), page_(page) {
    game.console.print("1: createScene event");
    // A page whose veil is 0 gets neither the cover nor the veil.
    if (page.veil > 0) {
        createCover();
        game.image.createVeil(view(), page.veil);
    }
}

void SellingPage::willShow() {
    flow_.open(*this, page_.set, page_.pageTag);
    GameOverlay::willShow();
}

void SellingPage::didShow() {
    GameOverlay::didShow();
    // A page that leaves the chrome untouched is treated as a banner and closes after ten seconds.
    // It goes through onBackPress like the close button, so the follow-up offer is resumed and the
    // closing logged either way.
    if (page_.treatment == ChromeTreatment::Untouched) {
        after(bannerTime, [this] { onBackPress(); });
    }
}

void SellingPage::destroy() {
    game.console.print("4: destroyScene sceneBoard event");
}

void SellingPage::onBackPress() {
    game.ads.resumeFollowUpOffer();
    hide();
    game.analytics.logAdPageClose(page_.pageTag);
}

std::string SellingPage::file(std::string_view name) const {
    // Folder and name are joined as they are, so the folder has to end in its own separator.
    return fmt::format("{}{}.png", page_.folder, name);
}

Image& SellingPage::addImage(std::string_view name, ImageProperty property) {
    return addImage(view(), name, std::move(property));
}

Image& SellingPage::addImage(Group& group, std::string_view name, ImageProperty property) {
    // Replaces any file the caller has set; the other properties pass through.
    property.file = file(name);
    return game.image.createImage(group, property);
}

Button& SellingPage::addButton(std::string id, std::string_view name, DesignPoint location, Callback action) {
    return game.image.newGeneralButton(view(), {.name = std::move(id),
                                                .file = withClick(fmt::format("{}{}", page_.folder, name)),
                                                .location = location,
                                                .event = game.image.onRelease(std::move(action))});
}

Button& SellingPage::addBuyButton(const PackageRow& package, std::string_view name, DesignPoint location) {
    // The row is captured by value, as the caller's own is a local variable that is gone when the
    // button is tapped. The purchase therefore gets the same figures that the page has printed.
    return addButton(std::to_string(package.index), name, location, [this, package] { buy(package); });
}

void SellingPage::addRoundButton(std::string id, ButtonFiles files, DesignPoint location, Callback action) {
    // Unlike addButton, this passes evenScale and takes finished file names, so the picture can
    // come from another page's folder.
    game.image.newGeneralButton(view(), {.name = std::move(id),
                                         .file = std::move(files),
                                         .location = location,
                                         .event = game.image.onRelease(std::move(action)),
                                         .scale = game.design.evenScale()});
}

void SellingPage::addBackButton(ButtonFiles files, DesignPoint location) {
    addRoundButton("Back", std::move(files), location, [this] { onBackPress(); });
}

Text& SellingPage::addText(const Label& label, std::string string, DesignPoint offset) {
    return game.image.createLabel(view(), label.movedBy(offset), std::move(string));
}

void SellingPage::addShadowedText(const Label& label, const std::string& string) {
    // The black copy, one unit off in both directions, is added first so that the text proper lies
    // over it.
    addText(label, string, {1, 1}).color = GlobalVariable::RouletteBlack;
    addText(label, string);
}

// The layout's coordinates count from the offer's place. For the coin shop's package 2 at {0,
// -62}, the button at {216, 0} lands on {216, -62} and the coins label at {-186, -1} on {-186,
// -63}.
void SellingPage::addOffer(const shopLayout::Offer& offer, const shopLayout::PackageLayout& layout,
                           std::string_view buttonName) {
    const PackageRow package = row(offer.index);
    addBuyButton(package, buttonName, offer.place + layout.button);
    addText(layout.coins, UtilityBasic::PrintNumber2(package.coins), offer.place);
    addText(layout.vipPoints, vipPointsText(package), offer.place);
    addText(layout.worth, worthText(package), offer.place);
}

std::string SellingPage::vipPointsText(const PackageRow& package) {
    return fmt::format("+{} VIP PTS", UtilityBasic::PrintNumber2(package.vipPoints));
}

std::string SellingPage::worthText(const PackageRow& package) {
    return "$" + UtilityBasic::PrintNumber(package.worth);
}

} // namespace vellmoor
