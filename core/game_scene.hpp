#pragma once

#include "core/game.hpp"

namespace vellmoor {

/// A scene of this game.
class GameScene : public Scene {
public:
    explicit GameScene(Game& owner) : Scene(owner.engine.scheduler), game(owner) {}

protected:
    Game& game;
};

} // namespace vellmoor
