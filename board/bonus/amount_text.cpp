/*
 * Draws an amount as several copies of one label, the offset ones forming a shadow or an outline
 * and the label itself added last, and counts it up. `show` must reach every copy, or the edge
 * would keep the old digits.
 */
#include "board/bonus/amount_text.hpp"

#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

std::vector<DesignPoint> offsetsOf(AmountText::Edge edge) {
    if (edge == AmountText::Edge::Shadow) {
        return {{2, 2}};
    }
    return {{1, 1}, {2, 2}, {-1, 1}, {-1, -1}, {1, -1}};
}

} // namespace

AmountText::AmountText(const UtilityImage& kit, Group& parent, const Label& label, Edge edge)
    : group_(parent.add<Group>()) {
    for (const DesignPoint offset : offsetsOf(edge)) {
        texts_.emplace_back(&kit.createLabel(group_, label.movedBy(offset)))->color =
            GlobalVariable::RouletteBlack;
    }
    texts_.push_back(&kit.createLabel(group_, label));
}

void AmountText::show(const std::string& string) {
    for (Text* text : texts_) {
        text->string = string;
    }
}

void AmountText::countUpAmount(Scope& scope, const AmountCount& count, Callback onEnd) {
    // At least one tick, so that the total is shown and `onEnd` runs even for a count of zero
    // ticks.
    const std::int64_t ticks = std::max<std::int64_t>(count.ticks, 1);
    auto tick = [this, count, ticks, onEnd = std::move(onEnd), done = std::int64_t{0}]() mutable {
        // The last tick shows the total itself, since the steps may miss it: 100 in 3 ticks of 33
        // shows 33, 66, 100.
        const bool isLast = ++done == ticks;
        show(UtilityBasic::PrintNumber22(static_cast<double>(isLast ? count.total : done * count.step)));
        if (isLast && onEnd) {
            onEnd();
        }
    };
    scope.every(count.interval, std::move(tick), ticks);
}

} // namespace vellmoor
