#pragma once

#include "core/drawing/design.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

/// Whether an image is downloaded stage art, which goes by a bare file name, or packaged below "assets/".
[[nodiscard]] constexpr bool isStageArt(std::string_view file) {
    return file.find('/') == std::string_view::npos;
}

/// One image of a board, centred on `location` and shown at half its size in pixels.
struct Layer {
    std::string file;
    DesignPoint location;
    std::string name; ///< what light loops call it; empty for plain scenery
    double alpha = 1; ///< at rest; 0 hides it
};

/// A layer that light loops drive.
[[nodiscard]] Layer light(std::string name, std::string file, DesignPoint location, double restAlpha = 0);

/// The backdrop of the chrome's bottom row, which every board lays over its reels.
[[nodiscard]] Layer interfaceBottom();

// Where most boards stand their lights.
inline constexpr DesignPoint leftPlace = eighths(-2.62, -0.25);
inline constexpr DesignPoint rightPlace = eighths(3.62, -0.25);
inline constexpr DesignPoint framePlace = eighths(0.58, -0.01);
inline constexpr DesignPoint lastReelPlace = eighths(2.25, -0.01);
inline constexpr DesignPoint fiveReelFramePlace = eighths(0.56, 0.41);

/// `layers` under the lights of a frame of three reels. `files` are those of "frameSmall", "frameBig" and
/// "frameBigRight", and on a board with a feature then those of "frameSpecial" and "frameSpecialRight".
[[nodiscard]] std::vector<Layer> withFrameLights(std::vector<Layer> layers,
                                                 const std::vector<std::string>& files);

/// How a board shows its winning lines.
struct PaylineArt {
    enum class Style {
        Images,    ///< a prepared image for each payline
        Strokes,   ///< a drawn line in a fixed colour for each payline
        BoxedRuns, ///< one drawn line at a time, in any colour, that boxes the winning cells
    };

    Style style = Style::Images;
    std::vector<Layer> images;    ///< `Images`: in payline order
    std::vector<Layer> plates;    ///< the line numbers beside the reels, always shown
    std::vector<int> yAdjustment; ///< `Strokes`: the steps by which each is lowered, to keep them apart
};

/// The five line images and their number plates, placed for the usual three reels.
[[nodiscard]] PaylineArt fiveLineImages();
[[nodiscard]] PaylineArt nineLineStrokes();
[[nodiscard]] PaylineArt boxedRuns();

/// A board's pictures, from the back to the front.
struct BoardArt {
    std::string backImage;     ///< behind the reels, at the centre
    std::string symbolSheet;   ///< one frame for each face
    std::vector<Layer> layers; ///< scenery and lights, which hide the reels outside the window
    PaylineArt paylines;

    /// Every image file that the board draws, the Spin button's apart.
    [[nodiscard]] std::vector<std::string> files() const;
};

} // namespace vellmoor
