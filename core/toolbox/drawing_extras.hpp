#pragma once

#include "core/drawing/utility_image.hpp"

/// Further drawing calls in the manner of `UtilityImage`. Sizes and radii are design units.
namespace vellmoor::toolbox {

struct ShapeProperty {
    DesignPoint location;
    RgbaColor color;
    Align align = Align::Center;
    bool isVisible = true;
    double alpha = 1;
};

std::vector<UtilityImage::Images> createImageMatrix(const UtilityImage& kit, Group& group,
                                                    const std::vector<UtilityImage::Points>& locations,
                                                    const ImageProperty& property);
/// A sprite matrix with a scale for each cell.
std::vector<std::vector<Sprite*>>
createSpriteMultipleScale(const UtilityImage& kit, Group& group,
                          const std::vector<UtilityImage::Points>& locations,
                          const std::vector<std::vector<Scale>>& scales, const SpriteProperty& property);
/// One polyline for each list of points, each in its own colour.
std::vector<Line*> createLineArray(const UtilityImage& kit, Group& group,
                                   const std::vector<UtilityImage::Points>& lines,
                                   const std::vector<RgbaColor>& colors, LineProperty property);

Rectangle& createRect(const UtilityImage& kit, Group& group, Size size, const ShapeProperty& property);
Circle& createCircle(const UtilityImage& kit, Group& group, double radius, const ShapeProperty& property);
/// An embossed text: a group of its highlight, its shadow and the text itself.
Group& createColorText(const UtilityImage& kit, Group& group, const TextProperty& property);
/// A group that shows only what lies within `size`. Its children are placed from its centre.
Group& createContainer(const UtilityImage& kit, Group& group, DesignPoint location, Size size);

} // namespace vellmoor::toolbox
