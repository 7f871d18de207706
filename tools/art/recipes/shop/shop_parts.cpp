/*
 * Holds what the selling pages share: the saving methods of PageArt and a set of reusable
 * drawings. PageArt puts the page's folder before each name; its button() and cancel() also widen
 * the canvas and add the shadow, so callers hand over faces without one. The drawings are built
 * around the origin, and the caller moves them into place.
 */
#include "tools/art/recipes/shop/shop_parts.hpp"

namespace vellmoor::art {
namespace {

constexpr double shadowRoom = 3;

// The heap goes first so that the sack covers its lower part. Everything scales with the size: 88
// gives a heap 52.8 wide, raised by 37.84.
Svg sack(double size, const Ramp& ramp) {
    return coinHeap(0.6 * size, 0.3 * size, 0.24 * size, 4).at(0, -0.43 * size) +
           drawing("shop/sack", size, recolour(ramps::red, ramp)) + coin(0.38 * size).at(0, 0.14 * size);
}

/// An open chest 110 wide, with `riches` on its heap of coins.
Svg chest(const Svg& riches = {}) {
    // Painted from back to front: lid, glow, coins, riches and last the chest's body, which hides
    // the lower part of what lies in it.
    return drawing("shop/chest_lid", 110).at(0, -22) + halo(48, lamplight).at(0, -8) +
           coinHeap(104, 34, 19, 7).at(0, -8) + riches + drawing("shop/chest", 110).at(0, 27);
}

} // namespace

void PageArt::image(const std::string& name, const Canvas& canvas, const Svg& drawing) const {
    // Folder and name are joined as they are, so the folder must end in a slash. The name may
    // itself hold a subfolder, as "ad/arrow" does.
    output_.image(folder_ + name + ".png", canvas, drawing);
}

void PageArt::button(const std::string& name, const Box& box, const Svg& face, double pixelsPerUnit) const {
    output_.button(folder_ + name, Canvas::design(box.grown(shadowRoom), pixelsPerUnit), face.shadowed(1));
}

void PageArt::cancel(const std::string& name, double diameter) const {
    image(name, Canvas::design(Box{diameter, diameter}.grown(shadowRoom)), closeButton(diameter).shadowed(1));
}

Svg hoard(int package) {
    const Svg gems =
        gem(20, ramps::emerald).rotated(-20).at(-30, -6) + gem(22, ramps::blue).rotated(16).at(29, -7);
    switch (package) {
    case 1:
        // The stacks come before the chest and stand behind it; the two heaps come after it and
        // lie in front.
        return coinStack(26, 15).at(-62, 17) + coinStack(26, 12).at(63, 23) +
               chest(crown(50).rotated(-8).at(0, -28) + gems) + coinHeap(58, 26, 19, 2).at(-50, 44) +
               coinHeap(58, 26, 19, 5).at(52, 44) + gem(20, ramps::red).rotated(14).at(30, 48) +
               sparkles({{0, -16}, 130, 70}, 7, 11, 3);
    case 2:
        return chest(gems) + coinStack(24, 5).at(-56, 41) + tiltedCoin(24, 30).rotated(20).at(54, 43) +
               sparkles({{0, -16}, 100, 60}, 4, 9, 6);
    case 3:
        return sack(72, ramps::violet).rotated(9).at(30, 15) + sack(88, ramps::red).rotated(-5).at(-18, 12) +
               coinStack(24, 4).at(46, 44) + coin(22).at(-56, 44);
    case 4:
        return sack(84, ramps::emerald).at(-8, 12) + coinStack(30, 5).at(40, 36);
    case 5:
        return coinStack(38, 10).at(0, 10) + coinStack(38, 6).at(-33, 28) + coinStack(38, 4).at(33, 34);
    // Takes package 6 and also every number outside 1 to 5, so there is a drawing for any
    // argument.
    default:
        return coinStack(42, 4).at(-14, 24) + coin(44).rotated(12).at(20, 26);
    }
}

Svg priceOf(int package, double size) {
    // The price is read when the recipe runs and becomes part of the picture, so a new price needs
    // a new picture.
    return label(priceText(GlobalVariable::coinPackage(package).product.price), size);
}

Svg strikeThrough(double width) {
    return stroke(polyline({{-width / 2, 2}, {width / 2, -2}}), 0xffb400, 0.8);
}

Svg vipStar(double size) {
    return star(size, ramps::teal);
}

Svg marquee(const Box& box, double cornerRadius, int count, double radius) {
    return bulb(radius).atEach(pointsAround(box, cornerRadius, count));
}

Svg bannerPlate(const Ramp& ramp, Pattern pattern) {
    const Box box{shopLayout::banner::size.width, shopLayout::banner::size.height};
    const Shape body = rectangle(box.grown(-1.5), 14);
    // The clip rounds the backdrop's corners, and the moulding then runs along the cut edge.
    return (backdrop(ramp, pattern, {-140, 0}, box).clipped(body) + moulding(body, 3.5)).shadowed(2);
}

Svg blockArrow(double length, double thickness, const Ramp& ramp) {
    const double x = length / 2;
    const double y = thickness / 2;
    // For 160 by 32 the neck lies at 80 - 27.2 = 52.8, the head is 51.2 high and the notch in the
    // tail reaches -72. The length must exceed 0.85 of the thickness, or the neck falls behind the
    // tail.
    const double neck = x - 0.85 * thickness;
    return embossed(polygon({{-x, -y},
                             {neck, -y},
                             {neck, -1.6 * y},
                             {x, 0},
                             {neck, 1.6 * y},
                             {neck, y},
                             {-x, y},
                             {-x + 0.5 * y, 0}}),
                    ramp, 2);
}

} // namespace vellmoor::art
