#include "tools/art/recipes/boards/themes/themes.hpp"

#include "boards/catalog.hpp"

#include <algorithm>
#include <stdexcept>

namespace vellmoor::art {
namespace {

struct ThemeEntry {
    std::string_view boardName;
    BoardTheme (*draw)(const BoardDescription& board);
};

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

const ThemeEntry* entryOf(const BoardDescription& board) {
    const auto* found = std::ranges::find(themes, board.boardName, &ThemeEntry::boardName);
    return found == themes.end() ? nullptr : found;
}

} // namespace

std::vector<const BoardDescription*> themedBoards() {
    std::vector<const BoardDescription*> boards;
    for (const BoardDescription& board : allBoards()) {
        if (entryOf(board) != nullptr) {
            boards.push_back(&board);
        }
    }
    return boards;
}

BoardTheme themeOf(const BoardDescription& board) {
    const ThemeEntry* entry = entryOf(board);
    if (entry == nullptr) {
        throw std::runtime_error(board.boardName + " has no theme");
    }
    return entry->draw(board);
}

} // namespace vellmoor::art
