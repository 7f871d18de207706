/*
 * Shows the stages a page at a time in a fixed set of slots. Turning a page moves first_ and
 * rebuilds, which clears and refills the slots.
 */
#include "lobby/menu/stage_pages.hpp"

#include "lobby/menu/layout.hpp"

namespace vellmoor {
namespace {

namespace layout = menuLayout;

constexpr int pageSize = layout::slots.size();
constexpr int stageTotal = GlobalVariable::stageOrder.size();

} // namespace

StagePages::StagePages(Game& game, UtilityServer& server, Group& view)
    : first_(game.tempParameter.menuFirststageIconId) {
    auto& iconLayer = view.add<Group>();
    auto& badgeLayer = view.add<Group>();
    for (const DesignPoint place : layout::slots) {
        // The deque builds slots in place and does not move them as it grows, which matters
        // because their callbacks capture this.
        slots_.emplace_back(game, server, iconLayer, badgeLayer, place);
    }
    const auto turning = [&](int turns) { return game.image.onRelease([this, turns] { turn(turns); }); };
    game.image.newGeneralButtonArray(
        view, {.buttons = {{"Next", withClick(layout::folder + "next"), layout::next, turning(1)},
                           {"Back", withClick(layout::folder + "back"), layout::back, turning(-1)}},
               .scale = game.design.evenScale()});
}

int StagePages::pageAfter(int first, int turns, int stageCount) {
    const int pageCount = (stageCount + pageSize - 1) / pageSize;
    // Adding pageCount keeps the dividend from going negative. With 11 stages there are 4 pages:
    // back from 1 gives 10, and forward from 10 gives 1. stageCount must be above zero.
    return ((first - 1) / pageSize + turns + pageCount) % pageCount * pageSize + 1;
}

void StagePages::buildStagePage() {
    int index = first_;
    for (LobbySlot& slot : slots_) {
        slot.clear();
        // On a short last page the remaining slots stay cleared.
        if (index <= stageTotal) {
            slot.show(GlobalVariable::stageOrder.at(index - 1));
        }
        ++index;
    }
    updateStageBadges();
}

void StagePages::updateStageBadges() {
    for (LobbySlot& slot : slots_) {
        slot.updateBadges();
    }
}

void StagePages::stop() {
    for (LobbySlot& slot : slots_) {
        slot.stop();
    }
}

void StagePages::turn(int turns) {
    first_ = pageAfter(first_, turns, stageTotal);
    buildStagePage();
}

} // namespace vellmoor
