#pragma once

#include "platform/engine/audio.hpp"
#include "platform/engine/console.hpp"
#include "platform/engine/scene_manager.hpp"
#include "platform/engine/shapes.hpp"

namespace vellmoor {

/// The 2D engine: a display tree, touches, time, scenes and audio channels. It does no I/O of its own;
/// a window or a test feeds it steps and touches, and draws `display()` when it likes.
class Engine {
public:
    Engine(Screen visible, Resources& pictures, AudioOutput& output, const Console& log);
    /// Frees the display objects first, since one may own a `Scope`, which needs the scheduler to end.
    ~Engine() { display_->removeChildren(); }

    const Screen screen;
    Resources& resources;
    const Console& console;
    FrameClock clock;
    Scheduler scheduler{clock};
    Audio audio;

private:
    /// After the scheduler, since a display object may own a `Scope`.
    std::shared_ptr<Group> display_ = std::make_shared<Group>();

public:
    /// The game's display root. The scenes are its lowest child, so whatever is added draws over them.
    Group& root = display_->add<Group>();
    /// Above everything: alerts and other things that a phone's system would draw.
    Group& systemLayer = display_->add<Group>();
    TouchRouter touches{*display_};
    SceneManager scenes{root.add<Group>(), screen, scheduler, touches};

    /// Advances the game by one frame of 1/30 s.
    void step();
    /// `position` is in content points.
    void touch(TouchId id, TouchPhase phase, Point position);

    /// The whole tree, for drawing and inspection.
    [[nodiscard]] const Group& display() const { return *display_; }
};

} // namespace vellmoor
