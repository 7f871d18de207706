#pragma once

#include <vector>

/// A rough model of a player's way through the levels, for tuning the economy's tables.
namespace vellmoor::UtilitySpin {

/// Where the modelled player stands on completing a level.
struct ModelRow {
    int level = 0;
    double net = 0; ///< coins lost in the level, less every bonus earned in it
    double balance = 3500;
    double packages = 0; ///< bought so far
    double vipPoints = 1;
};

/// One row for each of the levels 1 to 250.
[[nodiscard]] std::vector<ModelRow> model();
/// Runs the model and discards its rows.
void run();

} // namespace vellmoor::UtilitySpin
