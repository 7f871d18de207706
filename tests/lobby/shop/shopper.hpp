#pragma once

#include "app/app.hpp"
#include "tests/support/game_fixture.hpp"

namespace vellmoor {

/// A player in front of the selling pages.
class Shopper : public GameFixture {
public:
    using GameFixture::GameFixture;

    /// Opens a page and waits until its products are on sale.
    void browse(const std::string& page, const OverlayParams& params = {}) {
        showOverlay(page, params);
        wait(1100ms);
    }

    void storeAnswers(TransactionState state, Millis delay = {}) { app().store.answerWith({state, delay}); }

    /// Closes every alert and gives their messages.
    std::vector<std::string> takeAlerts() {
        std::vector<std::string> messages;
        while (const Alert* alert = game().alerts.front()) {
            messages.push_back(alert->message);
            pressAlert(static_cast<int>(alert->buttons.size()));
        }
        return messages;
    }
};

} // namespace vellmoor
