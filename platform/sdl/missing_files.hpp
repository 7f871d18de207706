#pragma once

#include "platform/engine/console.hpp"

#include <set>

namespace vellmoor {

/// Every image, sound and font that has failed to load. Each is logged once.
class MissingFiles {
public:
    explicit MissingFiles(const Console& console) : console_(console) {}

    void add(const std::string& name) {
        if (names_.insert(name).second) {
            console_.print("Could not load {}", name);
        }
    }

    [[nodiscard]] const std::set<std::string>& names() const { return names_; }

private:
    const Console& console_;
    std::set<std::string> names_;
};

} // namespace vellmoor
