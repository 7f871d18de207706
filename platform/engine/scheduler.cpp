/*
 * Runs timers, transitions and frame listeners, step by step, against a shared clock. A Scope
 * builds a task and enlists it in one of the Scheduler's three lists; the Handle it returns refers
 * to the task weakly. Cancelling only sets isOver, and the lists shrink at the end of run alone,
 * so callbacks may add, cancel or pause tasks while a list is being walked. The due time says when
 * a task is ready, while firstFrame can hold it back until a later step.
 */
#include "platform/engine/scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor {
namespace detail {

struct Task {
    // Only compared, never followed: it tells the tasks of one scope from those of another.
    const Scope* owner = nullptr;
    const FrameClock* clock = nullptr;
    Callback callback;
    /// When a timer fires next or a transition ends.
    Millis due{};
    /// The first step in which the task may run.
    std::int64_t firstFrame = 0;
    // The time left at the pause. Holding a value is what marks the task as paused.
    std::optional<Millis> pausedWith;
    bool isOver = false;

    [[nodiscard]] bool mayRun() const { return !isOver && !pausedWith && clock->frame() >= firstFrame; }
};

struct TimerTask : Task {
    Millis interval{};
    std::int64_t firingsLeft = 0; ///< 0 or less: without end
};

struct TransitionTask : Task {
    std::weak_ptr<DisplayObject> target;
    TransitionParams params;
    bool hasStarted = false;
    // In the order in which forEachProperty visits the properties.
    std::vector<double> startValues;
};

} // namespace detail

namespace {

/// Absorbs rounding, so that a delay of exactly n steps ends in step n.
constexpr Millis tolerance{1e-4};

// Turns elapsed time into distance covered: halfway through, OutQuad gives 0.5 * 1.5 = 0.75.
// OutExpo reaches only 1 - 2^-10, about 0.999, so advance uses a weight of 1 at the end instead of
// asking here.
double ease(Easing easing, double progress) {
    switch (easing) {
    case Easing::OutQuad:
        return progress * (2 - progress);
    case Easing::OutExpo:
        return 1 - std::exp2(-10 * progress);
    case Easing::Linear:
        break;
    }
    return progress;
}

/// Calls `visit(property, goal)` for each property that the transition moves, always in the same order.
template <typename Visit>
void forEachProperty(DisplayObject& object, const TransitionParams& params, Visit visit) {
    const auto ifGiven = [&](double& property, const std::optional<double>& goal) {
        if (goal) {
            visit(property, *goal);
        }
    };
    ifGiven(object.x, params.x);
    ifGiven(object.y, params.y);
    ifGiven(object.xScale, params.xScale);
    ifGiven(object.yScale, params.yScale);
    ifGiven(object.rotation, params.rotation);
    ifGiven(object.alpha, params.alpha);
    // Without a mask, maskX moves this throwaway value. The number of visits then stays the same
    // if a mask comes or goes midway, and each property keeps its own start value.
    double noMask = 0;
    ifGiven(object.mask ? object.mask->offset.x : noMask, params.maskX);
    for (std::size_t i = 0; params.corners && i < object.corners.size(); ++i) {
        visit(object.corners[i].x, (*params.corners)[i].x);
        visit(object.corners[i].y, (*params.corners)[i].y);
    }
}

/// Moves the object to where it stands `left` before the end; true when that is the end.
bool advance(detail::TransitionTask& task, DisplayObject& object, Millis left) {
    const TransitionParams& params = task.params;
    // Read at the first advance, not when the transition was made, so changes made to the object
    // during the delay count.
    if (!task.hasStarted) {
        task.hasStarted = true;
        forEachProperty(object, params,
                        [&](double property, double) { task.startValues.push_back(property); });
    }
    const bool isDone = left <= tolerance;
    // With 50 of 200 ms left, progress is 1 - 50 / 200 = 0.75. A time of zero is never divided by,
    // since it is done as soon as it gets here. The lower bound catches a remainder that exceeds
    // the time by the tolerance.
    const double weight = isDone ? 1 : ease(params.easing, std::max(0.0, 1 - left / params.time));
    auto start = task.startValues.begin();
    forEachProperty(object, params,
                    [&](double& property, double goal) { property = std::lerp(*start++, goal, weight); });
    return isDone;
}

template <typename List>
std::size_t countPending(const List& tasks) {
    // Finished tasks stay listed until the step ends, so the list's size would be too high.
    return static_cast<std::size_t>(
        std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return !task->isOver; }));
}

template <typename List>
void dropFinished(List& tasks) {
    std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

} // namespace

std::shared_ptr<detail::Task> Handle::pendingTask() const {
    auto task = task_.lock();
    return task && !task->isOver ? task : nullptr;
}

void Handle::cancel() {
    if (const auto task = pendingTask()) {
        task->isOver = true;
    }
}

Millis Handle::pause() {
    const auto task = pendingTask();
    if (!task) {
        return {};
    }
    // A task that is already paused keeps its first remainder, and an overdue one has zero left.
    const Millis left = task->pausedWith.value_or(std::max(Millis{}, task->due - task->clock->now()));
    task->pausedWith = left;
    return left;
}

void Handle::resume() {
    if (const auto task = pendingTask(); task && task->pausedWith) {
        // A task due at 500 and paused at 300 has 200 left; resumed at 1000, it is due at 1200.
        task->due = task->clock->now() + *task->pausedWith;
        task->firstFrame = task->clock->frame() + 1;
        task->pausedWith.reset();
    }
}

bool Handle::isPending() const {
    return pendingTask() != nullptr;
}

void Scheduler::run() {
    runTimers();
    runTransitions();
    runFrameListeners();
    // Only here, so that no task is freed while its own callback runs.
    dropFinished(timers_);
    dropFinished(transitions_);
    dropFinished(frameListeners_);
}

// Fires one timer, then searches afresh, since the callback may have cancelled, paused or resumed
// others. If a step covers 30 ms, a timer with an interval of 10 fires three times, interleaved
// with the others by due time. Of timers due within the tolerance of each other, the one made
// first goes first.
void Scheduler::runTimers() {
    for (;;) {
        detail::TimerTask* next = nullptr;
        for (const auto& timer : timers_) {
            if (timer->mayRun() && timer->due <= clock_.now() + tolerance &&
                (next == nullptr || timer->due < next->due - tolerance)) {
                next = timer.get();
            }
        }
        if (next == nullptr) {
            return;
        }
        // The bookkeeping comes before the callback, so a cancel from inside it is not overwritten
        // and the last firing already counts as finished. A count of 0 drops to -1 and below, so
        // it does not end the timer.
        next->isOver = --next->firingsLeft == 0;
        next->due += next->interval;
        // Its due time does not move forward, so the loop would pick this timer again without end.
        // It fires once a step instead.
        if (next->interval <= Millis{}) {
            next->firstFrame = clock_.frame() + 1;
        }
        next->callback();
    }
}

void Scheduler::runTransitions() {
    // By index: callbacks append to the list.
    for (std::size_t i = 0; i < transitions_.size(); ++i) { // NOLINT(modernize-loop-convert)
        detail::TransitionTask& task = *transitions_[i];
        task.isOver = task.isOver || task.target.expired();
        const Millis left = task.due - clock_.now();
        // More time left than the transition lasts means that its delay is still running.
        if (!task.mayRun() || left > task.params.time + tolerance) {
            continue;
        }
        // Keeps the object alive while onComplete runs, even if that removes it from the tree.
        const auto object = task.target.lock();
        task.isOver = advance(task, *object, left);
        if (task.isOver && task.params.onComplete) {
            // While this is set, Scope::transition counts from this task's due time. If that was
            // 100 and the clock stands at 116, a follow-up of 50 ms is due at 150. The loop
            // rereads the size, so it runs the follow-up in this same step, with 34 ms left.
            completing_ = &task;
            task.params.onComplete();
            completing_ = nullptr;
        }
    }
}

void Scheduler::runFrameListeners() {
    for (std::size_t i = 0; i < frameListeners_.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Refers to the task itself, which stays put when the callback makes the list grow.
        if (const detail::Task& listener = *frameListeners_[i]; listener.mayRun()) {
            listener.callback();
        }
    }
}

Scheduler::Counts Scheduler::pending() const {
    return {countPending(timers_), countPending(transitions_), countPending(frameListeners_)};
}

// A closed scope drops the task here and returns an empty handle, so callers need no check of
// their own.
template <typename T>
Handle Scope::enlist(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> task) {
    if (isClosed_) {
        return {};
    }
    task->owner = this;
    task->clock = &scheduler_.clock_;
    return Handle{list.emplace_back(std::move(task))};
}

Handle Scope::every(Millis interval, Callback callback, std::int64_t count) {
    auto timer = std::make_shared<detail::TimerTask>();
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->firingsLeft = count;
    // Counts from the time of the current step, even inside a callback that runs late. Repeats add
    // the interval to the due time, so they do not drift.
    timer->due = now() + interval;
    timer->firstFrame = scheduler_.clock_.frame() + 1;
    return enlist(scheduler_.timers_, std::move(timer));
}

Handle Scope::onFrame(Callback callback) {
    auto listener = std::make_shared<detail::Task>();
    listener->callback = std::move(callback);
    listener->firstFrame = scheduler_.clock_.frame() + 1;
    return enlist(scheduler_.frameListeners_, std::move(listener));
}

Handle Scope::transition(DisplayObject& object, TransitionParams params) {
    const detail::TransitionTask* previous = scheduler_.completing_;
    auto task = std::make_shared<detail::TransitionTask>();
    task->due = (previous != nullptr ? previous->due : now()) + params.delay + params.time;
    // A cycle of no length would never let the step end.
    if (previous != nullptr && previous->params.delay + previous->params.time <= Millis{}) {
        task->firstFrame = scheduler_.clock_.frame() + 1;
    }
    task->target = object.weak_from_this();
    task->params = std::move(params);
    return enlist(scheduler_.transitions_, std::move(task));
}

// The actions passed here only change fields of a task, never the list, so a plain loop will do.
void Scope::forTag(std::string_view tag, const std::function<void(Handle)>& action) {
    for (const auto& task : scheduler_.transitions_) {
        if (task->owner == this && task->params.tag == tag) {
            action(Handle{task});
        }
    }
}

void Scope::cancelTag(std::string_view tag) {
    forTag(tag, &Handle::cancel);
}

void Scope::pauseTag(std::string_view tag) {
    forTag(tag, &Handle::pause);
}

void Scope::resumeTag(std::string_view tag) {
    forTag(tag, &Handle::resume);
}

void Scope::cancelAll() {
    const auto cancelOwn = [this](const auto& tasks) {
        for (const auto& task : tasks) {
            task->isOver = task->isOver || task->owner == this;
        }
    };
    cancelOwn(scheduler_.timers_);
    cancelOwn(scheduler_.transitions_);
    cancelOwn(scheduler_.frameListeners_);
}

void Scope::close() {
    isClosed_ = true;
    cancelAll();
}

} // namespace vellmoor
