#pragma once

#include "board/description/board_description.hpp"
#include "tools/art/kit/svg.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::art {

/// Reel strips of warm white, which any symbol stands out on.
inline constexpr Ramp ivory{0xffffff, 0xf3eee4, 0x8d8496};

/// The colours of a board's cabinet and paytable.
struct Palette {
    Ramp body = ramps::plum; ///< dark lacquer
    Ramp trim = ramps::gold; ///< metal
    Colour glow = lamplight; ///< the lamps of a small win
    Colour blaze = 0xff4fd8; ///< the tubes of a big win
    Ramp paper = ivory;      ///< what the symbols stand on
};

/// Drawings where they stand on the screen. A light goes by its name in the board's description
/// ("leftSmall"); any other layer by the end of its file's name ("background5", "backgroundFront").
using Layers = std::map<std::string, Svg>;

/// What one board looks like. Its pictures, its paytable and its icon in the lobby are all made from this.
struct BoardTheme {
    Palette palette;
    /// The board's name, lettered around the origin.
    Svg title;
    /// The name on two lines for the icon, if one line would come out too small there.
    std::optional<Svg> stackedTitle;
    /// An opaque picture of the whole screen, without the cabinet.
    Svg scenery;
    /// Faces 1 to `normalTotal`, at any size and without shadows: each is fitted to where it is shown.
    std::vector<Svg> faces;
    /// One for each layer that is the board's own.
    Layers layers;
    /// Takes the place of face 1 on the icon, for a board that shares that face with others.
    std::optional<Svg> mascot;

    /// A face as large as fits in the box.
    [[nodiscard]] Svg symbol(Face face, const Box& box) const { return faces.at(face - 1).fitted(box); }
};

/// Throws for a board that has no theme.
[[nodiscard]] BoardTheme themeOf(const BoardDescription& board);

} // namespace vellmoor::art
