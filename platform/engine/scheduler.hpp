#pragma once

#include "platform/engine/display_object.hpp"
#include "platform/engine/frame_clock.hpp"

namespace vellmoor {

class Scheduler;
class Scope;

using Callback = std::function<void()>;

enum class Easing { Linear, OutQuad, OutExpo };

/// What a transition does. It moves each property that is given from the value it has when the delay ends.
struct TransitionParams {
    Millis delay{};
    Millis time{};
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> maskX;
    std::optional<Corners> corners;
    Easing easing = Easing::Linear;
    std::string tag;
    /// Transitions started from here count from this one's exact end, so a cycle never drifts.
    Callback onComplete;
};

namespace detail {
struct Task;
struct TimerTask;
struct TransitionTask;
} // namespace detail

/// Refers to a timer, transition or frame listener. It is safe when empty and after its target has ended:
/// every call then does nothing. Dropping a handle does not end its target.
class Handle {
public:
    Handle() = default;

    void cancel();
    /// Gives the time that was left. Pauses do not nest.
    Millis pause();
    void resume();

    /// Neither finished nor cancelled; it may be paused.
    [[nodiscard]] bool isPending() const;

private:
    friend class Scope;

    explicit Handle(const std::shared_ptr<detail::Task>& task) : task_(task) {}

    [[nodiscard]] std::shared_ptr<detail::Task> pendingTask() const;

    std::weak_ptr<detail::Task> task_;
};

/// Runs everything that is due in a logic step: timers in due order, then transitions and frame listeners
/// in the order they were made. Anything may be added or removed from inside a callback.
class Scheduler {
public:
    struct Counts {
        std::size_t timers = 0;
        std::size_t transitions = 0;
        std::size_t listeners = 0;
    };

    explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

    /// Call once after each advance of the clock.
    void run();

    [[nodiscard]] Counts pending() const;

private:
    friend class Scope;

    void runTimers();
    void runTransitions();
    void runFrameListeners();

    const FrameClock& clock_;
    std::vector<std::shared_ptr<detail::TimerTask>> timers_;
    std::vector<std::shared_ptr<detail::TransitionTask>> transitions_;
    std::vector<std::shared_ptr<detail::Task>> frameListeners_;
    /// The transition whose `onComplete` is running.
    const detail::TransitionTask* completing_ = nullptr;
};

/// Owns the timers, transitions and frame listeners started through it; they all end with it.
/// Tags are private to a scope.
class Scope {
public:
    static constexpr std::int64_t forever = 0;

    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { close(); }

    // Timers and frame listeners first run in a later step than the one that made or resumed them.
    Handle after(Millis delay, Callback callback) { return every(delay, std::move(callback), 1); }
    /// Repeats `count` times, catching up within a step when the interval is shorter than one.
    Handle every(Millis interval, Callback callback, std::int64_t count = forever);
    Handle onFrame(Callback callback);

    // Transitions end with their object, too.
    Handle transition(DisplayObject& object, TransitionParams params);
    /// Ends the tag's transitions where they stand, the delayed ones included.
    void cancelTag(std::string_view tag);
    void pauseTag(std::string_view tag);
    void resumeTag(std::string_view tag);

    /// Ends everything started so far.
    void cancelAll();
    /// Ends everything for good: what is started afterwards never runs.
    void close();

    [[nodiscard]] Millis now() const { return scheduler_.clock_.now(); }

private:
    void forTag(std::string_view tag, const std::function<void(Handle)>& action);
    template <typename T>
    Handle enlist(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> task);

    Scheduler& scheduler_;
    bool isClosed_ = false;
};

} // namespace vellmoor
