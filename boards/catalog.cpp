/*
 * Keeps the one list of all boards and looks a board up in it by name.
 */
#include "boards/catalog.hpp"

#include "board/dirizo_dudi_wheel.hpp"
#include "boards/classic/classic_boards.hpp"
#include "boards/quickfire/quickfire_boards.hpp"
#include "boards/wheelfree/wheelfree_boards.hpp"

#include <algorithm>

namespace vellmoor {

std::span<const BoardDescription> allBoards() {
    // Static, so the span returned here and the pointers from findBoard stay valid after the call.
    static const std::array boards{
        dirizoDudiWheel(), dirizoDudi(),         zevuZoziv(),         dudAzavu(),
        vavEravEzi(),      quickFireFreeGame(),  quickFirePlatinum(), quickFireWheel(),
        rwbWheel(),        tripleGemsFreeGame(), tripleRwbFreeGame(),
    };
    return boards;
}

const BoardDescription* findBoard(std::string_view boardName) {
    const auto boards = allBoards();
    const auto found = std::ranges::find(boards, boardName, &BoardDescription::boardName);
    // An unknown name gives null; if two boards shared a name, the earlier one would be found.
    return found == boards.end() ? nullptr : &*found;
}

} // namespace vellmoor
