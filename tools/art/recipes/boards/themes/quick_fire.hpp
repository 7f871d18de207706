#pragma once

#include "tools/art/recipes/boards/themes/themes.hpp"

// What the themes of the three quick-fire boards share.

namespace vellmoor::art {

/// The five reels are dark, so that bright tiles and drawn lines stand out.
inline constexpr Ramp midnight{0x3c3260, 0x221a40, 0x08050f};

// Symbols, around the origin and about as large as a cell.

/// A framed picture on a sunburst, for the symbols that pay most and the special ones. The frame crops it.
[[nodiscard]] Svg tile(const Svg& picture, const Ramp& ground, const Ramp& rim = ramps::gold);
/// A hand-drawn source with its edges rounded off, `size` along its longer side.
[[nodiscard]] Svg figure(const std::string& name, double size, const std::vector<Recolour>& colours = {});
/// The word across the foot of a special symbol.
[[nodiscard]] Svg footWord(std::string_view word, const Ramp& ramp);
[[nodiscard]] Svg jackpotSymbol();

// Lettering and scenery

/// "QUICK FIRE" and the board's own name.
class QuickFireTitle {
public:
    QuickFireTitle(const Finish& finish, std::string_view name, const Ramp& nameRamp);

    /// Around the origin.
    [[nodiscard]] Svg oneLine() const;
    [[nodiscard]] Svg stacked() const;
    /// On one line in its place on the screen, where the banner of the free games covers it.
    [[nodiscard]] Svg overCabinet(Colour glow) const;

private:
    Svg family_;
    Svg name_;
};

/// A craggy mountain that stands on the bottom of the box, with a cap of another colour.
[[nodiscard]] Svg mountain(const Box& box, const Ramp& rock, const Paint& cap, int seed);

// Prizes

/// A plaque around the origin that tells what `count` symbols of a scatter prize pay.
[[nodiscard]] Svg prizePlaque(const BoardTheme& theme, const ScatterPrize& prize, int count, double width);
/// Adds the four pictures of each jackpot panel to a theme that has its faces.
void addJackpotPanels(BoardTheme& theme, const BoardDescription& board, double width);
/// "leftJackpot", "rightJackpot" and "frameJackpot", which suit all three boards.
[[nodiscard]] Layers jackpotLights(const Cabinet& cabinet);

/// The upright signs on the walls, on which a feature's name lights up.
[[nodiscard]] Box signBox(const Cabinet& cabinet);
/// Adds a word in neon down both signs, as the lights "left" + `suffix` and "right" + `suffix`.
void addSignWord(Layers& layers, const Cabinet& cabinet, const std::string& suffix, std::string_view word,
                 const Ramp& ramp);

} // namespace vellmoor::art
