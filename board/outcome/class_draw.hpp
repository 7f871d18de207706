#pragma once

#include "board/outcome/outcome_class.hpp"
#include "core/economy/steering.hpp"

#include <vector>

namespace vellmoor {

/// One outcome class and its share of a draw.
struct ClassChance {
    OutcomeClass outcome = OutcomeClass::None;
    int weight = 1;
};

/// How a board chooses the class of a paid spin; the first rule that applies decides.
struct ClassDraw {
    std::vector<ClassChance> highPayout; ///< when the steering grants a large win
    steering::LowPayoutTest lowPayoutTest = steering::isLowPayoutSpin;
    OutcomeClass firstRescue = OutcomeClass::None; ///< breaks a losing run if no large win was shown yet
    OutcomeClass laterRescue = OutcomeClass::None; ///< breaks every other losing run
    std::vector<ClassChance> ordinary;
};

} // namespace vellmoor
