#pragma once

#include "core/game_scene.hpp"
#include "lobby/menu/bonus_panel.hpp"
#include "lobby/menu/menu_ads.hpp"
#include "lobby/menu/stage_pages.hpp"

namespace vellmoor {

/// The lobby, where the player chooses a board and collects the menu bonus.
class SceneMenu final : public GameScene {
public:
    SceneMenu(Game& owner, UtilityServer& server);

    void willShow() override;
    void didShow() override;
    void willHide() override;
    void destroy() override;

private:
    void createBottomButtons();

    // In drawing order
    Group& background_;
    StagePages pages_;
    MenuAds menuAds_;
    Group& bottomButtons_;
    BonusPanel bonusPanel_;
    Spinner& spinner_;
};

} // namespace vellmoor
