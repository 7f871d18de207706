#pragma once

#include "platform/engine/engine.hpp"

namespace vellmoor {

/// A swipe gallery: add it to a group like any display object.
class UtilitySlideView : public Group {
public:
    /// Without a `background` picture a plain rectangle takes the touches. Margins are content points.
    UtilitySlideView(Engine& engine, const std::vector<std::string>& files,
                     const std::optional<std::string>& background = {}, double topMargin = 0,
                     double bottomMargin = 0);

    /// Shows an image at once; they count from 1.
    void jumpToImage(int number);
    /// Stops listening to touches.
    void cleanUp() { background_->onTouch({}); }

    [[nodiscard]] int imageNumber() const { return imageNumber_; }

private:
    void createCaption(Resources& resources, double top);
    void onDrag(const TouchEvent& event);
    void select(int number);
    [[nodiscard]] double restingX(int number) const;

    Scope scope_;
    DisplayObject* background_;
    std::vector<Image*> images_;
    Group* caption_ = nullptr;
    std::vector<Text*> captionTexts_;
    int imageNumber_ = 1;
};

} // namespace vellmoor
