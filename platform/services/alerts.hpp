#pragma once

#include "platform/engine/engine.hpp"

#include <deque>

namespace vellmoor {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
    /// Hears which button was pressed, counted from 1, after the alert has gone.
    std::function<void(int button)> onComplete;
};

/// The system's alert dialogs: drawn above everything, modal to touch, one at a time in the order asked.
/// The game runs on behind them.
class Alerts {
public:
    explicit Alerts(Engine& engine) : engine_(engine), layer_(engine.systemLayer.add<Group>()) {}

    void show(Alert alert);

    /// The alert on screen, if any.
    [[nodiscard]] const Alert* front() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// Presses a button of the front alert, counted from 1; false when there is no such button.
    bool press(int button);
    /// Runs as each alert is asked for, even one that queues behind another, so that the game can hold back
    /// what it runs behind them. Replaces any earlier listener.
    void onAlertRequested(Callback listener) { requestListener_ = std::move(listener); }

private:
    void present();
    void addButton(Group& card, const Rect& place, const std::string& label, int number);

    Engine& engine_;
    Group& layer_;
    std::deque<Alert> queue_;
    Callback requestListener_;
};

} // namespace vellmoor
