#pragma once

#include "tools/art/recipes/boards/theme.hpp"

namespace vellmoor::art {

/// The housing of a board's reels, measured from where the game puts them. Everything that it returns is in
/// place on the screen.
class Cabinet {
public:
    /// The width of the frame around the window.
    static constexpr double frameWidth = 13;

    Cabinet(const ReelProperty& reels, GridSize size, const Palette& palette = {}, double cornerRadius = 9);
    Cabinet(const BoardDescription& board, const Palette& palette, double cornerRadius = 9);

    // Places
    /// The opening through which the reels show.
    [[nodiscard]] const Box& window() const { return window_; }
    /// The outside of the frame.
    [[nodiscard]] Box outside() const { return window_.grown(frameWidth); }
    /// What shows of a reel, counted from 1.
    [[nodiscard]] Box reel(int number) const;
    /// The posts between the reels.
    [[nodiscard]] std::vector<Box> posts() const;
    /// The strip between the frame and the top bar, as wide as the frame.
    [[nodiscard]] Box header() const;
    /// The wall between the tournament panel and the frame, from bar to bar.
    [[nodiscard]] Box leftWall() const;
    /// The outline of the window, moved outwards: the frame lies between 0 and `frameWidth`.
    [[nodiscard]] Shape outline(double distance) const;
    /// Points along the middle of the frame, about `pitch` apart.
    [[nodiscard]] std::vector<Point> lampPlaces(double pitch = 17) const;
    /// What stands left of the cabinet, as it would stand on the right.
    [[nodiscard]] Svg reflected(const Svg& left) const;
    [[nodiscard]] Svg onBothSides(const Svg& left) const { return left + reflected(left); }

    // Parts, from the back to the front
    /// The drums behind the symbols, lit across the middle.
    [[nodiscard]] Svg drums(const Ramp& paper) const;
    /// The scenery with the window cut out of it and the cabinet's shadow on it.
    [[nodiscard]] Svg wall(const Svg& scenery) const;
    /// The shade in which symbols turn out of sight.
    [[nodiscard]] Svg shade() const;
    /// The reflections on the window's pane.
    [[nodiscard]] Svg glass() const;
    /// Lacquered posts, each with an ornament (drawn around the origin) on it.
    [[nodiscard]] Svg dividers(const Svg& ornament = {}) const;
    /// A lacquered band between two mouldings. Put unlit lamps on it at `lampPlaces`.
    [[nodiscard]] Svg frame() const;

    // Lights
    /// "frameSmall" (these lit lamps), "frameBig" and "frameSpecial" (the same amid glowing tubes), and
    /// "frameBigRight" and "frameSpecialRight" (around the last reel).
    [[nodiscard]] Layers frameLights(const Svg& litLamps) const;
    /// Adds a light as "left" + `suffix`, and its reflection as "right" + `suffix`.
    void addSideLights(Layers& layers, const std::string& suffix, const Svg& left) const;

private:
    [[nodiscard]] Svg lastReelLight(Colour colour) const;

    ReelProperty reels_;
    int reelCount_;
    Palette palette_;
    double cornerRadius_;
    /// How much of a drum shows on either side of its symbols.
    double margin_;
    Box window_;
};

} // namespace vellmoor::art
