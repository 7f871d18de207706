#pragma once

#include "board/description/board_description.hpp"
#include "board/outcome/five_reel_draw.hpp"
#include "core/server_image.hpp"

/// What the three quick-fire boards have in common.
namespace vellmoor::quickfire {

// Rules

inline constexpr Face jackpotIndex = 1;
inline constexpr ScatterCap jackpotCap{.face = jackpotIndex, .most = 2};
inline constexpr FreeGames tenFreeGames{
    .generousClass = OutcomeClass::High, .generousUpTo = 15, .leanClass = OutcomeClass::Low};

/// Where the boards' rules differ.
struct Symbols {
    SymbolPool pool;
    Faces smallpayoutIndex; ///< the faces of a forced small win
    Face bonusIndex = noFace;
    std::vector<PayoffEntry> payoffTable;
};

/// A board that pays the jackpot and lacks only its feature, its art and its lights. `highPayout` shares out
/// the large wins that the steering grants.
[[nodiscard]] BoardDescription board(std::string boardName, const Symbols& symbols,
                                     std::vector<ClassChance> highPayout);

// Art

/// Where the panels for six and for five jackpot symbols stand.
struct PanelPlaces {
    DesignPoint six;
    DesignPoint five;
};

/// The pictures of a board whose own art is packaged in `folder`. `layers` are its scenery and its lights.
[[nodiscard]] BoardArt packagedArt(const std::string& folder, const std::vector<Layer>& layers,
                                   PanelPlaces panels);

/// The names of a downloaded board's lights, in the order of its files.
struct LightNames {
    std::vector<std::string> left;
    std::vector<std::string> right;
    std::vector<std::string> frame;
};

[[nodiscard]] BoardArt downloadedArt(const ServerImageList& files, const LightNames& lights,
                                     PanelPlaces panels);

// Lights

inline constexpr int bigWinMultiplier = 3;

/// The jackpot lights over a board's own `backing`, and the panel of the prize won.
[[nodiscard]] std::vector<ScatterLights> glowJackpotWin(const Steady& backing = {});

} // namespace vellmoor::quickfire
