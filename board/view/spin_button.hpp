#pragma once

#include "board/view/board_context.hpp"

namespace vellmoor {

/// The Spin button with the looks laid over it, and the banner and counter of free games.
/// It tells presses apart; what they do is its owner's business.
class SpinButton {
public:
    enum class Look { Spin, Stop, AutoSpin, FreeSpin };

    struct Actions {
        Callback onRelease;       ///< a short press of the Spin look
        Callback onLongPress;     ///< the Spin look has been held long enough; the finger is still down
        Callback onStopPressed;   ///< any touch of the Stop look, which works while the button is disabled
        Callback onAutoSpinTouch; ///< likewise for the auto-spin look
    };

    SpinButton(const BoardContext& context, Group& parent, Actions actions);

    void setLook(Look look);
    /// The counter of the free-spin look.
    void setFreeSpinCount(int left, int total);

    // The idle pulse of the Spin look
    void glowSpinButton();
    void stopGlow();

    // Enabling
    void setEnabled(bool isEnabled) { button_->isEnabled = isEnabled; }
    [[nodiscard]] bool isEnabled() const { return button_->isEnabled; }
    /// The chrome's buttons along with this one: the board's hold on them, which an open overlay outlasts.
    void enableBoardButtons();
    void disableBoardButtons();

private:
    /// A coloured backing and its lettering.
    struct Plate {
        Image* color = nullptr;
        Image* font = nullptr;

        void setLit(bool isLit) const;
    };

    /// A look that changes while the button is held.
    struct PressableLook {
        Plate resting;
        Plate pressed;

        void setPressed(bool isPressed) const;
    };

    Group& addLook(Group& parent, Look look);
    [[nodiscard]] Plate createPlate(Group& group, const std::string& color, const std::string& font) const;
    [[nodiscard]] PressableLook createPressable(Group& group, const std::string& color,
                                                const std::string& font) const;
    void createFreeSpinLook(Group& group);
    void spinEvent(const TouchEvent& event);
    void pulse();

    BoardContext context_;
    Actions actions_;
    Button* button_ = nullptr;
    Look look_ = Look::Spin;
    std::map<Look, Group*> looks_;
    PressableLook spin_;
    PressableLook autoSpin_;
    Text* freeSpinLeft_ = nullptr;
    Handle longPress_;
};

} // namespace vellmoor
