#pragma once

#include "platform/engine/scheduler.hpp"

/// The rhythms in which the lobby's lights blink.
namespace vellmoor::UtilityMenuLight {

/// Every transition of a pattern carries this tag.
inline constexpr const char* lightTag = "light";

/// Runs the named pattern on the object's alpha for as long as both it and the scope last. Patterns that
/// start together stay in step. An unknown name leaves the object as it is.
void addLightEffect(Scope& scope, DisplayObject& object, std::string_view name);
/// Darkens a blinking layer and hands it to its pattern, so that a layer whose name is unknown stays hidden
/// rather than shining steadily.
void addLayerLight(Scope& scope, DisplayObject& layer, std::string_view name);

} // namespace vellmoor::UtilityMenuLight
