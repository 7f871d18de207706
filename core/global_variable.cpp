/*
 * Finds a board's row by walking the lobby table, a compiled-in constant, so the reference
 * returned never dangles.
 */
#include "core/global_variable.hpp"

#include <stdexcept>
#include <string>

namespace vellmoor {

const StageRecord& GlobalVariable::stage(std::string_view name) {
    for (const StageRecord& record : stageOrder) {
        if (record.name == name) {
            return record;
        }
    }
    throw std::out_of_range("no stage is named " + std::string(name));
}

} // namespace vellmoor
