/*
 * Gives the scene manager a maker for each scene name, which builds a new object from the game
 * whenever it is called. `add` picks the constructor at compile time, so the opener's params reach
 * just the types that accept them. The names are the keys for opening scenes, as App does with
 * SceneLoadingPage. Registration happens in the body of App's constructor, when the members
 * captured here already exist.
 */
#include "app/scene_registry.hpp"

#include "app/app.hpp"
#include "board/bonus/scene_bonus_daily.hpp"
#include "board/bonus/scene_bonus_free_spin.hpp"
#include "board/bonus/scene_bonus_level_clear.hpp"
#include "board/bonus/scene_bonus_mega_win.hpp"
#include "board/bonus/scene_bonus_review.hpp"
#include "board/scene/scene_board.hpp"
#include "board/wheel/scene_prize_wheel.hpp"
#include "boards/catalog.hpp"
#include "core/overlay/overlay_params.hpp"
#include "core/scene_loading_page.hpp"
#include "lobby/menu/scene_menu.hpp"
#include "lobby/options/scene_option.hpp"
#include "lobby/paytable/scene_paytable.hpp"
#include "lobby/shop/coin_pages.hpp"
#include "lobby/shop/piggy_pages.hpp"
#include "lobby/shop/vip_pages.hpp"
#include "lobby/shop/wheel_page.hpp"
#include "lobby/wheels/scene_menu_wheel.hpp"

namespace vellmoor {
namespace {

/// Registers `T`, built from the game, then `extras`, then the opener's params if it takes them.
/// The extras must live as long as the app.
template <typename T, typename... Extras>
void add(App& app, const std::string& name, Extras&... extras) {
    // Holds references to the game and the extras, not copies, because it is called long after
    // `add` has returned.
    app.engine.scenes.add(name, [&game = app.game, &extras...]([[maybe_unused]] const std::any& params) {
        // A type that takes the params last gets them. One that does not is built without them,
        // and fails to compile if that does not fit either.
        if constexpr (std::is_constructible_v<T, Game&, Extras&..., const OverlayParams&>) {
            // The pointer form of any_cast gives null instead of throwing when the opener passed
            // nothing or another type; default params are used then.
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
        // One scene type serves every board, told apart by name and description. The description
        // is captured by reference, so the loop variable must be a reference too: a copy would die
        // with each pass.
        add<SceneBoard>(app, board.boardName, board);
    }

    // Board wheels and bonus overlays
    add<ScenePrizeWheel>(app, "SceneMiniWheel", miniWheel());
    add<ScenePrizeWheel>(app, "SceneMiniRwbWheel", miniRwbWheel());
    add<ScenePrizeWheel>(app, "SceneMiniQuickFireWheel", miniQuickFireWheel());
    add<SceneBonusLevelClear>(app, "SceneBonusLevelClear");
    add<SceneBonusMegaWin>(app, "SceneBonusMegaWin");
    add<SceneBonusMegaWinWithTotal>(app, "SceneBonusMegaWinWithTotal");
    add<SceneBonusFreeSpin>(app, "SceneBonusFreeSpin");
    add<SceneBonusFreeSpinTotalWin>(app, "SceneBonusFreeSpinTotalWin");
    add<SceneBonusReview>(app, "SceneBonusReview");
    add<SceneBonusDaily>(app, "SceneBonusDaily");

    // Lobby
    add<SceneMenuWheel>(app, "SceneMiniWheelMenuMega", menuMegaWheel());
    add<SceneMenuWheel>(app, "SceneMiniWheelMenuPay", menuPayWheel());
    add<SceneMenu>(app, "SceneMenu", app.server);
    add<ScenePaytable>(app, "ScenePaytable");

    // Shop, offers and options
    add<SceneBuyCoins>(app, "SceneBuyCoins", app.purchaseFlow);
    add<SceneBuyOutOfCredit>(app, "SceneBuyOutOfCredit", app.purchaseFlow);
    add<SceneBuyAd>(app, "SceneBuyAd", app.purchaseFlow);
    add<SceneBuyAdPiggy>(app, "SceneBuyAdPiggy", app.purchaseFlow);
    add<SceneBuyAdPiggySmall>(app, "SceneBuyAdPiggySmall", app.purchaseFlow);
    add<SceneBuyAdVip>(app, "SceneBuyAdVip", app.purchaseFlow);
    add<SceneBuyAdVipInfo>(app, "SceneBuyAdVipInfo", app.purchaseFlow);
    add<SceneBuyAdVipSmall>(app, "SceneBuyAdVipSmall", app.purchaseFlow);
    add<SceneBuyAdWheel>(app, "SceneBuyAdWheel", app.purchaseFlow);
    add<SceneOption>(app, "SceneOption");
}

} // namespace vellmoor
