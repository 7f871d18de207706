#pragma once

#include "board/rules/faces.hpp"

#include <array>
#include <bitset>
#include <initializer_list>
#include <vector>

namespace vellmoor {

inline constexpr int maxReels = 5;
inline constexpr int maxSpritesPerReel = 6;
inline constexpr int maxCells = maxReels * maxSpritesPerReel;
inline constexpr int windowRows = 3;

/// One sprite of one reel, both counted from 1. Sprite 1 rests above the window and 2 to 4 fill it.
struct Cell {
    int reel = 1;
    int sprite = 1;

    /// The cell that shows in a row of the window, 1 being the top one.
    [[nodiscard]] static constexpr Cell inRow(int reel, int row) { return {reel, row + 1}; }

    [[nodiscard]] constexpr int row() const { return sprite - 1; }
    [[nodiscard]] constexpr bool isVisible() const { return row() >= 1 && row() <= windowRows; }
    /// Where the cell is kept in an array of `maxCells` entries.
    [[nodiscard]] constexpr int offset() const { return (reel - 1) * maxSpritesPerReel + (sprite - 1); }

    constexpr bool operator==(const Cell&) const = default;
};

/// The number of reels of a board, and of the sprites that circle on each.
struct GridSize {
    int reels = 0;
    int sprites = 0;

    /// Visits every cell, reel by reel from the top.
    template <typename Visit>
    constexpr void forEachCell(Visit visit) const {
        for (int reel = 1; reel <= reels; ++reel) {
            for (int sprite = 1; sprite <= sprites; ++sprite) {
                visit(Cell{reel, sprite});
            }
        }
    }

    constexpr bool operator==(const GridSize&) const = default;
};

inline constexpr GridSize threeReels{3, 6};
inline constexpr GridSize fiveReels{5, 5};

/// A choice of cells, such as those that a win animates.
class CellSet {
public:
    void add(Cell cell) { cells_.set(cell.offset()); }
    void add(const CellSet& other) { cells_ |= other.cells_; }

    [[nodiscard]] bool contains(Cell cell) const { return cells_.test(cell.offset()); }
    [[nodiscard]] int size() const { return static_cast<int>(cells_.count()); }
    [[nodiscard]] bool empty() const { return cells_.none(); }

    bool operator==(const CellSet&) const = default;

private:
    std::bitset<maxCells> cells_;
};

/// A path across the window: the row that it takes on each reel.
class Payline {
public:
    constexpr Payline(std::initializer_list<int> rows) {
        for (const int row : rows) {
            rows_[reels_++] = row;
        }
    }

    [[nodiscard]] constexpr int reels() const { return reels_; }
    [[nodiscard]] constexpr Cell cell(int reel) const { return Cell::inRow(reel, rows_[reel - 1]); }

private:
    std::array<int, maxReels> rows_{};
    int reels_ = 0;
};

/// The face of every cell of a spin, those outside the window included.
class Grid {
public:
    Grid() = default;
    explicit Grid(GridSize size) : size_(size) {}

    [[nodiscard]] GridSize size() const { return size_; }
    [[nodiscard]] Face operator[](Cell cell) const { return faces_[cell.offset()]; }
    Face& operator[](Cell cell) { return faces_[cell.offset()]; }

    /// The faces along a payline, from reel 1.
    [[nodiscard]] Faces along(const Payline& line) const;
    /// The cells of the window that show `face`.
    [[nodiscard]] CellSet visibleCells(Face face) const;
    [[nodiscard]] int countVisibleSymbol(Face face) const { return visibleCells(face).size(); }
    /// One list of faces for each reel, from its top sprite.
    [[nodiscard]] std::vector<std::vector<Face>> toLists() const;

    bool operator==(const Grid&) const = default;

private:
    GridSize size_;
    std::array<Face, maxCells> faces_{};
};

} // namespace vellmoor
