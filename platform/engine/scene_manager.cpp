/*
 * Opens scenes and overlays from named factories and sends them their show and hide events. A
 * scene change moves the old scene to leaving_, builds the new one into scene_ and, for a fade,
 * hides the swap behind a veil; finishSceneChange completes both kinds. Overlays live in a layer
 * of their own. What is hidden goes through discard into discarded_ and stays in memory until
 * freeDiscarded, because its own code may have asked for the change and may still be running.
 */
#include "platform/engine/scene_manager.hpp"

#include "platform/engine/shapes.hpp"

#include <utility>

namespace vellmoor {

SceneManager::SceneManager(Group& stage, const Screen& screen, Scheduler& scheduler, TouchRouter& touches)
    : sceneLayer_(stage.add<Group>()), overlayLayer_(stage.add<Group>()), screen_(screen), touches_(touches),
      fade_(scheduler) {}

// A second factory under the same name replaces the first.
void SceneManager::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

// In the map's sorted order, not the order of adding.
std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& entry : factories_) {
        names.push_back(entry.first);
    }
    return names;
}

void SceneManager::gotoScene(const std::string& name, SceneOptions options) {
    const Factory& create = factories_.at(name);
    // Copied first: the caller's name may belong to the scene that is about to go.
    Slot opened{name, nullptr};
    // A veil means that a fade is unfinished. Ending it now gives the incoming scene its didShow
    // before its willHide and empties leaving_ for reuse.
    if (veil_ != nullptr) {
        finishSceneChange();
    }
    // Must come while the old views are in the tree: a holder that has left it is no longer told
    // that its touch was cancelled.
    touches_.cancelAll();
    hideOverlay();
    // From here until the factory returns, scene() is null, also for the old scene's willHide.
    leaving_ = std::exchange(scene_, {}).scene;
    if (leaving_) {
        leaving_->willHide();
        leaving_->close();
    }
    opened.scene = create({});
    scene_ = std::move(opened);
    sceneLayer_.insert(scene_.scene->view());
    scene_.scene->willShow();
    if (options.effect == SceneEffect::Fade && options.time > Millis{}) {
        startFade(options.time);
    } else {
        finishSceneChange();
    }
}

void SceneManager::startFade(Millis time) {
    touches_.setBlocked(true);
    scene_.scene->view().isVisible = false;
    veil_ = &sceneLayer_.add<Rectangle>(Screen::content, RgbaColor{});
    veil_->moveTo(screen_.viewable.center());
    veil_->alpha = 0;
    const auto swapViews = [this] {
        scene_.scene->view().isVisible = true;
        if (leaving_) {
            leaving_->view().isVisible = false;
        }
    };
    // With a time of 500 ms the veil is full at 250, when the views swap, and gone at 500. This
    // transition must be made first: they run in the order made, so the second one reads alpha 1
    // as its start value.
    fade_.transition(*veil_, {.time = time / 2, .alpha = 1, .onComplete = swapViews});
    fade_.transition(*veil_, {.delay = time / 2, .time = time / 2, .alpha = 0, .onComplete = [this] {
                                  finishSceneChange();
                              }});
}

void SceneManager::finishSceneChange() {
    if (veil_ != nullptr) {
        // When a new change cuts the fade short, its remaining callbacks must not act on the next
        // scene.
        fade_.cancelAll();
        std::exchange(veil_, nullptr)->removeSelf();
        touches_.setBlocked(false);
        scene_.scene->view().isVisible = true;
    }
    if (leaving_) {
        discard(std::move(leaving_));
    }
    scene_.scene->didShow();
}

void SceneManager::showOverlay(const std::string& name, const OverlayOptions& options) {
    const Factory& create = factories_.at(name);
    Slot opened{name, nullptr};
    if (options.isModal) {
        touches_.cancelWithin(sceneLayer_);
    }
    // A loop, because the events that hideOverlay sends may open yet another overlay.
    while (overlay_.scene) {
        hideOverlay();
    }
    if (options.isModal && modalListener_) {
        modalListener_();
    }
    opened.scene = create(options.params);
    overlay_ = std::move(opened);
    Scene& overlay = *overlay_.scene;
    if (options.isModal) {
        shield_ = &overlayLayer_.add<TouchShield>();
    }
    overlayLayer_.insert(overlay.view());
    overlay.willShow();
    // willShow may have hidden or replaced this overlay. It is then kept in discarded_, so its
    // address cannot have been reused.
    if (overlay_.scene.get() != &overlay) {
        return;
    }
    if (options.effect == SceneEffect::None) {
        overlay.didShow();
    } else {
        startOverlayEffect(overlay, options);
    }
}

void SceneManager::startOverlayEffect(Scene& overlay, const OverlayOptions& options) {
    Group& view = overlay.view();
    if (options.effect == SceneEffect::FromRight) {
        // One visible width to the right. On a 1024 by 768 display the view shows about 26.7 to
        // 453.3, so its left visible edge starts at 26.7 + 426.7, the right edge of the display.
        view.x = screen_.viewable.width;
    } else if (options.effect == SceneEffect::ZoomOutIn) {
        view.moveTo(screen_.viewable.center());
        view.xScale = view.yScale = 0;
    } else {
        view.alpha = 0;
    }
    // The overlay owns the transition, so one that is replaced on its way in never hears that it has shown.
    overlay.transition(view, {.time = options.time,
                              .x = 0,
                              .y = 0,
                              .xScale = 1,
                              .yScale = 1,
                              .alpha = 1,
                              .easing = Easing::OutQuad,
                              .onComplete = [&overlay] { overlay.didShow(); }});
}

void SceneManager::hideOverlay() {
    // Emptied before any event is sent, so a nested call finds no overlay and returns.
    std::unique_ptr<Scene> overlay = std::exchange(overlay_, {}).scene;
    if (!overlay) {
        return;
    }
    if (shield_ != nullptr) {
        std::exchange(shield_, nullptr)->removeSelf();
    }
    // Out of the tree first: a finger still on it is spent, and none of its listeners runs again.
    overlay->view().removeSelf();
    overlay->willHide();
    overlay->close();
    discard(std::move(overlay));
}

void SceneManager::clear() {
    // The fade's callbacks use scene_, so they must end before it is emptied.
    fade_.cancelAll();
    overlay_ = {};
    scene_ = {};
    leaving_.reset();
    freeDiscarded();
}

void SceneManager::discard(std::unique_ptr<Scene> scene) {
    scene->view().removeSelf();
    scene->didHide();
    scene->destroy();
    discarded_.push_back(std::move(scene));
}

} // namespace vellmoor
