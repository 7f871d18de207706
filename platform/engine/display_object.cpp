/*
 * Keeps the display tree consistent and maps between an object's own units and content points. A
 * group's `children_` own the objects while `parent_` is a plain pointer back, so insertion and
 * removal must change both together. Geometry and visibility are worked out by walking up the
 * parents at each call.
 */
#include "platform/engine/display_object.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace vellmoor {

void DisplayObject::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

bool DisplayObject::isShown() const {
    return isVisible && alpha > 0 && (parent_ == nullptr || parent_->isShown());
}

void DisplayObject::toFront() {
    if (parent_ != nullptr) {
        parent_->insert(*this);
    }
}

void DisplayObject::removeSelf() {
    if (Group* group = std::exchange(parent_, nullptr)) {
        // Keeps the object alive through the erase, which may drop the group's last reference; it
        // is then freed as this function returns.
        const auto self = shared_from_this();
        std::erase(group->children_, self);
    }
}

Rect DisplayObject::bounds() const {
    const auto [width, height] = size();
    return {-anchor.x * width, -anchor.y * height, width, height};
}

Affine DisplayObject::transform() const {
    if (rotation == 0) {
        return {xScale, 0, 0, yScale, x, y};
    }
    // Scales first, then rotates. At 90 degrees with `xScale` 2, the point (1, 0) lands at (0, 2)
    // from the position, which is clockwise because y grows downwards.
    const double sine = std::sin(rotation * std::numbers::pi / 180);
    const double cosine = std::cos(rotation * std::numbers::pi / 180);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, x, y};
}

Affine DisplayObject::contentTransform() const {
    return parent_ != nullptr ? parent_->contentTransform() * transform() : transform();
}

bool DisplayObject::contains(Point contentPoint) const {
    // There is no inverse at a scale of 0, so such an object contains no point.
    const std::optional<Affine> toLocal = contentTransform().inverse();
    return toLocal && bounds().contains(toLocal->apply(contentPoint));
}

void DisplayObject::onTouch(TouchListener listener, TouchMode mode) {
    touchListener_ = std::move(listener);
    touchMode_ = mode;
}

void DisplayObject::dispatchTouch(const TouchEvent& event) const {
    // A copy, since the listener may replace or remove itself.
    if (const TouchListener listener = touchListener_) {
        listener(event);
    }
}

Group::~Group() {
    removeChildren();
}

void Group::insert(std::shared_ptr<DisplayObject> object) {
    // The parameter holds its own reference, so leaving the old group cannot free the object.
    object->removeSelf();
    object->parent_ = this;
    children_.push_back(std::move(object));
}

void Group::removeChildren() {
    while (!children_.empty()) {
        // Cleared first, since a child that is also held elsewhere would otherwise point to a
        // group that may be gone.
        children_.back()->parent_ = nullptr;
        children_.pop_back();
    }
}

// `visit` must not add or remove children of a group that is being walked, as that would upset the
// loop.
void Group::forEachDescendant(const std::function<void(DisplayObject&)>& visit) const {
    for (const auto& child : children_) {
        visit(*child);
        if (const auto* group = dynamic_cast<const Group*>(child.get())) {
            group->forEachDescendant(visit);
        }
    }
}

} // namespace vellmoor
