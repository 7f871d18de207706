/*
 * Shows alerts one at a time: the front of the queue is the one on screen, and the rest wait. Each
 * change of front rebuilds the whole layer from the queue, so the drawn nodes hold no state to
 * keep in step. A touch on a button and a call from code take the same path through press():
 * unqueue, redraw, then tell the alert's callback.
 */
#include "platform/services/alerts.hpp"

#include <algorithm>
#include <sstream>

namespace vellmoor {
namespace {

// Content points.
constexpr double cardWidth = 270;
constexpr double padding = 13;
constexpr double gap = 7;
constexpr double textWidth = cardWidth - 2 * padding;
constexpr double buttonHeight = 25;
constexpr double widestButton = 110;

constexpr RgbaColor veilColor{0, 0, 0, 0.6};
constexpr RgbaColor rimColor{0.95, 0.78, 0.35};
constexpr RgbaColor cardColor{0.13, 0.06, 0.27};
constexpr RgbaColor titleColor{1, 0.85, 0.35};
constexpr RgbaColor buttonColor{0.06, 0.36, 0.86};
constexpr RgbaColor glossColor{1, 1, 1, 0.16};
constexpr RgbaColor pressedColor{0.04, 0.22, 0.56};

/// Breaks the text's lines between words so that each fits the card.
void wrap(Text& text, Resources& resources) {
    std::istringstream paragraphs(text.string);
    std::string wrapped;
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            std::string longer = line.empty() ? word : fmt::format("{} {}", line, word);
            // A word too wide by itself is left whole, since a line breaks only when it already
            // holds something.
            if (!line.empty() && resources.textSize(longer, text.font, text.fontSize).width > textWidth) {
                wrapped += line + '\n';
                longer = word;
            }
            line = longer;
        }
        wrapped += line + '\n';
    }
    // Drops the newlines at the end but keeps blank lines inside the text. Text of nothing but
    // newlines becomes empty, as npos + 1 is 0.
    text.string = wrapped.substr(0, wrapped.find_last_not_of('\n') + 1);
}

Rectangle& addPlate(Group& group, const Rect& place, RgbaColor color, double cornerRadius) {
    auto& plate = group.add<Rectangle>(Size{place.width, place.height}, color);
    plate.moveTo(place.center());
    plate.cornerRadius = cornerRadius;
    return plate;
}

} // namespace

void Alerts::show(Alert alert) {
    if (requestListener_) {
        requestListener_();
    }
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1) {
        // Touches in progress began on what lies beneath, so they end before the dialog appears.
        // An alert that queues behind another changes nothing on screen.
        engine_.touches.cancelAll();
        present();
    }
}

bool Alerts::press(int button) {
    if (queue_.empty() || button < 1 || button > std::ssize(queue_.front().buttons)) {
        return false;
    }
    // Leaves the queue first, because present() draws whatever is in front and the callback may
    // call show(). The next alert is thus already up when the callback runs, and one asked for
    // there goes behind those waiting.
    const Alert alert = std::move(queue_.front());
    queue_.pop_front();
    present();
    if (alert.onComplete) {
        alert.onComplete(button);
    }
    return true;
}

void Alerts::present() {
    layer_.removeChildren();
    if (queue_.empty()) {
        return;
    }
    const Alert& alert = queue_.front();
    layer_.add<TouchShield>();
    addPlate(layer_, engine_.screen.viewable, veilColor, 0);
    auto& card = layer_.add<Group>();
    // Added ahead of the texts so as to lie beneath them, but filled last, when the height is
    // known.
    auto& backing = card.add<Group>();

    double bottom = padding;
    const auto addParagraph = [&](const std::string& string, double fontSize) -> Text& {
        auto& text = card.add<Text>(engine_.resources);
        text.string = string;
        text.fontSize = fontSize;
        text.maxWidth = textWidth;
        wrap(text, engine_.resources);
        text.anchor.y = 0;
        text.y = bottom;
        bottom += text.size().height + gap;
        return text;
    };
    addParagraph(alert.title, 14).color = titleColor;
    addParagraph(alert.message, 10.5);

    const auto count = static_cast<double>(alert.buttons.size());
    // Two buttons could each be (244 - 7) / 2 = 118.5 wide but are held to 110, so the row runs
    // from -113.5 to 113.5. Three share the room at about 76.7 each.
    const double width = std::min(widestButton, (textWidth - gap * (count - 1)) / count);
    const double left = -(count * width + (count - 1) * gap) / 2;
    for (int i = 0; i < std::ssize(alert.buttons); ++i) {
        addButton(card, {left + i * (width + gap), bottom + gap / 2, width, buttonHeight}, alert.buttons[i],
                  i + 1);
    }

    const double height = bottom + gap / 2 + buttonHeight + padding;
    addPlate(backing, {-cardWidth / 2 - 1.5, -1.5, cardWidth + 3, height + 3}, rimColor, 11.5);
    addPlate(backing, {-cardWidth / 2, 0, cardWidth, height}, cardColor, 10);
    card.moveTo(engine_.screen.viewable.center() - Point{0, height / 2});
}

void Alerts::addButton(Group& card, const Rect& place, const std::string& label, int number) {
    addPlate(card, {place.x - 1, place.y - 1, place.width + 2, place.height + 2}, rimColor, 8);
    Rectangle& plate = addPlate(card, place, buttonColor, 7);
    addPlate(card, {place.x + 2, place.y + 1.5, place.width - 4, place.height / 2 - 1.5}, glossColor, 5);
    plate.onTouch([this, &plate, number](const TouchEvent& event) {
        const bool beganHere = plate.contains(event.start);
        plate.color = event.phase == TouchPhase::Began ? pressedColor : buttonColor;
        // press() comes last because it clears the layer that holds this plate; nothing here may
        // use the plate after it.
        if (event.phase == TouchPhase::Ended && beganHere) {
            press(number);
        }
    });
    auto& text = card.add<Text>(engine_.resources);
    text.string = label;
    text.fontSize = 11;
    text.maxWidth = place.width - gap;
    text.moveTo(place.center());
}

} // namespace vellmoor
