#pragma once

#include "core/coins.hpp"
#include "platform/engine/scheduler.hpp"

namespace vellmoor {

class Game;

/// What the chrome's buttons do. They reach into most of the game, which is why this is apart from
/// `UtilityInterface`, on which most of the game depends.
class ChromeControls {
public:
    explicit ChromeControls(Game& game);

    /// Raises the bet to the minimum of the board on screen. Runs every frame.
    void keepBetAboveMinimum();

private:
    void wirePageButtons();
    void wireBetButtons();
    void wireBuyBottom();
    void onRelease(const std::string& id, Callback action, const char* pressSound = nullptr);
    void onBetRelease(const std::string& id, Callback action, const char* pressSound);
    void click(const char* sound) const;
    void openShop(std::string_view source);
    void setBet(Coins bet);

    Game& game_;
};

} // namespace vellmoor
