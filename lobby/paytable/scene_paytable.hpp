#pragma once

#include "core/overlay/game_overlay.hpp"
#include "core/server_image.hpp"

namespace vellmoor {

/// The paytable of the board `sceneName`, as pictures to leaf through.
class ScenePaytable final : public GameOverlay {
public:
    ScenePaytable(Game& owner, const OverlayParams& params);

    /// The files of the keys "Paytable1", "Paytable2" and so on, by rising number.
    [[nodiscard]] static std::vector<std::string> pagesOf(const ServerImageList& list);

    void destroy() override;

private:
    void createPages(const std::string& boardName);
    void turn(int turns);

    UtilityImage::Images pages_;
    int current_ = 0;
};

} // namespace vellmoor
