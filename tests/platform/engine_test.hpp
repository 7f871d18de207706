#pragma once

#include "platform/engine/engine.hpp"

#include <gmock/gmock.h>

#include <utility>

namespace vellmoor {

/// A bare engine in which every image is 100 by 40 pixels and every sound lasts 100 ms.
class EngineTest : public testing::Test, private Resources, private AudioOutput {
protected:
    /// What the console printed and what the test noted, in order.
    std::vector<std::string> events;
    Console console{[this](const std::string& line) { events.push_back(line); }};
    Engine engine{Screen::filling({1280, 720}), *this, *this, console};
    Scope scope{engine.scheduler};

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.step();
        }
    }

    /// A callback that adds to `events`.
    Callback note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }

    /// A listener that adds "`name` began" and so on to `events`.
    TouchListener noteTouches(const std::string& name) {
        return [this, name](const TouchEvent& event) {
            constexpr std::array phases{" began", " moved", " ended", " cancelled"};
            events.push_back(name + phases.at(static_cast<std::size_t>(event.phase)));
        };
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// A button of 100 by 40 points that notes its touches.
    Button& addButton(Group& group, const std::string& name, Point position) {
        auto& button = group.add<Button>(engine.resources, ImageFile{"up.png"}, ImageFile{"down.png"});
        button.moveTo(position);
        button.onTouch(noteTouches(name));
        return button;
    }

    void tap(Point position) {
        engine.touch(1, TouchPhase::Began, position);
        engine.touch(1, TouchPhase::Ended, position);
    }

private:
    std::optional<Size> imageSize(const ImageFile& /*file*/) override { return Size{100, 40}; }
    Size textSize(std::string_view text, Font /*font*/, double fontSize) override {
        return {static_cast<double>(text.size()) * fontSize / 2, fontSize};
    }
    std::optional<Millis> load(const std::string& /*file*/) override { return 100ms; }
    void play(const std::string& /*file*/, int /*channel*/, int /*loops*/) override {}
    void stop(int /*channel*/) override {}
    void setVolume(int /*channel*/, double /*volume*/) override {}
};

} // namespace vellmoor
