/*
 * Checks how the player's record is created, loaded, repaired and saved, using real files in a
 * temporary folder. launch stands for a program start at a given time: it builds a record from the
 * folder and hands back its settings. storeWith prepares a file for the next launch, and stored
 * reads the JSON directly, so that errors in loading cannot hide errors in saving. Damaged content
 * must be copied before it is replaced, and a failed read or write must leave the existing file
 * alone.
 */
#include "core/record/player_record.hpp"

#include "tests/support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vellmoor {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

class Record : public testing::Test {
protected:
    static constexpr Seconds now = 1'000'000;
    static constexpr const char* file = "gamesettings.json";

    GameSettings launch(Seconds at = now) { return PlayerRecord(storage, at, console).gameSettings; }
    [[nodiscard]] json stored() const { return json::parse(folder.read(file)); }

    /// Stores a first-run record with `patch` merged in; a null removes its key.
    void storeWith(const json& patch) {
        // Without the removal, launch would load the previous case's file and the patch would land
        // on top of old changes.
        std::filesystem::remove(folder.path() / file);
        launch();
        json document = stored();
        document.merge_patch(patch);
        folder.write(file, document.dump());
        // The launch above writes lines of its own; clearing them leaves a test only those of the
        // launch it examines.
        log.clear();
    }

    // The order of these members matters: the storage is built from the folder and the console,
    // and the console writes to the log, so each must exist before its user and outlive it.
    TempDir folder;
    std::vector<std::string> log;
    Console console{[this](const std::string& line) { log.push_back(line); }};
    JsonStore storage{folder.path(), console};
};

TEST_F(Record, FirstLaunchStoresTheDefaults) {
    launch();
    EXPECT_THAT(log, Contains("Default settings created"));
    // Times are relative to the launch at 1,000,000: the menu bonus began 14,400 seconds earlier
    // and the daily bonus 172,800 earlier, while the offers wait 900 seconds and network ads
    // 3,600.
    EXPECT_EQ(stored(), json::parse(R"({
        "totalAmount": 2000, "totalScore": 1, "totalVp": 1, "totalBet": 50, "soundOn": true,
        "startTime": 985600, "menuBonusStartTime": 985600, "menuBonusFastEndTime": 985600,
        "dailyBonusStartTime": 827200, "dailyBonusIndex": 1, "showReview": true, "lastReviewSpinNumber": 0,
        "showBuyAd": true, "reviewFrequency": 5, "buyAdFrequency": 10, "newGameBonus": true,
        "firstStartTime": 1000000, "totalJackpot": 0, "totalBonusCount": 4, "totalPiggyCoins": 100,
        "tracking": {"totalSpinTimes": 0, "totalBonusAmount": 0, "totalPurchaseAmount": 0, "betAmount": -1,
            "frequency": -1, "frequencyCount": 0, "recency": -1, "recencyCount": 0, "score": -1,
            "scoreValidity": 0, "painPoint": 100, "lastSpinTime": -1, "totalZeroWinSpin": 0, "totalPPSpin": 0},
        "adTracking": {"adShowTime": 1000900, "saleNextShowTime": 1000900, "wheelNextShowTime": 1000900,
            "vipNextShowTime": 1000900, "vipSmallNextShowTime": 1000900, "piggyNextShowTime": 1000900,
            "piggySmallNextShowTime": 1000900, "thirdPartyNextShowTime": 1003600,
            "freeCoinsNextShowTime": 1000000},
        "SceneBoardDirizoDudiWheel":
            {"totalSpinTimes": 0, "unlock": false, "hasOpened": false, "largeWinShowed": false}})"));
}

TEST_F(Record, EveryLaunchHoldsNetworkAdsBackAndFreesTheVideo) {
    launch();
    // At 1,600 seconds the stored time is still far enough away and stays. At 3,590 only 10
    // seconds would remain, so it moves to 300 seconds after the launch: 3,890.
    EXPECT_EQ(launch(now + 1600).adTracking.thirdPartyNextShowTime, now + 3600);
    const AdTrackingRecord later = launch(now + 3590).adTracking;
    EXPECT_EQ(later.thirdPartyNextShowTime, now + 3890);
    EXPECT_EQ(later.freeCoinsNextShowTime, now + 3590);
}

TEST_F(Record, LargeAmountsFractionsAndUnknownKeysSurviveExactly) {
    // This amount lies above 2^53, where a double can no longer hold every whole number, so the
    // single coin added below would be lost on the way through one.
    storeWith({{"totalAmount", 900'719'925'474'099'301},
               {"totalScore", 0.1 + 0.2},
               {"later", {1, 2}},
               {"tracking", {{"mood", "fine"}}},
               {"SceneBoardDirizoDudiWheel", nullptr}});
    PlayerRecord record(storage, now, console);
    record->totalAmount += 1;
    record->boards["SceneBoardDudAzavu"].hasOpened = true;
    record.save();

    const GameSettings again = launch();
    EXPECT_EQ(again.totalAmount, 900'719'925'474'099'302);
    EXPECT_EQ(again.totalScore, 0.1 + 0.2);
    EXPECT_TRUE(again.boards.at("SceneBoardDudAzavu").hasOpened);
    // The patch removed the default board's entry; it must come back beside the new one, and
    // without a line in the log, since its absence is not damage.
    EXPECT_EQ(again.boards.size(), 2);
    EXPECT_EQ(stored()["later"], json({1, 2}));
    EXPECT_EQ(stored()["tracking"]["mood"], "fine");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Record, ABalanceThatOutgrowsItsRangeIsNotResetAtTheNextLaunch) {
    storeWith({{"totalAmount", 1'000'000'000'000'000'000}});
    PlayerRecord record(storage, now, console);
    record->totalAmount += 5000;
    record.save();
    // The sum is held at the upper limit. A larger number in the file would count as unusable and
    // cost the player everything down to the default 2,000.
    EXPECT_EQ(launch().totalAmount, 1'000'000'000'000'000'000);
}

TEST_F(Record, AnUnusableFieldIsRepairedAloneAfterACopyIsKept) {
    struct Case {
        const char* field;
        json damaged;
        json repaired;
    };
    int copies = 0;
    // Repair keeps what it can: 2,999.9999 is rounded, and a bet of 750 drops to the permitted
    // 500. Values with nothing to recover take the default. The null case removes the key, so a
    // missing score is also repaired.
    for (const auto& [field, damaged, repaired] : std::initializer_list<Case>{
             {"/totalAmount", "many", 2000},
             {"/totalAmount", -5, 2000},
             {"/totalAmount", 1e300, 2000},
             {"/totalAmount", 2999.9999, 3000},
             {"/totalBet", 750, 500},
             {"/totalBet", 7, 50},
             {"/dailyBonusIndex", 6, 1},
             {"/soundOn", 0, true},
             {"/totalScore", nullptr, 1},
             {"/tracking/painPoint", json::array(), 100},
             {"/SceneBoardDirizoDudiWheel/unlock", "yes", false},
         }) {
        SCOPED_TRACE(std::string(field) + " = " + damaged.dump());
        json patch{{"totalVp", 777}};
        patch[json::json_pointer(field)] = damaged;
        storeWith(patch);
        // The text is read before the launch because the repair rewrites the file, and the copy
        // must match the damaged version byte for byte.
        const std::string before = folder.read(file);

        launch();
        // The number rises with each case, which shows that earlier copies are not overwritten.
        const std::string copy = "gamesettings.json.damaged-" + std::to_string(++copies);
        EXPECT_EQ(stored()[json::json_pointer(field)], repaired);
        EXPECT_EQ(stored()["totalVp"], 777);
        EXPECT_EQ(folder.read(copy), before);
        EXPECT_THAT(log, Contains(HasSubstr(copy)));
    }
}

TEST_F(Record, AFileThatIsNoRecordIsKeptAndReplaced) {
    int copies = 0;
    // The cases are an empty file, JSON cut off in the middle, valid JSON that is not an object,
    // and nesting deep enough to exhaust the stack of a recursive parser.
    for (const std::string& text : {std::string(), std::string(R"({"totalAmount": 90)"), std::string("[1]"),
                                    std::string(100'000, '[')}) {
        folder.write(file, text);
        EXPECT_EQ(launch().totalAmount, 2000);
        const std::string copy = "gamesettings.json.damaged-" + std::to_string(++copies);
        EXPECT_TRUE(folder.has(copy));
        EXPECT_EQ(folder.read(copy), text);
        EXPECT_EQ(stored()["totalAmount"], 2000);
    }
}

TEST_F(Record, AFileThatCannotBeReadIsNeverAFirstRun) {
    // The link's target does not exist, so opening fails although the name is taken. Treating this
    // as a first run would put defaults in place of a record that may only be out of reach for
    // now.
    std::filesystem::create_symlink("unplugged/record.json", folder.path() / file);
    EXPECT_THROW(launch(), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / file));
}

TEST_F(Record, AFailedSaveIsMadeUpByTheNextOne) {
    PlayerRecord record(storage, now, console);
    const auto blocker = folder.path() / "gamesettings.json.tmp";
    // A directory with content stands where the temporary file should go, so it can be neither
    // opened for writing nor removed as an empty one.
    std::filesystem::create_directories(blocker / "full");
    record->totalAmount = 5;
    EXPECT_FALSE(record.save());
    EXPECT_EQ(stored()["totalAmount"], 2000);

    std::filesystem::remove_all(blocker);
    // The changed balance has stayed in memory, so the next save writes it without the change
    // being made again.
    EXPECT_TRUE(record.save());
    EXPECT_EQ(stored()["totalAmount"], 5);
}

} // namespace
} // namespace vellmoor
