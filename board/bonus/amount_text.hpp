#pragma once

#include "core/drawing/utility_image.hpp"

namespace vellmoor {

/// How an amount is counted up from 0: by `step` at every tick but the last, which shows `total`.
struct AmountCount {
    Coins total = 0;
    Coins step = 0;
    std::int64_t ticks = 1;
    Millis interval{40};
};

/// A large number that stands out from any picture, through black copies of itself beneath it.
class AmountText {
public:
    enum class Edge { Shadow, Outline };

    /// Starts empty.
    AmountText(const UtilityImage& kit, Group& parent, const Label& label, Edge edge);

    /// Holds all the copies.
    [[nodiscard]] Group& group() const { return group_; }

    void show(const std::string& string);
    /// Counts on a timer of `scope`, for one tick at least, and then calls `onEnd`.
    void countUpAmount(Scope& scope, const AmountCount& count, Callback onEnd = {});

private:
    Group& group_;
    std::vector<Text*> texts_;
};

} // namespace vellmoor
