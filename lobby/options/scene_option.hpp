#pragma once

#include "core/overlay/game_overlay.hpp"

namespace vellmoor {

/// The options page: the sound switch, the way to the shop, and the links that leave the game.
class SceneOption final : public GameOverlay {
public:
    explicit SceneOption(Game& owner);

    void destroy() override;

private:
    /// `place` counts down the column from 0.
    Button& addButton(std::string id, ButtonFiles files, int place, Callback action);

    void setSoundOn(bool isOn);
    void showSoundSwitch();
    void buyMore();
    void rate();
    void mail(std::string_view encodedSubject, std::string_view body) const;
    void showTerms() const;

    Button* soundOn_;
    Button* soundOff_;
};

} // namespace vellmoor
