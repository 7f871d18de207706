#pragma once

#include "board/view/board_context.hpp"
#include "board/view/reel_motion.hpp"

namespace vellmoor {

/// The symbols on the reels: where they stand, what they show and how they bounce.
class ReelSprites {
public:
    /// Builds the sprites at rest, showing random faces that belong to no spin.
    ReelSprites(const BoardContext& context, Group& parent);

    [[nodiscard]] const Grid& shown() const { return shown_; }

    // Motion
    void follow(const ReelMotion& motion);
    /// Puts every sprite in its place with its face of `grid`, and ends every effect.
    void rest(const Grid& grid);

    // Effects
    /// Shows the win of each of `cells` as the board's `sequenceIndex` has its face do it: a face of several
    /// frames plays them, any other its effect. `repeat` keeps a zoom going until the next reset; the other
    /// effects end by themselves.
    void playSymbolEffect(const CellSet& cells, bool repeat);
    /// Pops the special symbols in the window of a reel that comes to rest.
    void pulseSpecialSymbols(int reel);
    /// Ends every effect, even midway, and puts each symbol back at rest: its own size, its corners in
    /// place, opaque, and on the frame of its face.
    void resetSymbols();

private:
    void playSymbolEffect(Cell cell, bool repeat);
    [[nodiscard]] Grid drawStartFaces() const;
    [[nodiscard]] Sprite& sprite(Cell cell) const { return *sprites_[cell.offset()]; }
    void show(Cell cell, Face face, double rowsDown);

    BoardContext context_;
    GridSize size_;
    Scale scale_;
    std::array<Sprite*, maxCells> sprites_{};
    Grid shown_;
};

} // namespace vellmoor
