/*
 * Runs the built program as a separate process and judges it from outside, by its exit status, its
 * output, the pixels of its window and the record it saves. The refusals need no display; the
 * window tests start a virtual one and click with xdotool. Each test has its own data folder,
 * which the program is pointed to by an option or by XDG_DATA_HOME.
 */
#include "app/data_folder_lock.hpp"
#include "app/launch_options.hpp"
#include "tests/support/virtual_display.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>

namespace vellmoor {
namespace {

using testing::HasSubstr;

class Launch : public testing::Test {
protected:
    /// Without a display.
    static void expectRefusal(std::vector<std::string> arguments, const std::string& reason) {
        arguments.insert(arguments.begin(), builtProgram("vellmoor"));
        Process game(arguments, {.environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11"}});
        EXPECT_THAT(game.wait(), testing::AnyOf(1, 2)) << reason;
        // The pattern must match the whole error output, so a second line or a missing line end
        // fails too.
        EXPECT_THAT(game.errors(), testing::MatchesRegex("vellmoor: [^\n]*" + reason + "[^\n]*\n"));
    }

    TempDir data;
};

TEST_F(Launch, EachProblemIsOneClearLineAndAFailure) {
    data.write("file", "");
    expectRefusal({"--colour"}, "--colour");
    for (const char* size : {"big", "1280", "1280x720x2", "0x0", "720x1280", "99999x720"}) {
        expectRefusal({"--size", size}, "--size");
    }
    expectRefusal({"--server-link", "example.com"}, "no http, https or file address");
    // A folder cannot be made below a regular file, so this path fails whatever the permissions.
    expectRefusal({"--data-dir", data.path() / "file" / "below"}, "cannot write to the data folder");
    expectRefusal({"--data-dir", "/proc"}, "cannot write to the data folder");
    // The display is missing in the earlier cases too, yet they name their own problem, so this
    // check comes after theirs.
    expectRefusal({"--data-dir", data.path()}, "no display");
    EXPECT_FALSE(data.has("gamesettings.json"));
}

TEST_F(Launch, ASecondCopyIsRefusedOnlyWhileTheFirstRuns) {
    {
        // Held by the test's own process, so the program meets a lock that is really taken.
        const DataFolderLock first(data.path());
        expectRefusal({"--data-dir", data.path()}, "another copy");
    }
    EXPECT_NO_THROW(DataFolderLock{data.path()});
}

TEST_F(Launch, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, expected] :
         {std::pair{"--help", "--fullscreen"}, {"--version", "vellmoor 1."}}) {
        Process game({builtProgram("vellmoor"), option}, {.environment = {"DISPLAY"}});
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.output(), HasSubstr(expected));
    }
}

TEST_F(Launch, AServerLinkLosesItsTrailingSlash) {
    EXPECT_EQ(LaunchOptions{.serverLink = "http://example.com/art/"}.buildSettings().serverLink,
              "http://example.com/art");
}

TEST_F(Launch, TheWindowShowsTheGameTakesClicksAndKeepsItsShapeWhenResized) {
    const VirtualDisplay display;
    Process::Setup setup = display.setup();
    setup.environment.push_back("XDG_DATA_HOME=" + data.path().string());
    Process game({builtProgram("vellmoor")}, setup);
    const auto savesBet = [&](int bet) {
        // The comma closes the number, so that a bet of 50 is not found in 500.
        const std::string field = fmt::format("\"totalBet\": {},", bet);
        return game.runsUntil(
            [&] { return data.read("vellmoor/gamesettings.json").find(field) != std::string::npos; });
    };
    ASSERT_TRUE(game.runsUntilItPrints("bootUp")) << game.errors();
    // This point shows the game now and lies in the upper bar once the window is resized.
    EXPECT_TRUE(game.runsUntil([&] { return display.pixel(320, 20) != 0; }));

    // The bet's plus button, at (-152, 160) on the design board.
    ASSERT_TRUE(display.xdotool({"mousemove", "336", "680", "click", "1"}));
    EXPECT_TRUE(savesBet(100)) << game.output();

    // Half the scale, between bars of 120 pixels; the minus button is at (-228, 160).
    ASSERT_TRUE(display.xdotool({"search", "--name", "Vellmoor", "windowsize", "640", "600"}));
    // At 640 by 600 the 640 by 360 board has a scale of 1, which leaves (600 - 360) / 2 = 120
    // pixels above and below. The button is then at 320 - 228 = 92 and 300 + 160 = 460.
    EXPECT_TRUE(game.runsUntil([&] { return display.pixel(320, 20) == 0 && display.pixel(320, 130) != 0; }));
    ASSERT_TRUE(display.xdotool({"mousemove", "92", "460", "click", "1"}));
    EXPECT_TRUE(savesBet(50)) << game.output();

    EXPECT_EQ(game.stop(SIGTERM), 0) << game.errors();
}

TEST_F(Launch, AnInterruptOrATerminateClosesTheGameAndPaysTheSpinInFlight) {
    const VirtualDisplay display;
    Process::Setup setup = display.setup();
    setup.environment.push_back("XDG_DATA_HOME=" + data.path().string());
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // Both rounds share the folder, and the first round's record must not satisfy the second
        // round's waits.
        std::filesystem::remove(data.path() / "vellmoor/gamesettings.json");
        Process game({builtProgram("vellmoor")}, setup);
        const auto saves = [&](std::string_view field) {
            return game.runsUntil(
                [&] { return data.read("vellmoor/gamesettings.json").find(field) != std::string::npos; });
        };
        ASSERT_TRUE(game.runsUntilItPrints("bootUp")) << game.errors();

        // Spin, at (244, 142) on the design board. Its reels turn for more than two seconds.
        ASSERT_TRUE(display.xdotool({"mousemove", "1128", "645", "click", "1"}));
        // The bet is saved as the spin starts, so seeing it means that the reels are still turning
        // when the signal comes.
        ASSERT_TRUE(saves("\"totalAmount\": 1950,")) << game.output();
        EXPECT_EQ(game.stop(signal), 0) << game.errors();
        const auto record = nlohmann::json::parse(data.read("vellmoor/gamesettings.json"));
        // The test does not fix the grid, so it checks the count of settled spins and not the
        // balance.
        EXPECT_EQ(record.at("tracking").at("totalSpinTimes"), 1) << "the spin was settled";
    }
}

} // namespace
} // namespace vellmoor
