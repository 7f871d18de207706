#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

/// A board's icon in the lobby: a card, and over it, from layer 1 up, a blinking glow, the sets of lamps and
/// the steady artwork. Lights are patterns of `UtilityMenuLight`.
struct StageIcon {
    static constexpr int glowLayer = 1;
    static constexpr int firstLampLayer = 2;

    std::string_view stage;
    std::string_view glowLight;
    std::vector<std::string_view> lampLights;

    /// Throws std::out_of_range for a name that is no board's.
    [[nodiscard]] static const StageIcon& of(std::string_view stage);

    [[nodiscard]] int iconImageTotal() const { return firstLampLayer + static_cast<int>(lampLights.size()); }
    /// Empty for the layer that does not blink.
    [[nodiscard]] std::string_view iconLightType(int layer) const;

    [[nodiscard]] std::string cardFile() const;
    [[nodiscard]] std::string layerFile(int layer) const;
};

} // namespace vellmoor
