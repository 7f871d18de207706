/*
 * Moves given objects along timed paths, straight lines or falls, and shakes them in place. A path
 * is turned into a chain of transitions handed to the scope at once, where growing delays keep the
 * segments in order. Most effects first put the object at its start, because the path code reads
 * the object's position when it is called. The create functions prepare images out of sight, and
 * the matching move functions then show them and can use the same images again.
 */
#include "core/toolbox/flight_effects.hpp"

#include "core/utility_basic.hpp"

namespace vellmoor::UtilitySpecialEffect {
namespace {

constexpr int halfWidth = GlobalVariable::boardBackgroundWidth / 2;
constexpr int halfHeight = GlobalVariable::boardBackgroundHeight / 2;
constexpr Millis defaultSegmentTime{500};
constexpr Millis shakeInterval{50};

// The points are offsets from the start, so they need a path with `useDelta`. For a distance of
// (100, 200) they run (10, 86), (30, 152), (60, 196), (100, 204), (110, 195), (105, 195) and (100,
// 200), where the object has faded out. The last leg, to twice the distance, is therefore flown
// unseen.
std::vector<PathPoint> flightCurve(Point distance, Millis time, Scale fullSize) {
    const auto share = [distance](double x, double y) { return Point{distance.x * x, distance.y * y}; };
    const auto past = [distance](double x) {
        return distance +
               Point{x * UtilityBasic::getSign(distance.x), -5.0 * UtilityBasic::getSign(distance.y)};
    };
    return {{share(0.1, 0.43)},
            {share(0.3, 0.76)},
            {share(0.6, 0.98)},
            {.position = share(1, 1.02), .scale = fullSize},
            {past(10), 0.2 * time},
            {past(5), 0.2 * time},
            {.position = distance, .segmentTime = 0.3 * time, .alpha = 0},
            {share(2, 2), 100ms}};
}

/// Jumps to alternate sides of where the object stands, by at most `reach`, and then back there.
void shake(const EffectContext& context, DisplayObject& object, Millis time, int xReach, int yReach) {
    // Home is read at the call, so the object must be at rest: a shake begun during another would
    // take a displaced position as home.
    const Point home{object.x, object.y};
    int side = 1;
    // For 1000 ms the jumps come at 50, 100 and so on up to 950, which is 19 of them, and the
    // return follows at 1000. A draw is at least 1, so each jump leaves home.
    for (Millis at = shakeInterval; at < time; at += shakeInterval, side = -side) {
        context.scope.transition(object, {.delay = at,
                                          .x = home.x + side * context.random(1, xReach),
                                          .y = home.y + side * context.random(1, yReach)});
    }
    context.scope.transition(object, {.delay = time, .x = home.x, .y = home.y});
}

} // namespace

Millis EffectContext::randomTime(Millis low, Millis high) const {
    // The draw is in whole milliseconds; fractions of the limits are cut off.
    return Millis(random(static_cast<int>(low.count()), static_cast<int>(high.count())));
}

Point EffectContext::randomPoint() const {
    return kit.design.toContent({1.0 * random(-halfWidth, halfWidth), 1.0 * random(-halfHeight, halfHeight)});
}

void EffectContext::resize(DisplayObject& object, double factor) const {
    UtilityImage::setScale(object, kit.design.fullScale() * factor);
}

void setPath(Scope& scope, DisplayObject& object, const std::vector<PathPoint>& points,
             const PathOptions& options) {
    Point from{object.x, object.y};
    const Point origin = options.useDelta ? from : Point{};
    const double firstLength =
        points.empty() ? 0 : UtilityBasic::distBetween(from, origin + points.front().position);
    Millis delay = options.delay;
    Easing easing = options.easingMethod;
    for (const PathPoint& point : points) {
        const Point to = origin + point.position;
        Millis time = options.constantTime.value_or(defaultSegmentTime);
        // This keeps the speed of the first segment: if that takes 100 ms for a length of 50, a
        // segment of 75 takes 150 ms. A first segment without length gives no speed, so the
        // constant time then holds unchanged.
        if (options.constantTime && firstLength > 0) {
            time *= UtilityBasic::distBetween(from, to) / firstLength;
        }
        // A point's own time wins over the computed one, but does not alter the speed used for the
        // other segments.
        time = point.segmentTime.value_or(time);
        easing = point.easingMethod.value_or(easing);
        TransitionParams segment{.delay = delay,
                                 .time = time,
                                 .x = to.x,
                                 .y = to.y,
                                 .rotation = point.rotation,
                                 .alpha = point.alpha,
                                 .easing = easing,
                                 .tag = options.tag,
                                 .onComplete = point.onComplete};
        if (point.scale) {
            segment.xScale = point.scale->x;
            segment.yScale = point.scale->y;
        }
        scope.transition(object, std::move(segment));
        delay += time;
        from = to;
    }
}

void createFlyingObjects(const EffectContext& context, const UtilityImage::Images& objects,
                         const Flight& flight, std::vector<PathPoint>& path, Millis extraDelay) {
    // A filled path is used as it is, even if the flight has changed, so a caller with a new
    // distance or time must pass an empty one.
    if (path.empty()) {
        path = flightCurve(flight.to - flight.from, flight.time, context.kit.design.fullScale());
    }
    int number = 0;
    for (Image* object : objects) {
        // The gaps widen from object to object: the first four start after about 20, 57, 104 and
        // 160 ms, plus the extra delay.
        const Millis delay = Millis{20 * std::pow(++number, 1.5)} + extraDelay;
        object->moveTo(flight.from);
        context.resize(*object, context.tenths(6, 9));
        context.scope.transition(*object, {.delay = delay, .alpha = 1, .tag = flight.tag});
        setPath(context.scope, *object, path,
                {.useDelta = true, .constantTime = flight.time / 3, .tag = flight.tag, .delay = delay});
    }
}

void createStraightFlyingObjects(Scope& scope, const UtilityImage::Images& objects, const Flight& flight) {
    Millis delay{};
    for (Image* object : objects) {
        object->moveTo(flight.from);
        object->alpha = 1;
        scope.transition(*object, {.delay = delay,
                                   .time = flight.time,
                                   .x = flight.to.x,
                                   .y = flight.to.y,
                                   .tag = flight.tag,
                                   .onComplete = [object] { object->alpha = 0; }});
        // Four objects and 1000 ms give starts at 0, 250, 500 and 750 ms, so the last arrives at
        // 1750. An empty list never reaches the division.
        delay += flight.time / static_cast<double>(objects.size());
    }
}

UtilityImage::Images createMovingCoins(const EffectContext& context, Group& group, const std::string& file,
                                       int count) {
    return context.kit.createImageArray(group, UtilityImage::Points(count),
                                        {.file = file, .scale = context.kit.design.fullScale(), .alpha = 0});
}

void moveCoins(const EffectContext& context, const UtilityImage::Images& coins, Point from, Point to) {
    for (Image* coin : coins) {
        coin->moveTo(from);
        coin->alpha = 1;
        const Point scattered{context.randomPoint().x, from.y + context.random(-10, 10)};
        // The points are absolute here, as `useDelta` stays off. A coin needs 500 to 600 ms in all
        // and ends transparent, ready for another call.
        setPath(context.scope, *coin,
                {{scattered, context.randomTime(200ms, 300ms)},
                 {.position = to, .segmentTime = 300ms, .onComplete = [coin] { coin->alpha = 0; }}});
    }
}

UtilityImage::Images createOnetimeDroppingObject(const EffectContext& context, Group& group,
                                                 const std::string& file, int count, bool directory) {
    // Four half heights above the centre is well beyond the board's upper edge.
    const UtilityImage::Points farAbove(count, {0, -4.0 * halfHeight});
    return context.kit.createImageArray(
        group, farAbove, {.file = file, .directory = directory, .scale = context.kit.design.fullScale()});
}

void moveOnetimeDroppingObject(const EffectContext& context, const UtilityImage::Images& objects,
                               Millis minTime, Millis maxTime) {
    const Design& design = context.kit.design;
    const double reach = 1.2 * halfHeight * design.yScale;
    for (Image* object : objects) {
        context.resize(*object, context.tenths(4, 12));
        object->alpha = context.tenths(6, 8);
        object->moveTo({context.randomPoint().x, design.yCenter - reach});
        // The delay comes out of what the fall leaves of `maxTime`: with 3000 ms and a fall of
        // 2000, it is 1 to 1000 ms, so the object is through by 3000.
        const Millis time = context.randomTime(minTime, maxTime);
        context.scope.transition(
            *object,
            {.delay = context.randomTime(1ms, maxTime - time), .time = time, .y = design.yCenter + reach});
    }
}

void moveScreen(const EffectContext& context, Group& root) {
    // Putting the root back at its origin first gives the shake the right home, even if an earlier
    // one is still running.
    root.moveTo({});
    shake(context, root, 1000ms, 10, 10);
}

void shakeObject(const EffectContext& context, DisplayObject& object, Millis time) {
    shake(context, object, time, 5, 3);
}

} // namespace vellmoor::UtilitySpecialEffect
