/*
 * Checks three separate tools: timer arithmetic with carries, the modelled run of spins, and the
 * loader that merges text files into a JSON tree. Only the count-down needs a game, because it
 * writes into a Text made from the engine's resources. The loader tests use real files in
 * temporary folders.
 */
#include "core/toolbox/utility_io.hpp"
#include "core/toolbox/utility_spin.hpp"
#include "core/toolbox/utility_timer.hpp"
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using nlohmann::json;

TEST(UtilityTimer, SecondsCarryIntoMinutesAndHours) {
    // The arguments run seconds, minutes, hours, and the result is one second later; the text
    // leaves the hours out while they are zero.
    EXPECT_EQ(UtilityTimer::timerCountUp(8, 0, 0).text, "00:09");
    EXPECT_EQ(UtilityTimer::timerCountUp(59, 59, 0).text, "01:00:00");

    const GameFixture player({.scene = GameFixture::emptyScene});
    Text display(player.game().engine.resources);
    EXPECT_EQ(UtilityTimer::timerCountDown(0, 0, 1, display).hours, "00");
    EXPECT_EQ(display.string, "59:59");
    EXPECT_EQ(UtilityTimer::timerCountDown(0, 0, 0, display).text, "00:00");
}

TEST(UtilitySpin, TheModelledPlayerBuysOnlyOnceTheCoinsHaveRunOut) {
    const auto rows = UtilitySpin::model();
    ASSERT_EQ(rows.size(), 250);
    EXPECT_DOUBLE_EQ(rows[0].net, -355); // 200 lost, less 50 in the piggy, 200 and 305 in bonuses
    EXPECT_DOUBLE_EQ(rows[1].balance, 4297);
    EXPECT_DOUBLE_EQ(rows[1].vipPoints, 4);
    const auto broke =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.balance < 0; });
    // The first row in debt and the one after it are both read below, so the test stops here
    // unless that second row exists.
    ASSERT_LT(broke + 1, rows.end());
    EXPECT_EQ(broke->packages, 0);
    EXPECT_GT((broke + 1)->packages, 0);
}

TEST(UtilityIO, LoadsNumbersListsAndTextsUnderTheirPaths) {
    const TempDir resources;
    // The text mixes CRLF with LF, a blank line and a four-name path. Only the first equals sign
    // splits a line and the inner quotes are dropped, so the name loads as x=y.
    resources.write("data.txt", "version=3\r\n\na#b#c#d={1, 2.5,-3}\na#name=\"x=\"y\"\"\nempty={}\n");
    json tree{{"a", {{"kept", true}}}};
    UtilityIO::readFile(resources.path(), "data.txt", tree);
    EXPECT_EQ(tree, json::parse(R"({"version": 3, "empty": [],
                                    "a": {"kept": true, "name": "x=y", "b": {"c": {"d": [1, 2.5, -3]}}}})"));
}

TEST(UtilityIO, AFaultGivesAClearErrorAndChangesNothing) {
    const TempDir folder;
    const auto resources = folder.path() / "resources";
    std::filesystem::create_directory(resources);
    folder.write("secret.txt", "a=2");
    // An empty return means that nothing was thrown, which matches none of the expected messages.
    const auto errorOf = [&](const std::filesystem::path& file) {
        json tree{{"a", 1}};
        try {
            UtilityIO::readFile(resources, file, tree);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(tree, (json{{"a", 1}}));
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(errorOf("absent.txt"), "cannot read absent.txt");
    EXPECT_EQ(errorOf("../secret.txt"), "../secret.txt lies outside the resources");
    EXPECT_THAT(errorOf(folder.path() / "secret.txt"), testing::HasSubstr("outside"));
    for (const auto& [line, error] : {std::pair{"b", "line 2: there is no \"=\""},
                                      {"b=1x", "line 2: \"1x\" is not a number"},
                                      {"b={1,", "line 2: the list has no closing brace"},
                                      {"b#c#d#e#f=1", "\"b#c#d#e#f\" is not a path of one to four names"},
                                      {"a#b=1", "\"a#b\" leads through a value"}}) {
        // The valid first line would turn a into 2 if entries were stored as they are read, so
        // errorOf also shows that nothing is stored before the whole text has passed.
        folder.write("resources/data.txt", std::string("a=2\n") + line);
        EXPECT_EQ(errorOf("data.txt"), error);
    }
}

} // namespace
} // namespace vellmoor
