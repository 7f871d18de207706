/*
 * Builds the record of a first launch by setting its times relative to `now`; fields that are not
 * named here keep the defaults of their declarations.
 */
#include "core/record/game_settings.hpp"

namespace vellmoor {

GameSettings GameSettings::firstRun(Seconds now) {
    using namespace GlobalVariable;
    // Two whole intervals back, so at the first launch one interval has passed with another to
    // spare.
    const Seconds bonusLongDue = now - 2 * menuBonusInterval;
    // Free coins take `now` instead and so have no initial wait.
    const Seconds firstOffers = now + initialAdDelay;
    return {.menuBonusStartTime = bonusLongDue,
            .menuBonusFastEndTime = bonusLongDue,
            .dailyBonusStartTime = now - 2 * dailyBonusInterval,
            .adTracking = {.adShowTime = firstOffers,
                           .saleNextShowTime = firstOffers,
                           .wheelNextShowTime = firstOffers,
                           .vipNextShowTime = firstOffers,
                           .vipSmallNextShowTime = firstOffers,
                           .piggyNextShowTime = firstOffers,
                           .piggySmallNextShowTime = firstOffers,
                           .thirdPartyNextShowTime = now + initialThirdPartyAdDelay,
                           .freeCoinsNextShowTime = now},
            .startTime = bonusLongDue,
            .firstStartTime = now};
}

} // namespace vellmoor
