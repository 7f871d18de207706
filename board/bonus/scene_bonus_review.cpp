/*
 * Offers a Rate and a Back button, which both end in closeBonusOverlay(). That resumes the
 * follow-up offer, so what differs is whether rate() has cancelled it first.
 */
#include "board/bonus/scene_bonus_review.hpp"

#include "board/bonus/layout.hpp"
#include "platform/services/links.hpp"

namespace vellmoor {

SceneBonusReview::SceneBonusReview(Game& owner)
    : BonusOverlay(owner, ChromeTreatment::HideBars, FollowUpOffer::Resumed) {
    const UtilityImage& kit = game.image;
    const std::string folder = "assets/bonus/review/";
    createCover();
    kit.createVeil(view(), 0.9);
    kit.createImage(view(), {.file = folder + "background.png"});
    kit.newGeneralButton(view(), {"Rate", withClick(folder + "rateButton"), bonusLayout::rateButton,
                                  kit.onRelease([this] { rate(); })});
    kit.newGeneralButton(view(), {"Back", unchanging(folder + "close.png"), bonusLayout::reviewClose,
                                  kit.onRelease([this] { closeBonusOverlay(); })});
    // The extra picture appears only while the reward can still be earned.
    if (game.gameSettings.showReview) {
        kit.createImage(view(), {.file = folder + "foreground.png"});
    }
}

void SceneBonusReview::willShow() {
    BonusOverlay::willShow();
    if (game.chrome.isStageObjectVisible()) {
        game.chrome.finalizeCountUps();
    }
    game.ads.createReviewExitInterstitial();
}

void SceneBonusReview::rate() {
    // Must come before the close below, which would otherwise let the offer open after a rating.
    game.ads.cancelFollowUpOffer();
    // showReview guards the reward: it is cleared and saved together with the coins, before the
    // link opens, so a second rating pays nothing.
    if (game.gameSettings.showReview) {
        game.gameSettings.totalAmount += reward;
        game.gameSettings.showReview = false;
        game.record.save();
        game.analytics.logReview();
    }
    game.links.openUrl(game.buildSettings.rateURL);
    closeBonusOverlay();
}

} // namespace vellmoor
