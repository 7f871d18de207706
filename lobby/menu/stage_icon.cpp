/*
 * Holds the table of board icons and derives from each entry its file names and the light for each
 * layer. A caller finds an icon by stage name with of, then walks layers 1 to iconImageTotal.
 */
#include "lobby/menu/stage_icon.hpp"

#include "lobby/menu/layout.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace vellmoor {

const StageIcon& StageIcon::of(std::string_view stage) {
    // Built on the first call and not changed afterwards, so the returned references stay valid.
    static const std::vector<StageIcon> icons{
        {"SceneBoardDirizoDudiWheel", "slow", {"delay13", "delay23", "delay33"}},
        {"SceneBoardQuickFireFreeGame", "normal", {"alter12", "alter22"}},
        {"SceneBoardVavEravEzi", "slow", {"color13", "color23", "color33"}},
        {"SceneBoardDirizoDudi", "color22", {"delay12", "delay22"}},
        {"SceneBoardTripleRWBFreeGame", "slow", {"color13", "color23", "color33"}},
        {"SceneBoardQuickFireWheel", "normal", {"delay14", "delay24", "delay34", "delay44"}},
        {"SceneBoardTripleGemsFreeGame", "slow", {"color12", "color22"}},
        {"SceneBoardZevuZoziv", "inverse", {"alter12", "alter22"}},
        {"SceneBoardRWBWheel", "color12", {"delay13", "delay23", "delay33"}},
        {"SceneBoardQuickFirePlatinum", "slow", {"delay14", "delay24", "delay34", "delay44"}},
        {"SceneBoardDudAzavu", "slow", {"delay12", "delay22"}},
    };
    for (const StageIcon& icon : icons) {
        // Needs the full name: "SceneBoardDirizoDudi" is also the beginning of another entry.
        if (icon.stage == stage) {
            return icon;
        }
    }
    throw std::out_of_range(fmt::format("no icon for {}", stage));
}

std::string_view StageIcon::iconLightType(int layer) const {
    if (layer == iconImageTotal()) {
        return {};
    }
    // With three lamp sets there are five layers: 1 glows, 2 to 4 take lampLights 0 to 2, and 5 is
    // steady. Other layer numbers make at() throw.
    return layer == glowLayer ? glowLight : lampLights.at(layer - firstLampLayer);
}

std::string StageIcon::cardFile() const {
    return fmt::format("{0}{1}/{1}.png", menuLayout::folder, stage);
}

std::string StageIcon::layerFile(int layer) const {
    return fmt::format("{0}{1}/{1}{2}.png", menuLayout::folder, stage, layer);
}

} // namespace vellmoor
