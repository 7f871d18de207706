#pragma once

#include "core/game_scene.hpp"

namespace vellmoor {

/// The splash, which leads to the first board and brings up the chrome as it goes.
class SceneLoadingPage final : public GameScene {
public:
    /// The left edge of the bar; every other picture is centred on the screen.
    static constexpr DesignPoint barLocation{-120, 156};

    explicit SceneLoadingPage(Game& owner);

    void willShow() override;
    void didShow() override;
    void willHide() override;
    void destroy() override;

private:
    void growBar(int step);

    Image* bar_;
};

} // namespace vellmoor
