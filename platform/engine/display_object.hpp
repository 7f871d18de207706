#pragma once

#include "platform/engine/geometry.hpp"
#include "platform/engine/resources.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor {

class Circle;
class DisplayObject;
class Group;
class Image;
class Line;
class Rectangle;
class Spinner;
class Text;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase;
    Point position; ///< in content points
    Point start;    ///< where the finger went down
    DisplayObject& target;
};

using TouchListener = std::function<void(const TouchEvent&)>;

/// Whether a touch ends at an object or goes on to those beneath it.
enum class TouchMode { Consume, PassOn };

/// Offsets of an object's corners in its own units: top left, bottom left, bottom right, top right.
using Corners = std::array<Point, 4>;

/// An image whose brightness decides how much of an object shows; nothing shows outside it.
struct Mask {
    ImageFile file;
    Point offset; ///< of the mask's centre from the object's, in the object's own units
};

/// Tells the kinds of display object apart, for drawing and inspection.
class DisplayVisitor {
public:
    virtual ~DisplayVisitor() = default;
    virtual void visit(const Group&) {}
    virtual void visit(const Image&) {}
    virtual void visit(const Text&) {}
    virtual void visit(const Rectangle&) {}
    virtual void visit(const Circle&) {}
    virtual void visit(const Line&) {}
    virtual void visit(const Spinner&) {}
};

/// A node of the display tree. Its group owns it; whoever built it keeps a plain reference, which is good
/// until the object or a group above it is removed.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string id;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;
    bool isVisible = true;
    Point anchor{0.5, 0.5}; ///< the point that stands at (x, y): (0, 0) is top left, (1, 1) bottom right
    Corners corners{};      ///< images only
    std::optional<Mask> mask;

    void moveTo(Point position);

    // The tree
    [[nodiscard]] Group* parent() const { return parent_; }
    /// True for `ancestor` itself too.
    [[nodiscard]] bool isWithin(const DisplayObject& ancestor) const;
    /// Visible and not wholly transparent, as is every group above it.
    [[nodiscard]] bool isShown() const;
    void toFront();
    /// Takes the object out of the tree and frees it; its transitions end with it.
    void removeSelf();
    virtual void accept(DisplayVisitor& visitor) const = 0;

    // Geometry
    /// The size before scaling; groups and lines have none.
    [[nodiscard]] virtual Size size() const { return {}; }
    /// The object's rectangle in its own units, around its anchor.
    [[nodiscard]] Rect bounds() const;
    /// From the object's own units to its parent's.
    [[nodiscard]] Affine transform() const;
    /// From the object's own units to content points.
    [[nodiscard]] Affine contentTransform() const;
    /// The middle of `bounds`, in content points.
    [[nodiscard]] Point contentCenter() const { return contentTransform().apply(bounds().center()); }
    [[nodiscard]] virtual bool contains(Point contentPoint) const;

    // Touch
    /// Sets the object's one touch listener; an empty one removes it.
    void onTouch(TouchListener listener, TouchMode mode = TouchMode::Consume);
    [[nodiscard]] bool hasTouchListener() const { return static_cast<bool>(touchListener_); }
    [[nodiscard]] TouchMode touchMode() const { return touchMode_; }
    void dispatchTouch(const TouchEvent& event) const;

private:
    friend class Group;

    Group* parent_ = nullptr;
    TouchListener touchListener_;
    TouchMode touchMode_ = TouchMode::Consume;
};

/// Holds objects, the last one on top, and moves, scales, fades and hides them together.
class Group : public DisplayObject {
public:
    ~Group() override;

    /// Makes the group a container that shows only what lies in this size around its anchor.
    std::optional<Size> clip;

    /// Builds an object on top of the others.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        insert(object);
        return *object;
    }
    /// Puts an object on top, taking it from wherever it was, this group included.
    void insert(DisplayObject& object) { insert(object.shared_from_this()); }
    void removeChildren();

    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// Calls `visit` for everything below the group, in drawing order.
    void forEachDescendant(const std::function<void(DisplayObject&)>& visit) const;

    [[nodiscard]] Size size() const override { return clip.value_or(Size{}); }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    friend class DisplayObject;

    void insert(std::shared_ptr<DisplayObject> object);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace vellmoor
