#pragma once

#include "platform/engine/console.hpp"

namespace vellmoor {

/// An analytics service: it takes events by name and reports nothing back.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// `onInit` hears the provider's name when the service is ready.
    virtual void init(const std::string& key, std::function<void(const std::string&)> onInit) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

/// Prints its events; nothing leaves the machine.
class ConsoleAnalytics final : public Analytics {
public:
    explicit ConsoleAnalytics(const Console& console) : console_(console) {}

    void init(const std::string& /*key*/, std::function<void(const std::string&)> onInit) override {
        onInit("ConsoleAnalytics");
    }
    void logEvent(const std::string& name) override { console_.print("analytics: {}", name); }

private:
    const Console& console_;
};

} // namespace vellmoor
