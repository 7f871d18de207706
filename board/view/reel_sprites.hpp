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
    /// The bounce of winning symbols.
    void playSymbolEffect(const CellSet& cells, bool repeat);
    /// Pops the special symbols in the window of a reel that comes to rest.
    void pulseSpecialSymbols(int reel);
    /// Ends every effect and gives the symbols their own size back.
    void resetSymbols();

private:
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
