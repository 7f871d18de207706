#pragma once

#include "lobby/shop/layout.hpp"
#include "lobby/shop/selling_page.hpp"
#include "tools/art/kit/kit.hpp"

// What the selling pages' recipes share.

namespace vellmoor::art {

/// Saves the pictures of one page into its folder, under the names by which the page asks for them.
class PageArt {
public:
    PageArt(Output& output, const PageDescription& page) : output_(output), folder_(page.folder) {}

    /// A full-screen layer.
    void layer(const std::string& name, const Svg& drawing) const { image(name, Canvas::screen(), drawing); }
    void image(const std::string& name, const Canvas& canvas, const Svg& drawing) const;
    /// Both states of a button that fills `box`, with its shadow.
    void button(const std::string& name, const Box& box, const Svg& face, double pixelsPerUnit = 2) const;
    /// A close button of one state.
    void cancel(const std::string& name = "cancel", double diameter = 34) const;

private:
    Output& output_;
    std::string folder_;
};

/// The treasure that stands for a coin package, from a few coins (6) to a royal chest (1), about 150 by 110.
[[nodiscard]] Svg hoard(int package);
[[nodiscard]] Svg priceOf(int package, double size);
/// The stroke through a package's worth, around the origin.
[[nodiscard]] Svg strikeThrough(double width);
/// The star that marks VIP points.
[[nodiscard]] Svg vipStar(double size);
/// A lit row of bulbs round a rounded rectangle.
[[nodiscard]] Svg marquee(const Box& box, double cornerRadius, int count, double radius = 2);
/// A banner's plate, around the origin.
[[nodiscard]] Svg bannerPlate(const Ramp& ramp, Pattern pattern);
/// A fat arrow that points right, around the origin.
[[nodiscard]] Svg blockArrow(double length, double thickness, const Ramp& ramp);

} // namespace vellmoor::art
