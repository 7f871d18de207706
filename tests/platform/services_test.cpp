/*
 * Exercises the JSON store, the alert queue with its placeholder ads, link opening and the seeded
 * random numbers. The store tests work on real files in a temporary folder, so their failures come
 * from the file system itself. The alert tests drive an engine with touches and steps, and read
 * the outcome from a log of events that listeners, timers and callbacks append to in the order
 * they ran.
 */
#include "platform/services/ad_network.hpp"
#include "platform/services/json_store.hpp"
#include "platform/services/links.hpp"
#include "platform/services/random.hpp"
#include "tests/platform/engine_test.hpp"
#include "tests/support/temp_dir.hpp"

#include <nlohmann/json.hpp>

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class JsonStoreTest : public EngineTest {
protected:
    TempDir folder;
    // Must stay below `folder`: members are initialised in declaration order, and this one needs
    // the folder's path.
    JsonStore store{folder.path(), console};
};

TEST_F(JsonStoreTest, LoadsWhatWasSavedAndTellsMissingFromDamaged) {
    EXPECT_FALSE(store.load("record.json"));
    // This is 2^53 + 1, the first whole number a double cannot hold. A store that passed it
    // through floating point would give back ...992.
    ASSERT_TRUE(store.save("record.json", {{"coins", 9'007'199'254'740'993}}));
    EXPECT_EQ(store.load("record.json")->at("coins"), 9'007'199'254'740'993);

    // An empty file, an object cut off before its brace, and arrays nested 100,000 deep. The
    // brackets of the last balance, so it has to be refused for its depth alone.
    for (const std::string& damaged : {std::string(), std::string("{\"coins\": 1"),
                                       std::string(100'000, '[') + std::string(100'000, ']')}) {
        folder.write("record.json", damaged);
        EXPECT_TRUE(store.load("record.json")->is_discarded());
    }
}

TEST_F(JsonStoreTest, AFullDiskIsLoggedAndLeavesTheOldFileWhole) {
    store.save("record.json", {{"coins", 1}});
    // Every write to /dev/full fails for want of space, so a save that goes through this temporary
    // name opens its file and then fails.
    std::filesystem::create_symlink("/dev/full", folder.path() / "record.json.tmp");
    EXPECT_FALSE(store.save("record.json", {{"coins", 2}}));
    EXPECT_THAT(events, ElementsAre(HasSubstr("Could not save record.json")));
    EXPECT_EQ(store.load("record.json")->at("coins"), 1);
    // Succeeds only if the failed save did not leave the link in the way.
    EXPECT_TRUE(store.save("record.json", {{"coins", 3}}));
}

TEST_F(JsonStoreTest, AnUnreadableFileIsNotTakenForAMissingOne) {
    std::filesystem::create_directory(folder.path() / "record.json");
    EXPECT_THROW(static_cast<void>(store.load("record.json")), std::runtime_error);
}

TEST_F(JsonStoreTest, KeptCopiesNeverOverwriteEachOther) {
    folder.write("record.json", "first");
    const std::string first = store.keepCopy("record.json");
    folder.write("record.json", "second");
    EXPECT_EQ(folder.read(store.keepCopy("record.json")), "second");
    EXPECT_EQ(folder.read(first), "first");
}

class AlertsTest : public EngineTest {
protected:
    Point labelled(const std::string& label) {
        Point found;
        engine.systemLayer.forEachDescendant([&](DisplayObject& object) {
            if (const auto* text = dynamic_cast<const Text*>(&object); text && text->string == label) {
                // The last match visited wins. Without a match the caller gets a default Point.
                found = text->contentTransform().apply({});
            }
        });
        return found;
    }

    Alerts alerts{engine};
};

TEST_F(AlertsTest, QueueUpAndBlockTouchesButNotTime) {
    addButton(engine.root, "game", {60, 60});
    engine.touch(1, TouchPhase::Began, {60, 60});
    alerts.show({"First", "", {"No", "Yes"}, [&](int button) { console.print("answer {}", button); }});
    alerts.show({"Second"});
    scope.after(1ms, note("timer"));
    step();
    tap({60, 60});
    // There are two buttons, numbered from 1, so 3 answers nothing and "First" stays in front for
    // the tap on "Yes".
    EXPECT_FALSE(alerts.press(3));
    tap(labelled("Yes"));
    EXPECT_THAT(takeEvents(), ElementsAre("game began", "game cancelled", "timer", "answer 2"));

    EXPECT_EQ(alerts.front()->title, "Second");
    tap(labelled("OK"));
    tap({60, 60});
    EXPECT_THAT(events, ElementsAre("game began", "game ended"));
}

TEST_F(AlertsTest, AreAnnouncedAsTheyAreAskedForEvenBehindAnother) {
    alerts.onAlertRequested(note("asked"));
    alerts.show({"First"});
    alerts.show({"Second"});
    EXPECT_THAT(events, ElementsAre("asked", "asked"));
}

TEST_F(AlertsTest, APlaceholderAdIsACardAndMustBeLoadedForEachShowingUnlessCached) {
    PlaceholderAdNetwork network("Ads", {AdPlacement::Video}, alerts);
    EXPECT_FALSE(network.isLoaded(AdPlacement::RewardedVideo));
    network.load(AdPlacement::RewardedVideo, "unit");
    EXPECT_TRUE(network.isLoaded(AdPlacement::RewardedVideo));
    network.show(AdPlacement::RewardedVideo);
    network.show(AdPlacement::Video);
    EXPECT_FALSE(network.isLoaded(AdPlacement::RewardedVideo));
    EXPECT_TRUE(network.isLoaded(AdPlacement::Video));
    // Both showings queued a card, and each press dismisses one.
    EXPECT_TRUE(alerts.press(1) && alerts.press(1));
    EXPECT_EQ(alerts.front(), nullptr);
}

using LinksTest = EngineTest;

TEST_F(LinksTest, OnlyWebAndMailAddressesReachTheSystem) {
    std::vector<std::string> opened;
    const Links links([&](const std::string& url) { return opened.emplace_back(url), true; }, console);
    for (const char* url : {"https://example.com/a", "file:///etc/passwd", "http://example.com", "--help", "",
                            "javascript:http://", "mailto:a@example.com"}) {
        links.openUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/a", "http://example.com", "mailto:a@example.com"));
    EXPECT_EQ(percentEncode("a b&c=é~"), "a%20b%26c%3D%C3%A9~");
}

TEST(SeededRandom, DrawsEveryValueOfTheRangeEquallyOften) {
    SeededRandom random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 50'000; ++i) {
        ++counts[random(-2, 2)];
    }
    // 50,000 draws over five values make 10,000 each. The standard deviation is about 89, so a
    // margin of 400 is wide for chance but narrow enough to show a bias.
    const auto aFifth = testing::AllOf(testing::Gt(9'600), testing::Lt(10'400));
    EXPECT_THAT(counts, ElementsAre(Pair(-2, aFifth), Pair(-1, aFifth), Pair(0, aFifth), Pair(1, aFifth),
                                    Pair(2, aFifth)));
    EXPECT_EQ(random(7, 7), 7);
}

} // namespace
} // namespace vellmoor
