#pragma once

#include "core/toolbox/flight_effects.hpp"

/// Effects that run until their scope or their objects end.
namespace vellmoor::UtilitySpecialEffect {

/// A number of like images, each of whose moves takes a random time in a range.
struct Swarm {
    std::string file;
    int count = 0;
    Millis minTime{};
    Millis maxTime{};
    std::string tag;
    bool directory = false;
};

/// Scatters images that wander the board, by at most `step` content points at a time.
void createMovingObject(const EffectContext& context, Group& group, const Swarm& swarm, int step);
/// Images of random size and opacity that travel from the board's bottom edge to its top, again and again.
void createDroppingObject(const EffectContext& context, Group& group, const Swarm& swarm);
/// The same from the top edge to the bottom.
void createRisingObject(const EffectContext& context, Group& group, const Swarm& swarm);
/// The same, smaller and opaque, for a caller that pauses them by their tag.
UtilityImage::Images createRisingObjectWithTag(const EffectContext& context, Group& group,
                                               const Swarm& swarm);

/// Sweeps a mask to and fro across the object, one sweep in `time`.
void createSpotLight(Scope& scope, DisplayObject& object, const std::string& maskFile, Millis time);

/// An image that keeps moving within, or around, the size of a target times `factor`.
struct Shine {
    std::string file;
    Millis time{}; ///< of one pass
    Scale factor;
    std::string tag;
};

/// Slides an image across the target, clipped to it.
void createMovingGlow(const EffectContext& context, const DisplayObject& target, Group& group,
                      const Shine& shine);
/// Runs a train of `count` images along each of the target's four sides.
void createMovingBorder(const EffectContext& context, const DisplayObject& target, Group& group,
                        const Shine& shine, int count);

void pauseAndHide(Scope& scope, const Group& group, std::string_view tag);
void resumeAndShow(Scope& scope, const Group& group, std::string_view tag);

} // namespace vellmoor::UtilitySpecialEffect
