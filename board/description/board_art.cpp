/*
 * Helpers that assemble the layers and payline art from which board descriptions are put together,
 * and a list of the image files that the result uses. They only build values and draw nothing
 * themselves.
 */
#include "board/description/board_art.hpp"

#include "core/chrome/layout.hpp"

#include <fmt/core.h>

#include <array>

namespace vellmoor {

Layer light(std::string name, std::string file, DesignPoint location, double restAlpha) {
    return {.file = std::move(file), .location = location, .name = std::move(name), .alpha = restAlpha};
}

Layer interfaceBottom() {
    return {"assets/interface/interfaceBottomBackground.png", chromeLayout::bottomBackground};
}

std::vector<Layer> withFrameLights(std::vector<Layer> layers, const std::vector<std::string>& files) {
    constexpr std::array frameLights{std::pair{"frameSmall", framePlace}, std::pair{"frameBig", framePlace},
                                     std::pair{"frameBigRight", lastReelPlace},
                                     std::pair{"frameSpecial", framePlace},
                                     std::pair{"frameSpecialRight", lastReelPlace}};
    // Names and places go by position: three files become "frameSmall", "frameBig" and
    // "frameBigRight". A sixth file would make at() throw. The lights go on the end of the list,
    // in front of the scenery, and rest hidden at the default alpha of 0.
    for (std::size_t index = 0; const std::string& file : files) {
        const auto& [name, place] = frameLights.at(index++);
        layers.push_back(light(name, file, place));
    }
    return layers;
}

PaylineArt fiveLineImages() {
    // One entry for each payline, in order, as the position also gives the number in the file
    // name; the last two images are centred.
    const std::vector<DesignPoint> locations{
        eighths(0, -0.084), eighths(0, -1.2), eighths(0, 1.112), {0, 0}, {0, 0}};
    PaylineArt art;
    for (int line = 1; const DesignPoint location : locations) {
        art.images.push_back({fmt::format("assets/graphics/fiveline{}.png", line++), location});
    }
    art.plates = {{"assets/graphics/fivelineNumber1.png", eighths(-2.275, 0)},
                  {"assets/graphics/fivelineNumber2.png", eighths(3.36, 0)}};
    return art;
}

PaylineArt nineLineStrokes() {
    // One entry for each of nine lines; a negative one raises its stroke, so the second and third
    // move two steps apart from the centre in opposite directions.
    return {.style = PaylineArt::Style::Strokes, .yAdjustment = {0, -2, 2, 0, 0, -1, 1, 1, -1}};
}

PaylineArt boxedRuns() {
    return {.style = PaylineArt::Style::BoxedRuns};
}

// Includes layers that rest hidden, and lists a file twice if two layers share it. A new list of
// layers in BoardArt has to be added to the loop to be reported.
std::vector<std::string> BoardArt::files() const {
    std::vector<std::string> all{backImage, symbolSheet};
    for (const std::vector<Layer>* list : {&layers, &paylines.images, &paylines.plates}) {
        for (const Layer& layer : *list) {
            all.push_back(layer.file);
        }
    }
    return all;
}

} // namespace vellmoor
