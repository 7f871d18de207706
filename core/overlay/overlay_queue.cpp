#include "core/overlay/overlay_queue.hpp"

#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

void OverlayQueue::show(const std::string& name, const OverlayOptions& options) {
    waiting_.push_back({name, options});
    showNext();
}

void OverlayQueue::showNext() {
    // One that shows no prize, such as the level-up panel, gives way to the next at once, as it would had
    // both opened when they were asked for.
    while (!waiting_.empty() && !isPrizeOnScreen()) {
        const Request next = std::move(waiting_.front());
        waiting_.pop_front();
        scenes_.showOverlay(next.name, next.options);
    }
}

bool OverlayQueue::isPrizeOnScreen() const {
    const auto* overlay = dynamic_cast<const GameOverlay*>(scenes_.overlay());
    return overlay != nullptr && overlay->showsPrize();
}

} // namespace vellmoor
