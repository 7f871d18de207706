/*
 * Lets the user swipe through a row of pictures, with an "N of M" caption that fades out while a
 * finger is down. The constructor adds a background that takes the touches, the fitted pictures
 * and the caption; from then on onDrag() handles each touch phase. Both onDrag() and jumpToImage()
 * go through select(), which settles the image number, rewrites the caption and cancels running
 * transitions, so new transitions must be started after it.
 */
#include "core/toolbox/utility_slide_view.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

constexpr double pagePitch = Screen::content.width + 5;
constexpr double dragToPage = 40;
constexpr Millis pageTime{400};
constexpr Millis captionFadeTime{200};

} // namespace

UtilitySlideView::UtilitySlideView(Engine& engine, const std::vector<std::string>& files,
                                   const std::optional<std::string>& background, double topMargin,
                                   double bottomMargin)
    : scope_(engine.scheduler) {
    Rect area = engine.screen.viewable;
    area.y += topMargin;
    area.height -= topMargin + bottomMargin;

    if (background) {
        background_ = &add<Image>(engine.resources, ImageFile{*background});
    } else {
        background_ = &add<Rectangle>(Size{area.width, area.height}, RgbaColor{});
    }
    background_->moveTo(area.center());
    background_->onTouch([this](const TouchEvent& event) { onDrag(event); });

    for (const std::string& file : files) {
        auto& image = add<Image>(engine.resources, ImageFile{file});
        // Shrinks to fit but never enlarges: a 640 by 300 picture in a 320 by 400 area gets min(1,
        // 0.5, 1.33) = 0.5.
        image.xScale = image.yScale =
            std::min({1.0, area.width / image.size().width, area.height / image.size().height});
        image.y = area.center().y;
        images_.push_back(&image);
    }
    createCaption(engine.resources, area.y);
    // Needs the images and the caption in place, and gives the images their first x.
    jumpToImage(1);
}

void UtilitySlideView::createCaption(Resources& resources, double top) {
    caption_ = &add<Group>();
    auto& bar = caption_->add<Image>(resources, ImageFile{"assets/buttons/orangeBar.png"});
    bar.xScale = bar.yScale = 0.5;
    caption_->moveTo({Screen::content.width / 2, top + bar.size().height * bar.yScale / 2});
    for (const auto& [offset, color] :
         {std::pair{Point{-1, -1}, RgbaColor{}}, std::pair{Point{}, RgbaColor{1, 1, 1}}}) {
        auto& text = caption_->add<Text>(resources);
        text.fontSize = 14;
        text.color = color;
        text.moveTo(offset);
        captionTexts_.push_back(&text);
    }
}

double UtilitySlideView::restingX(int number) const {
    // Images further off wait at the neighbours' places: with image 3 of 5 selected, 1 and 2 share
    // the left place, 4 and 5 the right.
    return Screen::content.width / 2 + std::clamp(number - imageNumber_, -1, 1) * pagePitch;
}

void UtilitySlideView::select(int number) {
    // With no files the upper bound is 0 and the number still ends at 1; std::clamp would need its
    // bounds in order.
    imageNumber_ = std::max(1, std::min(number, static_cast<int>(images_.size())));
    for (Text* text : captionTexts_) {
        text->string = fmt::format("{} of {}", imageNumber_, images_.size());
    }
    scope_.cancelAll();
}

void UtilitySlideView::jumpToImage(int number) {
    select(number);
    caption_->alpha = 1;
    int each = 0;
    for (Image* image : images_) {
        image->x = restingX(++each);
    }
}

void UtilitySlideView::onDrag(const TouchEvent& event) {
    const double drag = event.position.x - event.start.x;
    int number = 0;
    if (event.phase == TouchPhase::Began) {
        // Puts a page turn still in progress into its final place, so that the drag starts from
        // resting positions.
        jumpToImage(imageNumber_);
        scope_.transition(*caption_, {.time = captionFadeTime, .alpha = 0});
    } else if (event.phase == TouchPhase::Moved) {
        for (Image* image : images_) {
            ++number;
            image->x = restingX(number) + (std::abs(number - imageNumber_) <= 1 ? drag : 0);
        }
    } else {
        // A phase other than Ended goes back to the same image. A drag of -41 from image 2 selects
        // 3, one of exactly 40 turns nothing, and past either end select() holds the number.
        const bool turnsPage = event.phase == TouchPhase::Ended && std::abs(drag) > dragToPage;
        const int direction = drag < 0 ? 1 : -1;
        select(turnsPage ? imageNumber_ + direction : imageNumber_);
        scope_.transition(*caption_, {.time = captionFadeTime, .alpha = 1});
        for (Image* image : images_) {
            scope_.transition(*image, {.time = pageTime, .x = restingX(++number), .easing = Easing::OutExpo});
        }
    }
}

} // namespace vellmoor
