#pragma once

#include "core/drawing/utility_image.hpp"
#include "platform/services/random.hpp"

/// Effects that move given objects once. Positions are content points.
namespace vellmoor::UtilitySpecialEffect {

/// What the toolbox's effects work with. An effect ends with `scope`, or with its objects.
struct EffectContext {
    Scope& scope;
    const UtilityImage& kit;
    Random& random;

    [[nodiscard]] Millis randomTime(Millis low, Millis high) const;
    /// A draw in tenths: `tenths(5, 20)` runs from 0.5 to 2.
    [[nodiscard]] double tenths(int low, int high) const { return random(low, high) / 10.0; }
    /// A point of the design board, in content points.
    [[nodiscard]] Point randomPoint() const;
    /// A size factor of 1 shows one pixel to the design unit.
    void resize(DisplayObject& object, double factor) const;
};

/// Where a segment of a path ends, and what else has changed by then.
struct PathPoint {
    Point position;
    std::optional<Millis> segmentTime;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<Scale> scale;
    std::optional<Easing> easingMethod; ///< holds for the later segments too
    Callback onComplete;
};

struct PathOptions {
    bool useDelta = false; ///< the points count from where the object stands
    /// The first segment's time; the others then take time in proportion to their length.
    std::optional<Millis> constantTime;
    Easing easingMethod = Easing::Linear;
    std::string tag;
    Millis delay{};
};

/// Moves the object through the points. A segment that nothing else times takes 500 ms.
void setPath(Scope& scope, DisplayObject& object, const std::vector<PathPoint>& points,
             const PathOptions& options = {});

struct Flight {
    Point from;
    Point to;
    Millis time{};
    std::string tag;
};

/// Flies the objects, one after another, along a curve that overshoots and settles. An empty `path` is
/// filled with that curve, so that a caller can keep it.
void createFlyingObjects(const EffectContext& context, const UtilityImage::Images& objects,
                         const Flight& flight, std::vector<PathPoint>& path, Millis extraDelay = {});
/// Flies the objects in a straight, evenly spaced line; each turns transparent as it arrives.
void createStraightFlyingObjects(Scope& scope, const UtilityImage::Images& objects, const Flight& flight);

/// Transparent images at the centre, for `moveCoins`.
UtilityImage::Images createMovingCoins(const EffectContext& context, Group& group, const std::string& file,
                                       int count);
/// Scatters the coins across the screen and gathers them at `to`.
void moveCoins(const EffectContext& context, const UtilityImage::Images& coins, Point from, Point to);

/// Images off the screen, for `moveOnetimeDroppingObject`.
UtilityImage::Images createOnetimeDroppingObject(const EffectContext& context, Group& group,
                                                 const std::string& file, int count, bool directory = false);
/// Lets each object fall through the screen once.
void moveOnetimeDroppingObject(const EffectContext& context, const UtilityImage::Images& objects,
                               Millis minTime, Millis maxTime);

/// Shakes the display root for a second. A phone would vibrate too; a desktop does not.
void moveScreen(const EffectContext& context, Group& root);
void shakeObject(const EffectContext& context, DisplayObject& object, Millis time);

} // namespace vellmoor::UtilitySpecialEffect
