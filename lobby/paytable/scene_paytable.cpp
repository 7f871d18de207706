/*
 * Shows a board's paytable as a stack of pictures of which one is visible at a time. The
 * constructor has createPages fill pages_ from the downloaded files that pagesOf picks out, or
 * from the packaged ones if there are none. The next and previous buttons call turn, which moves
 * current_ round in a circle. current_ counts from 0 and must stay the index of the visible
 * picture.
 */
#include "lobby/paytable/scene_paytable.hpp"

#include "lobby/paytable/layout.hpp"

#include <cctype>
#include <charconv>

namespace vellmoor {
namespace {

namespace layout = paytableLayout;

constexpr double veilAlpha = 0.3;

std::optional<int> pageNumber(std::string_view key) {
    constexpr std::string_view prefix = "Paytable";
    if (!key.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const char* end = key.data() + key.size();
    // The whole rest of the key has to be a number: "Paytable12" gives 12, while "Paytable2x"
    // stops at the x and is refused. With no digits at all, or a number too big for an int,
    // from_chars leaves `number` at 0, so the test for at least 1 refuses those too.
    const bool isWhole = std::from_chars(key.data() + prefix.size(), end, number).ptr == end;
    return isWhole && number >= 1 ? std::optional(number) : std::nullopt;
}

/// "SceneBoardDirizoDudi" keeps its pictures in "assets/dirizoDudi". What is no board has none.
std::vector<std::string> packagedPages(std::string_view boardName) {
    constexpr std::string_view prefix = "SceneBoard";
    std::vector<std::string> files;
    const auto& stages = GlobalVariable::stageOrder;
    if (std::any_of(stages.begin(), stages.end(),
                    [&](const StageRecord& stage) { return stage.name == boardName; })) {
        // A name in stageOrder must begin with the prefix, since it is cut off by length alone.
        std::string folder(boardName.substr(prefix.size()));
        // tolower is defined only for EOF and the values of an unsigned char, hence the inner
        // cast.
        folder[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(folder[0])));
        for (int page = 1; page <= ServerImage::paytablePageCount; ++page) {
            files.push_back(fmt::format("assets/{}/paytable{}.png", folder, page));
        }
    }
    return files;
}

} // namespace

ScenePaytable::ScenePaytable(Game& owner, const OverlayParams& params)
    : GameOverlay(owner, ChromeTreatment::DisableButtons) {
    game.console.print("1: createScene event");
    game.image.createVeil(view(), veilAlpha);
    createPages(params.sceneName);
    // Makes the release handler for one direction. The inner lambda copies `this` and `turns`, so
    // it stays valid after the local `turning` is gone.
    const auto turning = [this](int turns) { return game.image.onRelease([this, turns] { turn(turns); }); };
    game.image.newGeneralButtonArray(
        view(), {.buttons = {{"Back", withClick("assets/graphics/close"), layout::close,
                              game.image.onRelease([this] { hide(); })},
                             {"next", withClick("assets/graphics/next"), layout::next, turning(1)},
                             {"prev", withClick("assets/graphics/back"), layout::prev, turning(-1)}},
                 .scale = game.design.evenScale()});
}

std::vector<std::string> ScenePaytable::pagesOf(const ServerImageList& list) {
    std::map<int, std::string> byNumber;
    for (const auto& [key, file] : list) {
        if (const auto number = pageNumber(key)) {
            // The map sorts by number, so "Paytable10" comes after "Paytable2", which sorting by
            // text would reverse. If two keys give the same number, such as "Paytable1" and
            // "Paytable01", the first one met stays.
            byNumber.emplace(*number, file);
        }
    }
    std::vector<std::string> files;
    files.reserve(byNumber.size());
    for (const auto& entry : byNumber) {
        files.push_back(entry.second);
    }
    return files;
}

void ScenePaytable::createPages(const std::string& boardName) {
    const std::vector<std::string> downloaded = pagesOf(ServerImage::of(boardName));
    const Scale scale{game.design.xScale, game.design.yScale * layout::pageHeightScale};
    // Downloaded and packaged pictures are never mixed: a single downloaded page is enough to
    // leave out the packaged ones. `directory` has to follow the same test as the choice of list.
    pages_ = game.image.createImageMulti(
        view(), downloaded.empty() ? packagedPages(boardName) : downloaded,
        {.directory = !downloaded.empty(), .location = layout::page, .isVisible = false});
    for (Image* page : pages_) {
        UtilityImage::fitWidth(*page, GlobalVariable::boardBackgroundWidth, scale);
    }
    // All pictures are created hidden, and showing the first one matches current_ = 0. There are
    // none if nothing was downloaded and the name is no board.
    if (!pages_.empty()) {
        pages_.front()->isVisible = true;
    }
}

void ScenePaytable::turn(int turns) {
    const int count = static_cast<int>(pages_.size());
    // Without pages there is nothing to index, and the remainder below would divide by zero.
    if (count == 0) {
        return;
    }
    pages_[current_]->isVisible = false;
    // Adding `count` keeps the sum from going negative, as % would keep the minus sign. With 3
    // pages, going back from page 0 gives (0 - 1 + 3) % 3 = 2, the last page; going on from page 2
    // gives 3 % 3 = 0.
    current_ = (current_ + turns + count) % count;
    pages_[current_]->isVisible = true;
    game.console.print("current image {} total image {}", current_ + 1, count);
}

void ScenePaytable::destroy() {
    game.console.print("4: destroyScene sceneBoard event");
}

} // namespace vellmoor
