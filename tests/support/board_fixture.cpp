/*
 * Runs the game on a single board, feeds it chosen outcomes and reads back what its scene shows.
 * The constructor wraps the board's draw function, so each draw first takes the front of the
 * rigged queue and falls back to the board's own draw when the queue is empty. Spins are followed
 * through the game's log, while the looking methods search the live scene's display objects and
 * match them to the layers of the description. Those methods therefore need the board's scene to
 * be the current one.
 */
#include "tests/support/board_fixture.hpp"

#include "board/scene/scene_board.hpp"

namespace vellmoor {

BoardFixture::BoardFixture(BoardDescription board, std::function<void(GameSettings&)> edit)
    : GameFixture({.scene = emptyScene, .edit = std::move(edit)}), board_(std::move(board)) {
    // The capture copies the original function before the assignment replaces it; calling
    // `board_.drawGrid` from inside would call this wrapper again without end.
    board_.drawGrid = [this, draw = board_.drawGrid](const BoardRules& rules, OutcomeClass outcome,
                                                     Random& random) {
        if (rigged_.empty()) {
            return draw(rules, outcome, random);
        }
        const auto next = rigged_.front();
        rigged_.pop_front();
        const Grid* grid = std::get_if<Grid>(&next);
        // A rigged grid is shown as it is, whatever class the game asked for. A rigged class still
        // goes through the board's draw and uses up random numbers.
        return grid != nullptr ? *grid : draw(rules, std::get<OutcomeClass>(next), random);
    };
    game().scenes.add(board_.boardName,
                      [this](const std::any&) { return std::make_unique<SceneBoard>(game(), board_); });
    gotoScene(board_.boardName);
    step();
}

BoardFixture::~BoardFixture() {
    // The scene refers to the description.
    quit();
}

void BoardFixture::rig(const WindowRows& rows, int spins) {
    // Goes to the end of the queue, so successive calls play in the order they were made: two
    // spins of one window and then one of another fill three draws.
    rigged_.insert(rigged_.end(), spins, gridOf(board_.rules, rows));
}

void BoardFixture::rig(OutcomeClass outcome, int spins) {
    rigged_.insert(rigged_.end(), spins, outcome);
}

void BoardFixture::spin() {
    tap("Spin");
    waitForSettlement();
}

void BoardFixture::startAutoSpin() {
    press("Spin");
    wait(1100ms);
    release();
}

int BoardFixture::waitForSettlement() {
    // Counted from the moment of the call, so a spin settled earlier does not end the wait.
    const int before = settledSpins();
    const std::int64_t start = game().engine.clock.frame();
    if (!waitUntil([&] { return settledSpins() > before; })) {
        throw std::runtime_error("no spin was settled");
    }
    return static_cast<int>(game().engine.clock.frame() - start);
}

int BoardFixture::settledSpins() const {
    return static_cast<int>(
        std::ranges::count_if(log(), [](const std::string& line) { return line.starts_with("spin #"); }));
}

// Matches derived types too, because it tests with `dynamic_cast`. The pointers belong to the
// scene and last only as long as its objects do.
template <typename T>
std::vector<T*> BoardFixture::objects() const {
    std::vector<T*> found;
    game().scenes.scene()->view().forEachDescendant([&](DisplayObject& object) {
        if (auto* match = dynamic_cast<T*>(&object)) {
            found.push_back(match);
        }
    });
    return found;
}

Image& BoardFixture::imageOf(const Layer& layer) const {
    for (Image* image : objects<Image>()) {
        if (image->file().name == layer.file) {
            return *image;
        }
    }
    throw std::runtime_error("the board has not built " + layer.file);
}

double BoardFixture::lightAlpha(const std::string& name) const {
    const auto layer = std::ranges::find(board_.art.layers, name, &Layer::name);
    if (layer == board_.art.layers.end()) {
        throw std::runtime_error("the board has no light " + name);
    }
    return imageOf(*layer).alpha;
}

std::set<std::string> BoardFixture::litLights() const {
    std::set<std::string> names;
    for (const Layer& layer : board_.art.layers) {
        if (!layer.name.empty() && imageOf(layer).isShown()) {
            names.insert(layer.name);
        }
    }
    return names;
}

Sprite& BoardFixture::sprite(Cell cell) const {
    // The sprites are found in drawing order, reel after reel. With 5 sprites to a reel, sprite 2
    // of reel 3 is at (3 - 1) * 5 + 2 - 1 = 11.
    return *objects<Sprite>().at((cell.reel - 1) * board_.rules.dimension.sprites + cell.sprite - 1);
}

std::vector<std::vector<Face>> BoardFixture::shownFaces() const {
    Grid grid(board_.rules.dimension);
    grid.size().forEachCell([&](Cell cell) { grid[cell] = sprite(cell).frame(); });
    return grid.toLists();
}

std::string BoardFixture::bouncingCells() {
    const int reels = board_.rules.dimension.reels;
    // Taken before the first step from one cell that stands for all, so the symbols must be at
    // rest when this is called.
    const double restScale = sprite({1, 1}).xScale;
    const std::string stillRow(reels, '.');
    std::string picture = stillRow + "/" + stillRow + "/" + stillRow;
    for (int frame = 0; frame < 10; ++frame) {
        step();
        board_.rules.dimension.forEachCell([&](Cell cell) {
            if (cell.isVisible() && sprite(cell).xScale != restScale) {
                // Each row takes one character more than its reels, for the slash. With 3 reels,
                // row 2 and reel 3 give 1 * 4 + 3 - 1 = 6, the last place of "..." after the first
                // slash. A mark stays once set, even if the symbol is back at rest by the last
                // frame.
                picture.at((cell.row() - 1) * (reels + 1) + cell.reel - 1) = 'x';
            }
        });
    }
    return picture;
}

std::vector<int> BoardFixture::shownLineImages() const {
    std::vector<int> numbers;
    for (int number = 1; const Layer& layer : board_.art.paylines.images) {
        if (imageOf(layer).isShown()) {
            numbers.push_back(number);
        }
        ++number;
    }
    return numbers;
}

std::vector<const Line*> BoardFixture::shownStrokes() const {
    std::vector<const Line*> strokes;
    for (const Line* line : objects<Line>()) {
        // A shadow is a line of its own, told from its stroke by colour alone.
        if (line->isShown() && line->color != GlobalVariable::lineShadowColor) {
            strokes.push_back(line);
        }
    }
    return strokes;
}

} // namespace vellmoor
