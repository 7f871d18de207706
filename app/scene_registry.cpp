#include "app/scene_registry.hpp"

#include "app/app.hpp"
#include "board/scene/scene_board.hpp"
#include "boards/catalog.hpp"
#include "core/overlay/overlay_params.hpp"
#include "core/scene_loading_page.hpp"

namespace vellmoor {
namespace {

/// Registers `T`, built from the game, then `extras`, then the opener's params if it takes them.
/// The extras must live as long as the app.
template <typename T, typename... Extras>
void add(App& app, std::string name, Extras&... extras) {
    app.engine.scenes.add(
        std::move(name), [&game = app.game, &extras...]([[maybe_unused]] const std::any& params) {
            if constexpr (std::is_constructible_v<T, Game&, Extras&..., const OverlayParams&>) {
                const auto* given = std::any_cast<OverlayParams>(&params);
                return std::make_unique<T>(game, extras..., given != nullptr ? *given : OverlayParams{});
            } else {
                return std::make_unique<T>(game, extras...);
            }
        });
}

} // namespace

void registerScenes(App& app) {
    add<SceneLoadingPage>(app, "SceneLoadingPage");

    // Boards
    for (const BoardDescription& board : allBoards()) {
        add<SceneBoard>(app, board.boardName, board);
    }

    // Board wheels and bonus overlays

    // Lobby

    // Shop, offers and options
}

} // namespace vellmoor
