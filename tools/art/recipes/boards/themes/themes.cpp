/*
 * Picks the theme that belongs to a board and draws it. A constant table pairs board names with
 * drawing functions, and `themeOf` searches it and calls the function it finds.
 */
#include "tools/art/recipes/boards/themes/themes.hpp"

#include <algorithm>
#include <stdexcept>

namespace vellmoor::art {
namespace {

struct ThemeEntry {
    std::string_view boardName;
    BoardTheme (*draw)(const BoardDescription& board);
};

// A new theme needs its function declared in themes.hpp and a row here.
constexpr std::array themes{
    ThemeEntry{"SceneBoardDirizoDudiWheel", throneRoomTheme},
    ThemeEntry{"SceneBoardDirizoDudi", rubyLoungeTheme},
    ThemeEntry{"SceneBoardZevuZoziv", neonCityTheme},
    ThemeEntry{"SceneBoardDudAzavu", desertTombsTheme},
    ThemeEntry{"SceneBoardVavEravEzi", enchantedForestTheme},
    ThemeEntry{"SceneBoardQuickFireFreeGame", dragonPeakTheme},
    ThemeEntry{"SceneBoardQuickFirePlatinum", auroraTheme},
    ThemeEntry{"SceneBoardQuickFireWheel", nightCarnivalTheme},
    ThemeEntry{"SceneBoardRWBWheel", harbourTheme},
    ThemeEntry{"SceneBoardTripleGemsFreeGame", gemMineTheme},
    ThemeEntry{"SceneBoardTripleRWBFreeGame", fireworksTheme},
};

} // namespace

BoardTheme themeOf(const BoardDescription& board) {
    // Compares whole names, so a name that begins another one cannot be mistaken for it and the
    // order of rows is free.
    const auto* entry = std::ranges::find(themes, board.boardName, &ThemeEntry::boardName);
    if (entry == themes.end()) {
        // A board without a row stops with an exception that names it, rather than getting some
        // default look.
        throw std::runtime_error(board.boardName + " has no theme");
    }
    return entry->draw(board);
}

} // namespace vellmoor::art
