/*
 * Ties the area recipes together: each function draws through the output it is given, and the list
 * pairs it with an area's name so that callers can run areas by themselves.
 */
#pragma once

#include <string_view>
#include <vector>

namespace vellmoor::art {

// Declared only, since references are all that is needed here.
class Output;

/// Makes every file of one area of the game.
struct Recipe {
    // A view that owns no text, so it must point at something that lives on, such as a literal.
    std::string_view area;
    // A plain pointer: it can hold a function or a lambda without captures.
    void (*make)(Output& output);
};

[[nodiscard]] std::vector<Recipe> allRecipes();

void makeDefaultImages(Output& output);
void makeLoadingPage(Output& output);
void makeWinOverlays(Output& output);
void makeLevelUpPanel(Output& output);
void makeReviewPage(Output& output);
void makeDailyBonusPage(Output& output);
void makeThreeReelWheels(Output& output);
void makeQuickFireWheel(Output& output);
void makeMenuWheels(Output& output);
void makeCoinShop(Output& output);
void makeOutOfCreditPage(Output& output);
void makeSalePage(Output& output);
void makePiggyPage(Output& output);
void makePiggyBanner(Output& output);
void makeVipOfferPage(Output& output);
void makeVipInfoPage(Output& output);
void makeVipBanner(Output& output);
void makeWheelOfferPage(Output& output);
void makeOptionsPage(Output& output);
void makeTopBar(Output& output);
void makeBottomBar(Output& output);
void makeVipBar(Output& output);
void makeLobbyHall(Output& output);
void makeLobbyOffers(Output& output);
void makeStageIcons(Output& output);
void makeTournamentPanel(Output& output);
void makeSharedBoardLayers(Output& output);
void makeBoards(Output& output);

} // namespace vellmoor::art
