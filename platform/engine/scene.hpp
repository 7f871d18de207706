#pragma once

#include "platform/engine/scheduler.hpp"

namespace vellmoor {

/// A screen or an overlay. It is built anew at each opening (its constructor is the create event) and
/// discarded once it has hidden. Its timers, transitions and frame listeners end right after `willHide`.
/// It is freed only after the step or touch that discarded it, so a scene may close itself from any of its
/// callbacks and carry on to the end of it.
class Scene : public Scope {
public:
    explicit Scene(Scheduler& scheduler) : Scope(scheduler) {}
    virtual ~Scene() = default;

    /// Holds everything the scene shows.
    [[nodiscard]] Group& view() const { return *view_; }

    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

private:
    std::shared_ptr<Group> view_ = std::make_shared<Group>();
};

} // namespace vellmoor
