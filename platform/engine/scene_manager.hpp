#pragma once

#include "platform/engine/scene.hpp"
#include "platform/engine/screen.hpp"
#include "platform/engine/touch_router.hpp"

#include <any>

namespace vellmoor {

enum class SceneEffect { None, Fade, FromRight, ZoomOutIn };

struct SceneOptions {
    SceneEffect effect = SceneEffect::None; ///< `Fade` or `None`
    Millis time{};
};

struct OverlayOptions {
    SceneEffect effect = SceneEffect::None;
    Millis time{150};
    /// Touches do not reach the scene below. What lies above the stage is never blocked.
    bool isModal = true;
    /// Handed to the overlay's factory.
    std::any params;
};

/// Shows one scene and at most one overlay above it, and opens both by name.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const std::any& params)>;

    SceneManager(Group& stage, const Screen& screen, Scheduler& scheduler, TouchRouter& touches);

    void add(std::string name, Factory factory);
    [[nodiscard]] bool knows(const std::string& name) const { return factories_.contains(name); }
    [[nodiscard]] std::vector<std::string> names() const;

    // Both throw std::out_of_range, before anything has changed, for a name that was never added.
    /// Discards any overlay, hides the current scene and shows the new one. No touch begins during a fade.
    void gotoScene(const std::string& name, SceneOptions options = {});
    /// Discards the overlay on screen and shows the new one; without an effect, all within this call.
    void showOverlay(const std::string& name, const OverlayOptions& options = {});
    /// Hides and discards the overlay at once, if there is one.
    void hideOverlay();
    /// Runs as each modal overlay opens, before any of its code, so that the scene below can hold back what
    /// it has scheduled. Replaces any earlier listener.
    void onModalOverlay(Callback listener) { modalListener_ = std::move(listener); }

    /// Empty when there is none.
    [[nodiscard]] const std::string& sceneName() const { return scene_.name; }
    [[nodiscard]] const std::string& overlayName() const { return overlay_.name; }
    [[nodiscard]] Scene* scene() const { return scene_.scene.get(); }
    [[nodiscard]] Scene* overlay() const { return overlay_.scene.get(); }
    [[nodiscard]] bool hasModalOverlay() const { return shield_ != nullptr; }

    /// Frees the discarded scenes. The engine calls it when no scene's code is running.
    void freeDiscarded() { discarded_.clear(); }
    /// Frees every scene without an event, for the end of the run.
    void clear();

private:
    struct Slot {
        std::string name;
        std::unique_ptr<Scene> scene;
    };

    void startFade(Millis time);
    void finishSceneChange();
    void startOverlayEffect(Scene& overlay, const OverlayOptions& options);
    void discard(std::unique_ptr<Scene> scene);

    Group& sceneLayer_;
    Group& overlayLayer_;
    const Screen& screen_;
    TouchRouter& touches_;
    Scope fade_;
    std::map<std::string, Factory> factories_;
    Slot scene_;
    Slot overlay_;
    std::unique_ptr<Scene> leaving_;
    std::vector<std::unique_ptr<Scene>> discarded_;
    DisplayObject* shield_ = nullptr;
    DisplayObject* veil_ = nullptr;
    Callback modalListener_;
};

} // namespace vellmoor
