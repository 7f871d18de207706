/*
 * Builds shapes, lines, texts and clipped groups from design units, adds them to a given group and
 * hands back references or pointers to them. Shapes and containers share one last step that sets
 * their alignment, place, visibility and alpha. Where a builder takes parallel lists, entries with
 * the same index belong together.
 */
#include "core/toolbox/drawing_extras.hpp"

namespace vellmoor::toolbox {
namespace {

template <typename Shape>
Shape& placed(Shape& shape, const Design& design, const ShapeProperty& property) {
    UtilityImage::alignObject(shape, property.align);
    shape.moveTo(design.toContent(property.location));
    shape.isVisible = property.isVisible;
    shape.alpha = property.alpha;
    return shape;
}

Size toContent(const Design& design, Size size) {
    return {size.width * design.xScale, size.height * design.yScale};
}

} // namespace

std::vector<UtilityImage::Images> createImageMatrix(const UtilityImage& kit, Group& group,
                                                    const std::vector<UtilityImage::Points>& locations,
                                                    const ImageProperty& property) {
    std::vector<UtilityImage::Images> matrix;
    matrix.reserve(locations.size());
    for (const UtilityImage::Points& column : locations) {
        matrix.push_back(kit.createImageArray(group, column, property));
    }
    return matrix;
}

std::vector<std::vector<Sprite*>>
createSpriteMultipleScale(const UtilityImage& kit, Group& group,
                          const std::vector<UtilityImage::Points>& locations,
                          const std::vector<std::vector<Scale>>& scales, const SpriteProperty& property) {
    auto matrix = kit.createSpriteMatrix(group, locations, property);
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        for (std::size_t j = 0; j < matrix[i].size(); ++j) {
            // This replaces the scale that came with the property. A missing entry in `scales`
            // throws std::out_of_range when the sprites are already in the group; surplus entries
            // are ignored.
            UtilityImage::setScale(*matrix[i][j], scales.at(i).at(j));
        }
    }
    return matrix;
}

// The property is taken by value as a working copy: its location and colour are overwritten for
// each line, while its other settings hold for the whole array. Too few colours throw
// std::out_of_range after the earlier lines were added.
std::vector<Line*> createLineArray(const UtilityImage& kit, Group& group,
                                   const std::vector<UtilityImage::Points>& lines,
                                   const std::vector<RgbaColor>& colors, LineProperty property) {
    std::vector<Line*> created;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        property.location = lines[i];
        property.color = colors.at(i);
        created.push_back(&kit.createLine(group, property));
    }
    return created;
}

Rectangle& createRect(const UtilityImage& kit, Group& group, Size size, const ShapeProperty& property) {
    return placed(group.add<Rectangle>(toContent(kit.design, size), property.color), kit.design, property);
}

Circle& createCircle(const UtilityImage& kit, Group& group, double radius, const ShapeProperty& property) {
    // One common scale for both axes keeps the circle round, where a rectangle stretches with the
    // board.
    return placed(group.add<Circle>(radius * kit.design.mScale, property.color), kit.design, property);
}

Group& createColorText(const UtilityImage& kit, Group& group, const TextProperty& property) {
    constexpr DesignPoint relief{0.7, 0.7};
    constexpr RgbaColor highlight{1, 1, 1, 0.6};
    constexpr RgbaColor shadow{0, 0, 0, 0.6};
    auto& embossed = group.add<Group>();
    TextProperty layer = property;
    // The text itself comes last, after the two copies that give it relief. For a location of (10,
    // 20) the highlight stands at (9.3, 19.3) and the shadow at (10.7, 20.7).
    for (const auto& [location, color] :
         {std::pair{property.location - relief, highlight}, std::pair{property.location + relief, shadow},
          std::pair{property.location, property.color}}) {
        layer.location = location;
        layer.color = color;
        kit.createText(embossed, layer);
    }
    return embossed;
}

Group& createContainer(const UtilityImage& kit, Group& group, DesignPoint location, Size size) {
    auto& container = group.add<Group>();
    container.clip = toContent(kit.design, size);
    return placed(container, kit.design, {.location = location});
}

} // namespace vellmoor::toolbox
