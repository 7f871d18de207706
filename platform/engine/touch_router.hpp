#pragma once

#include "platform/engine/image.hpp"

#include <map>

namespace vellmoor {

/// Tells the fingers on the screen apart.
using TouchId = std::int64_t;

/// Delivers touches to the display tree: topmost first, by bounds, until an object consumes them.
/// A finger whose consumer has left the tree is spent, so a tap that closes a page never also acts on what
/// lay beneath it.
class TouchRouter {
public:
    explicit TouchRouter(Group& root) : root_(root) {}

    /// `position` is in content points.
    void handle(TouchId id, TouchPhase phase, Point position);

    /// Ends, as `Cancelled`, the touches that objects within `subtree` hold.
    void cancelWithin(const DisplayObject& subtree);
    void cancelAll();
    /// While blocked, no new touch begins.
    void setBlocked(bool isBlocked) { isBlocked_ = isBlocked; }

    /// The object that would consume a touch beginning here, if any.
    [[nodiscard]] const DisplayObject* consumerAt(Point position) const;

private:
    struct Finger {
        Point start;
        Point position;
        /// What consumed the touch last; it may have left the tree since.
        std::shared_ptr<DisplayObject> holder;
    };

    void begin(TouchId id, Point position);
    void follow(TouchId id, TouchPhase phase, Point position);
    void deliver(TouchId id, const Finger& finger, TouchPhase phase);
    static void deliverToButton(Button& button, const Finger& finger, TouchPhase phase);
    void cancel(TouchId id);
    [[nodiscard]] bool isHeld(const Button& button) const;
    [[nodiscard]] static bool accepts(const DisplayObject& object, TouchPhase phase);
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> objectsAt(Point position) const;

    Group& root_;
    std::map<TouchId, Finger> fingers_;
    bool isBlocked_ = false;
};

} // namespace vellmoor
