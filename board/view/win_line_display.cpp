/*
 * Gives each payline a group of its own and shows wins by making those groups visible.
 * showWinningLines starts with all wins together, except in the boxed style, and with several wins
 * sets a timer whose steps show one line after another. The symbols' effects are started in the
 * same steps, so line and symbols change together. The cycle goes on until clear is called.
 */
#include "board/view/win_line_display.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

using GlobalVariable::lineColors;
using Style = PaylineArt::Style;

constexpr Millis minLineTime{500};
constexpr Millis maxLineTime{10'000};
constexpr Millis scatterPrizeTime = 2 * eachLineTime;
constexpr double shadowWidth = 3;
constexpr double strokeWidth = 1.5;

} // namespace

WinLineDisplay::WinLineDisplay(const BoardContext& context, Group& parent, ReelSprites& reels)
    : context_(context), style_(context.board.art.paylines.style), reels_(reels),
      winLineGroup_(parent.add<Group>()) {
    const BoardDescription& board = context.board;
    const PaylineArt& art = board.art.paylines;
    for (const Payline& payline : board.rules.payoffLineIndex) {
        const std::size_t index = lines_.size();
        Group& line = *lines_.emplace_back(&winLineGroup_.add<Group>());
        // Images and strokes never change, so they are drawn once here. A boxed run depends on the
        // win, so its group stays empty until the line is revealed.
        if (style_ == Style::Images) {
            context.createLayer(line, art.images.at(index));
        } else if (style_ == Style::Strokes) {
            drawStroke(line, paylineStroke(board.reels, payline, art.yAdjustment.at(index)),
                       lineColors.at(index));
        }
    }
    if (style_ == Style::Strokes) {
        // Where strokes cross, the lower number lies on top.
        std::for_each(lines_.rbegin(), lines_.rend(), [](Group* line) { line->toFront(); });
    }
    // The plates belong to the common group and not to a line, so hideLines leaves them in view.
    for (const Layer& plate : art.plates) {
        context.createLayer(winLineGroup_, plate);
    }
    hideLines();
}

Millis WinLineDisplay::displayTime(const SpinResult& result) {
    // Several lines take one more step, in which they show together.
    const std::size_t lines = result.winningLines().size();
    // Three lines take four steps, while no line gives zero, which the clamp lifts to 500 ms. The
    // scatter time is added after the clamp, so a quick-fire result may stay longer than ten
    // seconds.
    const Millis cycle = eachLineTime * (lines > 1 ? lines + 1 : lines);
    return std::clamp(cycle, minLineTime, maxLineTime) + (result.isQuickFire() ? scatterPrizeTime : Millis{});
}

void WinLineDisplay::showWinningLines(std::span<const LineWin> wins) {
    const bool isAlone = wins.size() == 1;
    CellSet cells;
    for (const LineWin& win : wins) {
        cells.add(win.cells);
        // Boxes would hide each other, so they only ever show one at a time.
        if (isAlone || style_ != Style::BoxedRuns) {
            revealWinningLine(win);
        }
    }
    // A lone win keeps its zoom going because no timer comes back to it; with several, each step
    // starts the effect anew.
    reels_.playSymbolEffect(cells, isAlone);
    if (wins.size() > 1) {
        // Copied, since the timer reads the wins after this call has returned and the caller's
        // span may be gone.
        wins_.assign(wins.begin(), wins.end());
        currentLineIndex_ = 0;
        timer_ = context_.scope.every(eachLineTime, [this] { showNextLine(); });
    }
}

void WinLineDisplay::clear() {
    timer_.cancel();
    hideLines();
}

void WinLineDisplay::showNextLine() {
    const LineWin& win = wins_[currentLineIndex_];
    // The index wraps, so three wins go 0, 1, 2, 0. The timer is set only for two wins or more, so
    // the divisor is not zero.
    currentLineIndex_ = (currentLineIndex_ + 1) % wins_.size();
    hideLines();
    revealWinningLine(win);
    reels_.playSymbolEffect(win.cells, false);
}

void WinLineDisplay::revealWinningLine(const LineWin& win) {
    Group& line = *lines_[win.line - 1];
    line.isVisible = true;
    if (style_ == Style::BoxedRuns) {
        const BoardDescription& board = context_.board;
        const RgbaColor color =
            lineColors.at(context_.game.random(0, static_cast<int>(lineColors.size()) - 1));
        drawStroke(line, boxedRunStroke(board.reels, board.rules.payline(win.line), win.run), color);
    }
}

void WinLineDisplay::hideLines() {
    for (Group* line : lines_) {
        line->isVisible = false;
        if (style_ == Style::BoxedRuns) {
            // Each reveal draws the box again, so without this the old strokes would pile up in
            // the group.
            line->removeChildren();
        }
    }
}

void WinLineDisplay::drawStroke(Group& group, const std::vector<DesignPoint>& points, RgbaColor color) const {
    const UtilityImage& kit = context_.game.image;
    // The shadow goes first and is twice as wide, so 0.75 of it shows on either side of the
    // stroke.
    kit.createLine(group,
                   {.location = points, .color = GlobalVariable::lineShadowColor, .width = shadowWidth});
    kit.createLine(group, {.location = points, .color = color, .width = strokeWidth});
}

} // namespace vellmoor
