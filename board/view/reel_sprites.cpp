#include "board/view/reel_sprites.hpp"

#include "board/view/board_sounds.hpp"
#include "core/drawing/utility_special_effect.hpp"

namespace vellmoor {
namespace {

constexpr const char* zoomTag = "zoomEffect";
constexpr const char* popTag = "specialSymbol";
constexpr Millis popTime = eachLineTime / 4;

Scale symbolScale(const Design& design, const ReelProperty& reels) {
    return {design.xScale * reels.widthAfterScale / reels.width,
            design.yScale * reels.symbolHeight() / reels.height};
}

} // namespace

ReelSprites::ReelSprites(const BoardContext& context, Group& parent)
    : context_(context), size_(context.board.rules.dimension),
      scale_(symbolScale(context.game.design, context.board.reels)), shown_(size_) {
    const BoardDescription& board = context.board;
    const SpriteProperty property{.file = board.art.symbolSheet,
                                  .directory = isStageArt(board.art.symbolSheet),
                                  .width = static_cast<double>(board.reels.width),
                                  .height = static_cast<double>(board.reels.height),
                                  .numFrames = board.rules.numFrames(),
                                  .scale = scale_};
    auto& group = parent.add<Group>();
    size_.forEachCell([&](Cell cell) {
        sprites_[cell.offset()] =
            &context.game.image.createSprite(group, board.reels.location(cell), property);
    });
    rest(drawStartFaces());
}

void ReelSprites::follow(const ReelMotion& motion) {
    size_.forEachCell([&](Cell cell) { show(cell, motion.shown()[cell], motion.rowsDown(cell)); });
}

void ReelSprites::rest(const Grid& grid) {
    size_.forEachCell([&](Cell cell) { show(cell, grid[cell], cell.sprite - 1); });
    resetSymbols();
}

void ReelSprites::playSymbolEffect(const CellSet& cells, bool repeat) {
    size_.forEachCell([&](Cell cell) {
        if (cells.contains(cell)) {
            UtilitySpecialEffect::playZoomEffect(context_.scope, sprite(cell),
                                                 {.time = eachLineTime, .tag = zoomTag}, scale_, repeat);
        }
    });
}

void ReelSprites::pulseSpecialSymbols(int reel) {
    bool hasPopped = false;
    for (int row = 1; row <= windowRows; ++row) {
        const Cell cell = Cell::inRow(reel, row);
        if (context_.board.rules.specialSymbols.contains(shown_[cell])) {
            UtilitySpecialEffect::playSpecialSymbolEffect(context_.scope, sprite(cell),
                                                          {.time = popTime, .tag = popTag}, scale_);
            hasPopped = true;
        }
    }
    if (hasPopped) {
        context_.game.sounds.play(boardSounds::specialSymbolSound, boardSounds::popupChannel);
    }
}

void ReelSprites::resetSymbols() {
    context_.scope.cancelTag(zoomTag);
    context_.scope.cancelTag(popTag);
    size_.forEachCell([this](Cell cell) { UtilityImage::setScale(sprite(cell), scale_); });
}

Grid ReelSprites::drawStartFaces() const {
    const BoardRules& rules = context_.board.rules;
    Random& random = context_.game.random;
    Grid grid(size_);
    bool isBlank = false;
    size_.forEachCell([&](Cell cell) {
        if (rules.blankIndex != noFace) {
            isBlank = cell.sprite == 1 ? random.tossCoin() : !isBlank;
        }
        grid[cell] = isBlank ? rules.blankIndex : random(1, rules.normalTotal);
    });
    return grid;
}

void ReelSprites::show(Cell cell, Face face, double rowsDown) {
    const ReelProperty& reels = context_.board.reels;
    const DesignPoint location = reels.location({cell.reel, 1}) + DesignPoint{0, rowsDown * reels.rowPitch()};
    sprite(cell).moveTo(context_.game.design.toContent(location));
    sprite(cell).setFrame(face);
    shown_[cell] = face;
}

} // namespace vellmoor
