/*
 * Maps the roles of each listed board's downloadable pictures to their file names.
 * `ServerImage::of` looks the board up in a table that `makeLists` fills, using one `ListBuilder`
 * for each board to turn a prefix and short names into entries. The order of the chained calls
 * matters: entries of one role are numbered as they are added, so moving a call changes which
 * picture a key such as `light4` stands for.
 */
#include "core/server_image.hpp"

#include <fmt/core.h>

#include <vector>

namespace vellmoor {
namespace {

/// Builds the list of a board whose files all begin with one prefix.
class ListBuilder {
public:
    // Gives each list its `spinObjectImage` and the keys `Paytable1` to `Paytable3`, so the chains
    // in `makeLists` need not name them.
    explicit ListBuilder(std::string prefix) : prefix_(std::move(prefix)) {
        list_["spinObjectImage"] = prefix_ + "SlotGraphics.png";
        numbered("Paytable", "Paytable", ServerImage::paytablePageCount);
    }

    /// Adds the next entries of a role, "light1", "light2" and so on, one for each name.
    ListBuilder& add(const std::string& role, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // `counts_` starts a new role at 0 and keeps its count between calls, so the first key
            // ends in 1 and a later call goes on where the last one stopped.
            list_[fmt::format("{}{}", role, ++counts_[role])] = fmt::format("{}{}.png", prefix_, name);
        }
        return *this;
    }

    /// Likewise for the names `stem`1 to `stem``count`.
    ListBuilder& numbered(const std::string& role, const std::string& stem, int count) {
        for (int number = 1; number <= count; ++number) {
            // This number belongs to the file name; the key's number comes from `add`. After three
            // `light` entries, `LightRight1` gets the key `light4`.
            add(role, {fmt::format("{}{}", stem, number)});
        }
        return *this;
    }

    /// Backgrounds keep their own numbers, which may skip.
    ListBuilder& backgrounds(const std::vector<int>& numbers) {
        for (const int number : numbers) {
            // The number goes into both key and file name and bypasses `counts_`: {1, 3} gives
            // `background1` and `background3`, but no `background2`.
            list_[fmt::format("background{}", number)] = fmt::format("{}Background{}.png", prefix_, number);
        }
        return *this;
    }

    ListBuilder& jackpotPanels() {
        // The order fixes the keys: `jackpot1` to `jackpot4` are the Jackpot5 pictures, `jackpot5`
        // to `jackpot8` the Jackpot6 ones.
        return add("jackpot", {"Jackpot5number", "Jackpot5winner", "Jackpot5light", "Jackpot5frame",
                               "Jackpot6number", "Jackpot6winner", "Jackpot6light", "Jackpot6frame"});
    }

    [[nodiscard]] ServerImageList build(ServerImageList others = {}) const {
        // `insert` leaves existing keys alone, so an entry in `others` wins over the builder's
        // own. Names in `others` are used as they stand and need their prefix and extension
        // written out.
        others.insert(list_.begin(), list_.end());
        return others;
    }

private:
    std::string prefix_;
    ServerImageList list_;
    std::map<std::string, int> counts_;
};

// The keys are views of string literals, which live as long as the program; a view of a temporary
// string would dangle.
std::map<std::string_view, ServerImageList> makeLists() {
    // For SceneBoardDudAzavu the `light` calls add 3 + 1 + 3 + 1 + 3 = 11 entries: `light4` is
    // dudAzavuLightLeft.png, `light8` is dudAzavuLightRight.png, and the frames are `light9` to
    // `light11`. SceneBoardTripleRWBFreeGame uses two roles, each counted from 1: `lightSide1` to
    // `lightSide8` and `lightFrame1` to `lightFrame5`.
    return {
        {"SceneBoardZevuZoziv", ListBuilder("zevuZoziv")
                                    .backgrounds({1, 2, 3})
                                    .numbered("light", "LightLeft", 3)
                                    .numbered("light", "LightRight", 3)
                                    .numbered("light", "Lightframe", 3)
                                    .build()},
        {"SceneBoardDudAzavu", ListBuilder("dudAzavu")
                                   .backgrounds({1, 3, 4, 5})
                                   .numbered("light", "LightLeft", 3)
                                   .add("light", {"LightLeft"})
                                   .numbered("light", "LightRight", 3)
                                   .add("light", {"LightRight"})
                                   .numbered("light", "Lightframe", 3)
                                   .build()},
        {"SceneBoardRWBWheel", ListBuilder("rWBWheel")
                                   .backgrounds({1, 3, 4, 5})
                                   .numbered("light", "LightLeft", 3)
                                   .numbered("light", "LightRight", 3)
                                   .numbered("light", "Lightframe", 5)
                                   .build()},
        {"SceneBoardTripleGemsFreeGame", ListBuilder("tripleGemsFreeGame")
                                             .backgrounds({1, 2, 3, 4, 5, 6, 7, 8, 9})
                                             .numbered("light", "Lightside", 4)
                                             .numbered("light", "Lightframe", 5)
                                             .build()},
        {"SceneBoardTripleRWBFreeGame", ListBuilder("tripleRWBFreeGame")
                                            .backgrounds({1, 2})
                                            .numbered("lightSide", "LightLeft", 4)
                                            .numbered("lightSide", "LightRight", 4)
                                            .numbered("lightFrame", "Lightframe", 5)
                                            .build()},
        {"SceneBoardQuickFirePlatinum",
         ListBuilder("brasquelPlatinum")
             .backgrounds({1})
             .jackpotPanels()
             .add("light", {"LightLeft2", "LightQuickLeft", "LightLeft5", "LightLeft6", "LightPlatinumLeft"})
             .add("light",
                  {"LightRight2", "LightQuickRight", "LightRight5", "LightRight6", "LightPlatinumRight"})
             .add("light", {"Lightframe2", "Lightframe3", "Lightframeplatinum"})
             .build()},
        {"SceneBoardQuickFireWheel",
         ListBuilder("brasquelWheel")
             .backgrounds({1})
             .jackpotPanels()
             .add("light", {"LightLeft0", "LightLeft1", "LightLeft4", "LightLeft5"})
             .add("light", {"LightRight0", "LightRight1", "LightRight4", "LightRight5"})
             .numbered("light", "Lightframe", 3)
             .build({{"wheelBackgroundImage", "wheelBrasquelBackground.jpg"},
                     {"wheelMarkImage", "wheelBrasquelWheelMark.png"},
                     {"wheelSpinImage", "wheelBrasquelSpin.png"},
                     {"wheelSpinCoverImage", "wheelBrasquelSpinCover.png"},
                     {"wheelSpinGlowImage", "wheelBrasquelSpinGlow.png"},
                     {"wheelFrameImage", "wheelBrasquelWheelFrame.png"},
                     {"wheelFrameGlowImage", "wheelBrasquelWheelFrameGlow.png"},
                     {"wheelFrameShadowImage", "wheelBrasquelWheelFrameShadow.png"},
                     {"wheelImage", "wheelBrasquelWheel.png"},
                     {"wheelCoverImage", "wheelBrasquelWheelCover.png"},
                     {"wheelWinCoverImage", "wheelBrasquelWinCover.png"},
                     {"wheelWinCoverFrameImage", "wheelBrasquelWinCoverFrame.png"}})},
    };
}

} // namespace

const ServerImageList& ServerImage::of(std::string_view boardName) {
    // Built at the first call. Both this table and the empty list are static because the result is
    // a reference, which must outlive the call.
    static const auto lists = makeLists();
    static const ServerImageList packaged;
    const auto found = lists.find(boardName);
    return found != lists.end() ? found->second : packaged;
}

} // namespace vellmoor
