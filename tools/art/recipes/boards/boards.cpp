/*
 * Makes the images of the slot boards: a symbol sheet, layers and paytable pages for each board,
 * and the layers that boards have in common. A board's description says which files are needed,
 * and its theme supplies the drawings, which are matched to the files by layer name or file name.
 * Files in the common folders are skipped for single boards, since Output refuses a second picture
 * under one name. The common cabinets, jackpot lights and payline images are made separately.
 */
#include "boards/catalog.hpp"
#include "boards/quickfire/quickfire_boards.hpp"
#include "core/server_image.hpp"
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/boards/cabinet.hpp"
#include "tools/art/recipes/boards/layer_files.hpp"
#include "tools/art/recipes/boards/paylines.hpp"
#include "tools/art/recipes/boards/paytable.hpp"
#include "tools/art/recipes/boards/themes/quick_fire.hpp"
#include "tools/art/recipes/recipes.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vellmoor::art {
namespace {

bool isShared(const Layer& layer) {
    return layer.file.starts_with("assets/graphics/") || layer.file.starts_with("assets/interface/");
}

bool endsWithInAnyCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && std::ranges::equal(text.substr(text.size() - end.size()), end,
                                                           [](unsigned char a, unsigned char b) {
                                                               return std::tolower(a) == std::tolower(b);
                                                           });
}

// The layer's name wins. Failing that, a key fits if the file's path ends with it plus ".png", in
// any case: "wall" fits "x/Wall.png", but also "x/sideWall.png". The reference points into
// `drawings`, which must outlive it.
const Svg& drawingOf(const Layer& layer, const Layers& drawings) {
    if (const auto named = drawings.find(layer.name); named != drawings.end()) {
        return named->second;
    }
    for (const auto& [key, drawing] : drawings) {
        if (endsWithInAnyCase(layer.file, key + ".png")) {
            return drawing;
        }
    }
    throw std::runtime_error("The theme has no drawing for " + layer.file);
}

Picture symbolSheet(const BoardDescription& board, const BoardTheme& theme) {
    constexpr int columns = 4;
    const ReelProperty& reels = board.reels;
    const Box cell{reels.widthAfterScale, reels.symbolHeight()};
    // The room leaves space for the shadow. In a cell 120 high the shadow is 2, so the room is
    // centred 1 above the middle and is 112 high, or 100 with the smaller headroom.
    const double shadow = cell.height / 60;
    // Symbols that overlap their rows reach the frame, which would cut them as they swell in a win.
    const double headroom = reels.yScaleFactor > 1 ? 0.9 : 1;
    const Box room{{0, -shadow / 2}, cell.width - 4 * shadow, headroom * cell.height - 4 * shadow};
    // Faces count from 1 and frames from 0. Frames past the normal faces stay empty drawings but
    // keep their places in the sheet.
    std::vector<Svg> frames(board.rules.numFrames());
    for (Face face = 1; face <= board.rules.normalTotal; ++face) {
        frames[face - 1] = theme.symbol(face, room).shadowed(shadow);
    }
    // The view is the cell in scaled units, while the size in pixels comes from the unscaled width
    // and height.
    return sheet({cell, reels.width, reels.height}, columns, frames);
}

// Stage art takes its name from the board's server images. Otherwise the page goes beside the
// symbol sheet: for "assets/x/symbols.png", page 2 is "assets/x/paytable2.png". The sheet's path
// must contain a folder.
std::string paytableFile(const BoardDescription& board, int page) {
    const std::string& sheetFile = board.art.symbolSheet;
    if (isStageArt(sheetFile)) {
        return ServerImage::of(board.boardName).at(fmt::format("Paytable{}", page));
    }
    return fmt::format("{}/paytable{}.png", sheetFile.substr(0, sheetFile.rfind('/')), page);
}

void makeBoard(Output& output, const BoardDescription& board) {
    const BoardTheme theme = themeOf(board);
    output.image(pathOf(board.art.symbolSheet), symbolSheet(board, theme));

    std::vector<Layer> layers = board.art.layers;
    // The back image is drawn by the theme like any layer, so it joins a copy of the list, given
    // by its file alone.
    layers.push_back({board.art.backImage});
    for (const Layer& layer : layers) {
        if (!isShared(layer)) {
            saveLayer(output, layer, drawingOf(layer, theme.layers));
        }
    }
    // Pages are numbered from 1 in the order in which the theme's pages come.
    for (int page = 1; const Svg& drawing : paytablePages(board, theme)) {
        output.image(pathOf(paytableFile(board, page++)), Canvas::screen(), drawing);
    }
}

} // namespace

void makeBoards(Output& output) {
    for (const BoardDescription& board : allBoards()) {
        makeBoard(output, board);
    }
}

void makeSharedBoardLayers(Output& output) {
    // Each board lays its own scenery over these walls, which show only while it dims that.
    const Svg night = fill(rectangle(screenBox), 0x05020c);
    const Cabinet three(threeReelProperty, threeReels);
    saveLayer(output, {"assets/graphics/background1.png"}, three.drums(ivory));
    saveLayer(output, {"assets/graphics/background2.png"}, three.wall(night));
    saveLayer(output, {"assets/graphics/background4.png"}, three.glass());
    const Cabinet five(fiveReelProperty, fiveReels);
    saveLayer(output, {"assets/graphics/background5.png"}, five.drums(midnight));
    saveLayer(output, {"assets/graphics/background6.png"}, five.wall(night));
    const Layers jackpot = jackpotLights(five);
    for (const Layer& layer : quickFireFreeGame().art.layers) {
        // Layers without a jackpot drawing are passed over here, whereas drawingOf would throw.
        if (jackpot.contains(layer.name)) {
            saveLayer(output, layer, jackpot.at(layer.name));
        }
    }

    const PaylineArt lines = fiveLineImages();
    for (int number = 1; const Layer& image : lines.images) {
        saveLayer(output, image, lineImage(threeReelProperty, number++));
    }
    // The first plate is the left one and the last the right one.
    saveLayer(output, lines.plates.front(), lineNumbers(threeReelProperty, Side::Left));
    saveLayer(output, lines.plates.back(), lineNumbers(threeReelProperty, Side::Right));
}

} // namespace vellmoor::art
