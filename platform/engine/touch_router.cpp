/*
 * Turns finger events into touches on the display tree. begin records a finger, and deliver offers
 * the touch to the objects under it from front to back; one that consumes it becomes the finger's
 * holder. After that, a Button keeps the finger wherever it goes, while for other holders follow
 * looks up the objects under the new position again. Listeners may change the tree or cancel
 * touches during a delivery, so the code works on copies of the finger and on lists that share
 * ownership of the objects.
 */
#include "platform/engine/touch_router.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

void collect(const Group& group, Point position, std::vector<std::shared_ptr<DisplayObject>>& found) {
    // Later children lie in front, so walking backwards finds the topmost first.
    for (std::size_t i = group.children().size(); i > 0; --i) {
        DisplayObject& object = *group.children()[i - 1];
        // Skipping a hidden group skips everything inside it. Groups themselves are never found,
        // only the objects in them.
        if (!object.isVisible || object.alpha <= 0) {
            continue;
        }
        if (const auto* inner = dynamic_cast<const Group*>(&object)) {
            if (!inner->clip || inner->contains(position)) {
                collect(*inner, position, found);
            }
        } else if (object.hasTouchListener() && object.contains(position)) {
            found.push_back(object.shared_from_this());
        }
    }
}

} // namespace

void TouchRouter::handle(TouchId id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        begin(id, position);
    } else if (phase == TouchPhase::Cancelled) {
        cancel(id);
    } else {
        follow(id, phase, position);
    }
}

void TouchRouter::begin(TouchId id, Point position) {
    // A second Began for the same id first ends the earlier touch, so its holder is not left
    // waiting.
    cancel(id);
    if (!isBlocked_) {
        const Finger finger{.start = position, .position = position};
        // Recorded before delivery, because deliver looks the finger up to set its holder. A
        // blocked touch is never recorded, so its later moves and its end are ignored too.
        fingers_[id] = finger;
        deliver(id, finger, TouchPhase::Began);
    }
}

void TouchRouter::follow(TouchId id, TouchPhase phase, Point position) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) {
        return;
    }
    found->second.position = position;
    // A copy, since the entry may be erased below or by a listener. It also keeps the holder alive
    // during the delivery.
    const Finger finger = found->second;
    const bool isSpent = finger.holder && !finger.holder->isWithin(root_);
    // An ended finger goes before its listeners run, so a cancelAll from one of them cannot end
    // the same touch twice.
    if (isSpent || phase == TouchPhase::Ended) {
        fingers_.erase(found);
    }
    if (isSpent) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(finger.holder.get())) {
        deliverToButton(*button, finger, phase);
    } else {
        deliver(id, finger, phase);
    }
}

void TouchRouter::deliver(TouchId id, const Finger& finger, TouchPhase phase) {
    for (const auto& object : objectsAt(finger.position)) {
        if (!object->isWithin(root_)) {
            return; // A listener above has changed the screen under this touch.
        }
        if (!accepts(*object, phase)) {
            continue;
        }
        auto* button = dynamic_cast<Button*>(object.get());
        if (button != nullptr && isHeld(*button)) {
            fingers_.erase(id); // A button answers one finger at a time.
            return;
        }
        const bool consumes = object->touchMode() == TouchMode::Consume;
        // Set before the dispatch, so that a listener which cancels touches, for instance by
        // opening a modal overlay, gets its own Cancelled. The entry is missing when the touch is
        // ending or was cancelled on the way.
        if (const auto held = fingers_.find(id); consumes && held != fingers_.end()) {
            held->second.holder = object;
        }
        if (button != nullptr) {
            deliverToButton(*button, finger, phase);
        } else {
            object->dispatchTouch({phase, finger.position, finger.start, *object});
        }
        if (consumes) {
            return;
        }
    }
}

void TouchRouter::deliverToButton(Button& button, const Finger& finger, TouchPhase phase) {
    const bool isInside = button.contains(finger.position);
    // Sliding off releases the button and sliding back presses it again, as the finger stays with
    // it.
    button.isPressed_ = isInside && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
    // Only an end inside an enabled, visible button arrives as Ended; other ends arrive as
    // Cancelled.
    if (phase == TouchPhase::Ended && !(isInside && button.isEnabled && button.isShown())) {
        phase = TouchPhase::Cancelled;
    }
    button.dispatchTouch({phase, finger.position, finger.start, button});
}

void TouchRouter::cancel(TouchId id) {
    // Taken out before the listener runs, so a nested cancel finds nothing, and the loop in
    // cancelAll gets shorter with each call.
    const auto node = fingers_.extract(id);
    if (node.empty()) {
        return;
    }
    const Finger& finger = node.mapped();
    if (!finger.holder || !finger.holder->isWithin(root_)) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(finger.holder.get())) {
        deliverToButton(*button, finger, TouchPhase::Cancelled);
    } else {
        finger.holder->dispatchTouch({TouchPhase::Cancelled, finger.position, finger.start, *finger.holder});
    }
}

void TouchRouter::cancelWithin(const DisplayObject& subtree) {
    // The ids are gathered first, because the listeners that cancel runs may change the map. An id
    // that has gone by then is ignored.
    std::vector<TouchId> held;
    for (const auto& [id, finger] : fingers_) {
        if (finger.holder && finger.holder->isWithin(subtree)) {
            held.push_back(id);
        }
    }
    for (const TouchId id : held) {
        cancel(id);
    }
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty()) {
        cancel(fingers_.begin()->first);
    }
}

// Follows the rules of deliver for a beginning touch without telling any object. It does not look
// at whether a button is already held.
const DisplayObject* TouchRouter::consumerAt(Point position) const {
    if (isBlocked_) {
        return nullptr;
    }
    for (const auto& object : objectsAt(position)) {
        if (accepts(*object, TouchPhase::Began) && object->touchMode() == TouchMode::Consume) {
            return object.get();
        }
    }
    return nullptr;
}

bool TouchRouter::isHeld(const Button& button) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& entry) { return entry.second.holder.get() == &button; });
}

// A disabled button lets the touch through to what lies below. Later phases are refused because
// follow sends them straight to the button that holds the finger, so a finger sliding onto a
// button does not press it.
bool TouchRouter::accepts(const DisplayObject& object, TouchPhase phase) {
    const auto* button = dynamic_cast<const Button*>(&object);
    return object.hasTouchListener() &&
           (button == nullptr || (button->isEnabled && phase == TouchPhase::Began));
}

std::vector<std::shared_ptr<DisplayObject>> TouchRouter::objectsAt(Point position) const {
    std::vector<std::shared_ptr<DisplayObject>> found;
    collect(root_, position, found);
    return found;
}

} // namespace vellmoor
