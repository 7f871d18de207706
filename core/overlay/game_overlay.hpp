#pragma once

#include "core/game_scene.hpp"
#include "core/overlay/overlay_params.hpp"

namespace vellmoor {

/// What an overlay does to the chrome while it is open.
enum class ChromeTreatment {
    Untouched,
    DisableButtons,
    HideBoardBars, ///< buttons disabled, and the top and stage bars hidden; the VIP bar stays as it is
    HideBars,      ///< buttons disabled, and every bar hidden
    VipBarOnly,    ///< buttons disabled, and only the VIP bar shown, with the points still needed
};

/// An overlay that leaves the chrome as it found it, whether it closes itself or is replaced.
/// A subclass that overrides a show or hide event calls this class's too.
class GameOverlay : public GameScene {
public:
    GameOverlay(Game& owner, ChromeTreatment treatment) : GameScene(owner), treatment_(treatment) {}

    /// Holds the buttons disabled until it hides, whatever enables them meanwhile beneath it.
    void willShow() override;
    /// Hides the bars.
    void didShow() override;
    /// Undoes both.
    void willHide() override;

    /// It shows what the player has won or bought, and nothing that is asked for meanwhile takes its place
    /// (`OverlayQueue`).
    [[nodiscard]] virtual bool showsPrize() const { return false; }

protected:
    /// Adds the picture that takes the place of a board's hidden bars. It shows only over a board.
    void createCover();
    /// Hides and discards the overlay, and opens at once what waited for it.
    void hide();

private:
    ChromeTreatment treatment_;
    Image* cover_ = nullptr;
    bool holdsButtons_ = false;
    bool hidBars_ = false;
    bool metStageBar_ = false;
    bool metVipBar_ = false;
};

/// The coin shower, over coins that have just been credited; only its timer closes it.
inline constexpr const char* coinShower = "SceneBonusMegaWin";
[[nodiscard]] OverlayOptions coinShowerOptions();

/// Opens the coin shower in place of the overlay on screen.
void openMegaWinOverlay(SceneManager& scenes);

} // namespace vellmoor
