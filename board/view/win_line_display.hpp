#pragma once

#include "board/rules/scoring.hpp"
#include "board/view/reel_sprites.hpp"

namespace vellmoor {

/// Shows the winning lines of a spin: one for good, or several together and then each in turn.
class WinLineDisplay {
public:
    WinLineDisplay(const BoardContext& context, Group& parent, ReelSprites& reels);

    /// How long a result stays before the next spin may follow by itself.
    [[nodiscard]] static Millis displayTime(const SpinResult& result);

    void showWinningLines(std::span<const LineWin> wins);
    void clear();

private:
    void showNextLine();
    void revealWinningLine(const LineWin& win);
    void hideLines();
    void drawStroke(Group& group, const std::vector<DesignPoint>& points, RgbaColor color) const;

    BoardContext context_;
    PaylineArt::Style style_;
    ReelSprites& reels_;
    Group& winLineGroup_;
    std::vector<Group*> lines_; ///< one for each payline, in their order
    std::vector<LineWin> wins_;
    std::size_t currentLineIndex_ = 0;
    Handle timer_;
};

} // namespace vellmoor
