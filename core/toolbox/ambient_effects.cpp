/*
 * Keeps decorative images moving through transitions whose completion handler starts the next one,
 * so a movement lasts until the scope or the objects go. Swarm images are created first and then
 * get their first move, either a random walk or a crossing from edge to edge. A glow or a border
 * train instead repeats fixed passes over an area worked out from a target. The handlers refer to
 * the display objects but copy the settings, so the scope, kit and random source behind a context
 * must outlive the movement.
 */
#include "core/toolbox/ambient_effects.hpp"

namespace vellmoor::UtilitySpecialEffect {
namespace {

constexpr DesignPoint boardCorner = eighths(4, 4);

/// How the images of a swarm cross the board.
struct Crossing {
    int direction; ///< 1 downwards, -1 upwards
    int minSize;   ///< tenths
    int maxSize;
    bool variesOpacity;
};

UtilityImage::Images createSwarm(const EffectContext& context, Group& group, const Swarm& swarm) {
    return context.kit.createImageArray(
        group, UtilityImage::Points(swarm.count),
        {.file = swarm.file, .directory = swarm.directory, .scale = context.kit.design.fullScale()});
}

// The next target is drawn from where the image now stands and cut at the board's edge: at x 98
// with a limit of 100, a draw of 4 ends at 100.
void wander(const EffectContext& context, Image& image, const Swarm& swarm, int step) {
    const Point low = context.kit.design.toContent(Point{} - boardCorner);
    const Point high = context.kit.design.toContent(boardCorner);
    context.scope.transition(image, {.time = context.randomTime(swarm.minTime, swarm.maxTime),
                                     .x = std::clamp(image.x + context.random(-step, step), low.x, high.x),
                                     .y = std::clamp(image.y + context.random(-step, step), low.y, high.y),
                                     .tag = swarm.tag,
                                     .onComplete = [=, &image] { wander(context, image, swarm, step); }});
}

void cross(const EffectContext& context, Image& image, const Swarm& swarm, Crossing crossing) {
    const Design& design = context.kit.design;
    // The sign decides the way: with the centre at 160 and a distance of 100, direction 1 runs
    // from 60 to 260 and direction -1 from 260 to 60.
    const double reach = crossing.direction * boardCorner.y * design.yScale;
    context.resize(image, context.tenths(crossing.minSize, crossing.maxSize));
    if (crossing.variesOpacity) {
        image.alpha = context.tenths(3, 8);
    }
    image.moveTo({context.randomPoint().x, design.yCenter - reach});
    context.scope.transition(image, {.time = context.randomTime(swarm.minTime, swarm.maxTime),
                                     .y = design.yCenter + reach,
                                     .tag = swarm.tag,
                                     .onComplete = [=, &image] { cross(context, image, swarm, crossing); }});
}

UtilityImage::Images createCrossing(const EffectContext& context, Group& group, const Swarm& swarm,
                                    Crossing crossing) {
    UtilityImage::Images images = createSwarm(context, group, swarm);
    for (Image* image : images) {
        cross(context, *image, swarm, crossing);
    }
    return images;
}

void sweepMask(Scope& scope, DisplayObject& object, double to, Millis time) {
    scope.transition(object, {.time = time, .maskX = to, .onComplete = [&scope, &object, to, time] {
                                  sweepMask(scope, object, -to, time);
                              }});
}

// Only the first pass is delayed, since the handler calls without a delay. Images with equally
// long passes therefore keep the spacing they started with. The pass is copied because callers
// hand in temporaries and loop locals.
void travel(Scope& scope, DisplayObject& object, const Flight& pass, Millis delay = {}) {
    object.moveTo(pass.from);
    scope.transition(object, {.delay = delay,
                              .time = pass.time,
                              .x = pass.to.x,
                              .y = pass.to.y,
                              .tag = pass.tag,
                              .onComplete = [&scope, &object, pass] { travel(scope, object, pass); }});
}

/// The target's rectangle among its siblings, scaled about its centre.
Rect areaOf(const DisplayObject& target, Scale factor) {
    // The transform accounts for the target's position and anchor. The size takes only the scales,
    // so a rotation does not turn the rectangle. A width of 100 with xScale 2 and factor 1.2 gives
    // 240.
    const Point center = target.transform().apply(target.bounds().center());
    const double width = target.size().width * target.xScale * factor.x;
    const double height = target.size().height * target.yScale * factor.y;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

void setChildrenAlpha(const Group& group, double alpha) {
    for (const auto& child : group.children()) {
        child->alpha = alpha;
    }
}

} // namespace

void createMovingObject(const EffectContext& context, Group& group, const Swarm& swarm, int step) {
    for (Image* image : createSwarm(context, group, swarm)) {
        image->moveTo(context.randomPoint());
        wander(context, *image, swarm, step);
    }
}

void createDroppingObject(const EffectContext& context, Group& group, const Swarm& swarm) {
    createCrossing(context, group, swarm,
                   {.direction = -1, .minSize = 5, .maxSize = 20, .variesOpacity = true});
}

void createRisingObject(const EffectContext& context, Group& group, const Swarm& swarm) {
    createCrossing(context, group, swarm,
                   {.direction = 1, .minSize = 8, .maxSize = 20, .variesOpacity = true});
}

// A new crossing leaves alpha alone here, so it does not overrule a caller that hides and shows
// the images through their alpha.
UtilityImage::Images createRisingObjectWithTag(const EffectContext& context, Group& group,
                                               const Swarm& swarm) {
    return createCrossing(context, group, swarm,
                          {.direction = 1, .minSize = 5, .maxSize = 12, .variesOpacity = false});
}

void createSpotLight(Scope& scope, DisplayObject& object, const std::string& maskFile, Millis time) {
    const double width = object.size().width;
    // The mask starts one width to one side and sweeps to one width on the other, so a sweep
    // covers twice the object's width.
    object.mask = Mask{.file = {maskFile}, .offset = {width, 0}};
    sweepMask(scope, object, -width, time);
}

void createMovingGlow(const EffectContext& context, const DisplayObject& target, Group& group,
                      const Shine& shine) {
    const Design& design = context.kit.design;
    const Rect area = areaOf(target, shine.factor);
    auto& container = group.add<Group>();
    container.clip = Size{area.width, area.height};
    container.moveTo(area.center());
    // Positions count from the container's centre. With a reach of 300 and a clip 60 wide, the
    // glow's centre is inside for 60 of 600 points, which leaves a pause between flashes.
    const double reach = GlobalVariable::boardBackgroundWidth * design.xScale;
    Image& glow = context.kit.createImage(container, {.file = shine.file, .scale = design.fullScale()});
    travel(context.scope, glow, {{-reach, 0}, {reach, 0}, shine.time, shine.tag});
}

void createMovingBorder(const EffectContext& context, const DisplayObject& target, Group& group,
                        const Shine& shine, int count) {
    const auto [left, top, width, height] = areaOf(target, shine.factor);
    const auto corners = std::to_array<Point>(
        {{left, top}, {left, top + height}, {left + width, top + height}, {left + width, top}});
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const Flight pass{corners.at(side), corners.at((side + 1) % corners.size()), shine.time, shine.tag};
        for (int number = 1; number <= count; ++number) {
            // The images that leave first are the larger ones: of 5, numbers 1 and 2 draw 1 to
            // 1.6, the others 0.4 to 1.
            const double size = number <= 0.4 * count ? context.tenths(10, 16) : context.tenths(4, 10);
            Image& image = context.kit.createImage(
                group, {.file = shine.file, .scale = context.kit.design.evenScale(1) * size});
            // With 4 images and 1000 ms the starts come at 200, 400, 600 and 800 ms. The first
            // sets off again at 1200, so a wider gap separates the trains.
            travel(context.scope, image, pass, 0.8 * shine.time / count * number);
        }
    }
}

void pauseAndHide(Scope& scope, const Group& group, std::string_view tag) {
    setChildrenAlpha(group, 0);
    scope.pauseTag(tag);
}

// The children come back at full alpha, not at the value they had before, so this suits images
// whose opacity does not vary.
void resumeAndShow(Scope& scope, const Group& group, std::string_view tag) {
    setChildrenAlpha(group, 1);
    scope.resumeTag(tag);
}

} // namespace vellmoor::UtilitySpecialEffect
