/*
 * Puts the symbols on the reels, one sprite for each cell, and plays effects on them. Faces and
 * positions arrive from a turning reel through `follow` or from a finished grid through `rest`,
 * and both end in `show`, which also notes the face in `shown_`. Effects and resets read that
 * grid, so they must come after the faces are in place.
 */
#include "board/view/reel_sprites.hpp"

#include "board/view/board_sounds.hpp"
#include "core/drawing/utility_special_effect.hpp"

#include <numeric>

namespace vellmoor {
namespace {

constexpr const char* restSequence = "seq";
constexpr const char* popTag = "specialSymbol";
/// What the effects other than the zoom take, and a face of several frames to play them.
constexpr Millis spriteTime = 2 * eachLineTime;
constexpr Millis popTime = spriteTime / 8;

// resetSymbols walks this list, so a kind left out of it would go on playing through a reset.
constexpr std::array effectKinds{EffectKind::Zoom, EffectKind::Spin, EffectKind::Rotate, EffectKind::Dim};

/// Every transition of an effect carries it, so that one call stops the effect on every symbol.
const char* tagOf(EffectKind effect) {
    switch (effect) {
    case EffectKind::Zoom:
        return "zoomEffect";
    case EffectKind::Spin:
        return "spinEffect";
    case EffectKind::Rotate:
        return "rotateEffect";
    case EffectKind::Dim:
        return "dimEffect";
    }
    return "";
}

// Face 7 gives "seq7", which keeps it apart from the plain "seq" that holds all faces.
std::string sequenceOf(Face face) {
    return restSequence + std::to_string(face);
}

// A sheet frame 200 wide, to be shown 100 wide at a design scale of 0.5, gets 0.5 * 100 / 200 =
// 0.25.
Scale symbolScale(const Design& design, const ReelProperty& reels) {
    return {design.xScale * reels.widthAfterScale / reels.width,
            design.yScale * reels.symbolHeight() / reels.height};
}

/// The sequence that holds every face, first, and one for each face of several frames.
std::vector<SpriteSequence> sequences(const BoardDescription& board) {
    // Frame n of this sequence is face n, counted from 1, which lets setFrame take a face as it
    // is.
    std::vector<int> faces(board.rules.numFrames());
    std::iota(faces.begin(), faces.end(), 1);
    std::vector<SpriteSequence> all{{.name = restSequence, .frames = std::move(faces), .time = spriteTime}};
    for (const auto& [face, sequence] : board.sequenceIndex) {
        // playSymbolEffect makes the same test, so it does not ask for a sequence that was left
        // out here.
        if (sequence.frames.size() > 1) {
            all.push_back(
                {.name = sequenceOf(face), .frames = sequence.frames, .time = spriteTime, .loopCount = 1});
        }
    }
    return all;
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
                                  .sequence = sequences(board),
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
    // Sprite 1 rests 0 rows down and sprite 3 rests 2. The reset comes after, since it sets each
    // frame from the faces just stored.
    size_.forEachCell([&](Cell cell) { show(cell, grid[cell], cell.sprite - 1); });
    resetSymbols();
}

void ReelSprites::playSymbolEffect(const CellSet& cells, bool repeat) {
    size_.forEachCell([&](Cell cell) {
        if (cells.contains(cell)) {
            playSymbolEffect(cell, repeat);
        }
    });
}

void ReelSprites::playSymbolEffect(Cell cell, bool repeat) {
    using namespace UtilitySpecialEffect;
    const Face face = shown_[cell];
    const auto found = context_.board.sequenceIndex.find(face);
    const bool isListed = found != context_.board.sequenceIndex.end();
    Sprite& symbol = sprite(cell);
    // A face with several frames plays them once, whatever `repeat` says, and gets no transition
    // effect.
    if (isListed && found->second.frames.size() > 1) {
        symbol.setSequence(sequenceOf(face));
        symbol.play();
        return;
    }

    // A face that the board does not list zooms. Of the four effects, zoom alone heeds `repeat`.
    const EffectKind effect = isListed ? found->second.effect : EffectKind::Zoom;
    const Timing timing{.time = spriteTime, .tag = tagOf(effect)};
    switch (effect) {
    case EffectKind::Zoom:
        playZoomEffect(context_.scope, symbol, {.time = eachLineTime, .tag = timing.tag}, scale_, repeat);
        break;
    case EffectKind::Spin:
        playSpinEffect(context_.scope, symbol, timing);
        break;
    case EffectKind::Rotate:
        playRotateEffect(context_.scope, symbol, timing);
        break;
    case EffectKind::Dim:
        playDimEffect(context_.scope, symbol, timing);
        break;
    }
}

void ReelSprites::pulseSpecialSymbols(int reel) {
    bool hasPopped = false;
    // Only the rows of the window count, and the sound plays once however many symbols pop.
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
    for (const EffectKind effect : effectKinds) {
        // Effects are cancelled before the looks are put back, or a running transition could
        // overwrite them.
        context_.scope.cancelTag(tagOf(effect));
    }
    context_.scope.cancelTag(popTag);
    size_.forEachCell([this](Cell cell) {
        Sprite& symbol = sprite(cell);
        UtilityImage::setScale(symbol, scale_);
        symbol.corners = Corners{};
        symbol.alpha = 1;
        symbol.setFrame(shown_[cell]);
    });
}

Grid ReelSprites::drawStartFaces() const {
    const BoardRules& rules = context_.board.rules;
    Random& random = context_.game.random;
    Grid grid(size_);
    bool isBlank = false;
    size_.forEachCell([&](Cell cell) {
        if (rules.blankIndex != noFace) {
            // A toss decides sprite 1 and each sprite after it flips the result, as in blank,
            // symbol, blank, symbol. This needs the cells of a reel to come in order from sprite
            // 1.
            isBlank = cell.sprite == 1 ? random.tossCoin() : !isBlank;
        }
        grid[cell] = isBlank ? rules.blankIndex : random(1, rules.normalTotal);
    });
    return grid;
}

void ReelSprites::show(Cell cell, Face face, double rowsDown) {
    const ReelProperty& reels = context_.board.reels;
    // The distance counts from the place of sprite 1, so a turning sprite can stand between rows:
    // with a pitch of 90, 1.5 rows down is 135.
    const DesignPoint location = reels.location({cell.reel, 1}) + DesignPoint{0, rowsDown * reels.rowPitch()};
    sprite(cell).moveTo(context_.game.design.toContent(location));
    sprite(cell).setFrame(face);
    shown_[cell] = face;
}

} // namespace vellmoor
