#pragma once

#include "platform/engine/scene_manager.hpp"

#include <deque>

namespace vellmoor {

/// Opens the overlays that may be asked for at any moment: what a purchase that the store confirms late
/// shows, what a spin has won, which may settle under a prize that opened in mid-spin, and the offers and
/// prompts that the game schedules, such as the banner that a board asks for as it opens. None of them takes
/// the place of an overlay that shows the player a prize: they wait, in the order asked, until it has closed.
class OverlayQueue {
public:
    explicit OverlayQueue(SceneManager& scenes) : scenes_(scenes) {}

    /// Opens the overlay now, unless a prize is on screen.
    void show(const std::string& name, const OverlayOptions& options = {});
    /// Opens what waits, once no prize is on screen. Called as an overlay closes, before any timer can run
    /// beneath. Only a prize's own next step, such as a wheel's total, replaces it directly: every prize is
    /// modal and holds the chrome's buttons, so no page opens from them or from the scene beneath, and the
    /// board's timers wait under it.
    void showNext();
    /// The overlay on screen shows what the player has won or bought, and waits to be seen.
    [[nodiscard]] bool isPrizeOnScreen() const;

private:
    struct Request {
        std::string name;
        OverlayOptions options;
    };

    SceneManager& scenes_;
    std::deque<Request> waiting_;
};

} // namespace vellmoor
