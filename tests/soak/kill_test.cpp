#include "core/record/settings_json.hpp"
#include "platform/services/random.hpp"
#include "tests/soak/environment.hpp"
#include "tests/support/virtual_display.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <thread>

namespace vellmoor {
namespace {

class Kills : public testing::Test {
protected:
    /// Launches a program on one folder again and again, and kills it at a random moment within `playTime`.
    void killRepeatedly(const std::string& program, const Process::Setup& setup,
                        std::chrono::milliseconds playTime) {
        GameSettings rich = GameSettings::firstRun(0);
        rich.totalAmount = 1'000'000'000;
        // No ad or banner comes between the launch and the first spin.
        rich.adTracking.piggySmallNextShowTime = rich.adTracking.thirdPartyNextShowTime = 999'999'999'999;
        nlohmann::json document;
        writeSettings(rich, document);
        data_.write("gamesettings.json", document.dump());

        std::int64_t spins = 0;
        for (std::int64_t round = numberFromEnvironment("SOAK_KILLS", 4); round > 0; --round) {
            Process game({builtProgram(program), "--data-dir", data_.path()}, setup);
            ASSERT_TRUE(game.runsUntilItPrints("bootUp")) << game.errors();
            ASSERT_TRUE(game.runsUntil([&] { return spinsOf(stored()) > spins; })) << game.output();
            std::this_thread::sleep_for(playTime * (random_(0, 1000) / 1000.0));
            ASSERT_EQ(game.stop(SIGKILL), 128 + SIGKILL);

            ASSERT_THAT(game.output(), testing::Not(testing::ContainsRegex("damaged|Default settings")));
            ASSERT_THAT(stored().repairs, testing::IsEmpty());
            ASSERT_GT(spinsOf(stored()), spins);
            spins = spinsOf(stored());
        }
    }

private:
    [[nodiscard]] ReadSettings stored() const {
        return readSettings(nlohmann::json::parse(data_.read("gamesettings.json")), 0);
    }

    static std::int64_t spinsOf(ReadSettings record) {
        return record.settings.boards[GlobalVariable::firstBoard].totalSpinTimes;
    }

    TempDir data_;
    SeededRandom random_{1};
};

// Without a window the game spends much of its time saving, so many of these kills land inside a save.
TEST_F(Kills, InAutoSpinAtFullSpeedLeaveAWholeRecord) {
    std::string script = "wait 300\npress Spin\nwait 1100\nrelease\n";
    for (int i = 0; i < 20'000; ++i) {
        script += "wait 10000\ntap 0,0\n";
    }
    killRepeatedly("playtest", {.input = script}, 200ms);
}

TEST_F(Kills, InTheRealWindowLeaveAWholeRecord) {
    const VirtualDisplay display;
    // Spin, and then Stop, Spin and so on for as long as the game lives.
    const Process clicker(
        {"xdotool", "mousemove", "1128", "645", "click", "--repeat", "1000000", "--delay", "30", "1"},
        display.setup());
    killRepeatedly("vellmoor", display.setup(), 1500ms);
}

} // namespace
} // namespace vellmoor
