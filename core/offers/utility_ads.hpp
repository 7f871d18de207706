#pragma once

#include "core/record/player_record.hpp"
#include "platform/services/platform.hpp"

namespace vellmoor {

class OverlayQueue;
class UtilityBonus;
class UtilityInterface;

/// Decides when the game's own offer pages and the networks' ads show, and runs the free-coins video.
class UtilityAds {
public:
    UtilityAds(const Platform& platform, std::string rewardedAdUnitId, PlayerRecord& record,
               const UtilityBonus& bonus, UtilityInterface& chrome, OverlayQueue& overlays);

    // Pages. An offer moves its own next-show time when it is asked for. Each waits for a prize on screen,
    // such as the coin shower of a purchase that the store confirmed as a board opened.
    void showAdSale();
    void showAdPiggy();
    void showAdPiggySmall();
    void showAdVip();
    void showAdWheel();
    void showBonusReview() const;
    void showBonusDaily() const;

    // Network ads
    /// When a board has shown: a network's ad if one is due, or else the small piggy banner if that is.
    void createStageInterstitial();
    /// A rewarded video, which pays as soon as it starts.
    void createFreeCoinsInterstitial();

    // Follow-up offers. One at most is queued, paused, until the page in front closes.
    /// Opens the out-of-credit page and queues the piggy offer.
    void createOutOfCreditInterstitial();
    void createBuyExitInterstitial();
    void createReviewExitInterstitial();
    /// Lets the queued offer, if any, open on the next frame.
    void resumeFollowUpOffer() { showAdTimerId_.resume(); }
    void cancelFollowUpOffer() { showAdTimerId_.cancel(); }

    [[nodiscard]] bool shouldShowPiggy() const;
    [[nodiscard]] bool shouldShowThirdParty() const;

private:
    struct Offer {
        const char* kind;
        void (UtilityAds::*show)();
    };

    [[nodiscard]] bool isDue(Seconds time) const { return platform_.clock.now() >= time; }
    [[nodiscard]] bool isPiggySmallDue() const;
    void schedule(Seconds& nextShowTime, Seconds interval);
    bool showThirdPartyAd() const;
    bool showFreeCoinsAd() const;
    void pickDueOffer();
    void queueFollowUpOffer(void (UtilityAds::*show)());

    Platform platform_;
    std::string rewardedAdUnitId_;
    PlayerRecord& record_;
    AdTrackingRecord& times_;
    const UtilityBonus& bonus_;
    UtilityInterface& chrome_;
    OverlayQueue& overlays_;
    Scope scope_;
    Handle showAdTimerId_;
};

} // namespace vellmoor
