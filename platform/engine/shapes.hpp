#pragma once

#include "platform/engine/display_object.hpp"

namespace vellmoor {

/// A text of one or more lines, each centred on the widest.
class Text : public DisplayObject {
public:
    explicit Text(Resources& resources) : resources_(resources) {}

    std::string string;
    Font font = Font::Bold;
    double fontSize = 12; ///< content points
    RgbaColor color{1, 1, 1, 1};
    /// A text that would be wider is shown in a smaller size.
    std::optional<double> maxWidth;

    /// The size in which the text is drawn: `fontSize`, or less under `maxWidth`.
    [[nodiscard]] double fittedFontSize() const { return fontSize * fit(naturalSize()); }

    [[nodiscard]] Size size() const override;
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    [[nodiscard]] Size naturalSize() const { return resources_.textSize(string, font, fontSize); }
    [[nodiscard]] double fit(Size natural) const;

    Resources& resources_;
};

class Rectangle : public DisplayObject {
public:
    Rectangle(Size size, RgbaColor fill) : color(fill), size_(size) {}

    RgbaColor color;
    double cornerRadius = 0;

    [[nodiscard]] Size size() const override { return size_; }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    Size size_;
};

class Circle : public DisplayObject {
public:
    Circle(double circleRadius, RgbaColor fill) : radius(circleRadius), color(fill) {}

    double radius;
    RgbaColor color;

    [[nodiscard]] Size size() const override { return {2 * radius, 2 * radius}; }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
};

/// A polyline through points in its own units.
class Line : public DisplayObject {
public:
    std::vector<Point> points;
    RgbaColor color;
    double strokeWidth = 1;

    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }
};

/// The busy indicator: a ring of dots whose brightest one goes round while it runs.
class Spinner : public DisplayObject {
public:
    static constexpr int dotCount = 12;

    explicit Spinner(const FrameClock& clock) : clock_(clock) {}

    void start() { isRunning_ = true; }
    void stop() { isRunning_ = false; }

    /// The brightest dot, from 0 at the top, clockwise.
    [[nodiscard]] int leadingDot() const {
        return isRunning_ ? static_cast<int>(clock_.frame() % dotCount) : 0;
    }

    [[nodiscard]] Size size() const override { return {36, 36}; }
    void accept(DisplayVisitor& visitor) const override { visitor.visit(*this); }

private:
    const FrameClock& clock_;
    bool isRunning_ = false;
};

/// Draws nothing and swallows every touch that reaches it, anywhere on the screen.
class TouchShield : public DisplayObject {
public:
    TouchShield() {
        onTouch([](const TouchEvent&) {});
    }

    [[nodiscard]] bool contains(Point) const override { return true; }
    void accept(DisplayVisitor&) const override {}
};

} // namespace vellmoor
