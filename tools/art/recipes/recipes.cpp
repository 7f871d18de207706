/*
 * Lists the areas of the game's art and sound, each as a name paired with the function that makes
 * its files. The functions themselves live with their areas, so a new one needs an entry here as
 * well as its declaration in the header.
 */
#include "tools/art/recipes/recipes.hpp"

#include "tools/art/output/output.hpp"
#include "tools/art/sound/sounds.hpp"

namespace vellmoor::art {

std::vector<Recipe> allRecipes() {
    // Sounds need just the output's root folder, so a small lambda adapts that function to the
    // common signature. It captures nothing, which is what lets it become a plain function
    // pointer.
    return {
        {"sound", [](Output& output) { makeSounds(output.root()); }},
        {"defaults", makeDefaultImages},
        {"loading", makeLoadingPage},
        {"bonus-wins", makeWinOverlays},
        {"bonus-level", makeLevelUpPanel},
        {"bonus-review", makeReviewPage},
        {"bonus-daily", makeDailyBonusPage},
        {"wheel-three-reel", makeThreeReelWheels},
        {"wheel-quick-fire", makeQuickFireWheel},
        {"wheel-menu", makeMenuWheels},
        {"shop-coins", makeCoinShop},
        {"shop-credit", makeOutOfCreditPage},
        {"shop-sale", makeSalePage},
        {"shop-piggy", makePiggyPage},
        {"shop-piggy-banner", makePiggyBanner},
        {"shop-vip", makeVipOfferPage},
        {"shop-vip-info", makeVipInfoPage},
        {"shop-vip-banner", makeVipBanner},
        {"shop-wheel", makeWheelOfferPage},
        {"options", makeOptionsPage},
        {"lobby-hall", makeLobbyHall},
        {"lobby-offers", makeLobbyOffers},
        {"lobby-icons", makeStageIcons},
        {"chrome-top", makeTopBar},
        {"chrome-bottom", makeBottomBar},
        {"chrome-vip", makeVipBar},
        {"chrome-tournament", makeTournamentPanel},
        {"boards-shared", makeSharedBoardLayers},
        {"boards-own", makeBoards},
    };
}

} // namespace vellmoor::art
