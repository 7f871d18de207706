/*
 * Tests the playtest commands in two ways: in process, where the Commands fixture hands its own
 * game to an Interpreter, and through the built program, which reads its commands from standard
 * input. Each answer is one JSON object; play expects success line by line, send returns the
 * answer for closer checks, and state picks one field of a new state answer. An answer takes the
 * log lines gathered since the previous one, so tests that compare whole answers first send a
 * command to collect the old lines.
 */
#include "platform/sdl/file_headers.hpp"
#include "platform/services/alerts.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/process.hpp"
#include "tools/playtest/interpreter.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace vellmoor {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::Not;

class Commands : public testing::Test, public GameFixture {
protected:
    Commands() : GameFixture({.scene = emptyScene}) {}

    Json send(const std::string& line) { return Json::parse(interpreter.answer(line)); }
    void play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            EXPECT_EQ(send(line).at("ok"), true) << line;
        }
    }
    Json state(const char* field) { return send("state").at(field); }

    // A member, so it is built after the GameFixture base that it works on and destroyed before
    // it.
    Interpreter interpreter{*this};
};

// The bet starts at 50: the id raises it to 100, the point brings it back to 50 and the file name
// raises it again. A target that hit nothing would repeat the number before it.
TEST_F(Commands, ATargetIsAnIdAFileNameOrADesignPoint) {
    std::vector<Coins> bets;
    for (const char* line : {"tap PlusBet", "tap -228,160", "tap betPlusButton.png"}) {
        play({line});
        bets.push_back(state("settings").at("totalBet"));
    }
    EXPECT_THAT(bets, testing::ElementsAre(100, 50, 100));
}

TEST_F(Commands, AnAnswerCarriesTheLinesSinceTheLastOne) {
    send("state");
    EXPECT_THAT(send("tap PlusBet").at("log"), Contains("PlusBet pressed"));
    // The tap's answer has already taken its lines and a wait of zero adds none, so the whole
    // answer can be compared.
    EXPECT_EQ(send("wait 0"), (Json{{"ok", true}, {"log", Json::array()}}));
}

TEST_F(Commands, AFaultyCommandIsAnErrorThatChangesNothing) {
    // This answer takes the log lines so far. Without it they would be in `before` but not in the
    // last state, and the comparison would fail.
    send("state");
    const Json before = send("state");
    for (const char* line : {"",
                             "dance",
                             "wait",
                             "wait soon",
                             "wait -1",
                             "wait 1e300",
                             "tap",
                             "tap Nothing",
                             "tap 400,0",
                             "tap Button.png",
                             "release",
                             "press 0,0 1.5",
                             "overlay SceneEmpty {\"winMultiplier\": 9e18}",
                             "slide 0,0",
                             "alert 1",
                             "goto Nowhere",
                             "overlay Nowhere",
                             "overlay SceneEmpty {",
                             "overlay SceneEmpty {\"megaWinTotal\": \"x\"}",
                             "shot /proc/none/a.png",
                             "tap \xff"}) {
        // Parsing is a check too: even for the byte \xff, which is not valid UTF-8, the answer has
        // to be valid JSON.
        const Json answer = send(line);
        EXPECT_EQ(answer.at("ok"), false) << line;
        EXPECT_NE(answer.at("error"), "") << line;
    }
    EXPECT_EQ(send("state"), before);
}

TEST_F(Commands, ShortWaitsAddUpExactlyAndMoveTheWallClock) {
    // 300 waits of 10 ms make 3 s, or 90 frames at 30 a second. A single wait is shorter than a
    // frame, so rounding each one by itself would give 0 or 300 frames.
    play(std::vector<std::string>(300, "wait 10"));
    EXPECT_EQ(game().engine.clock.frame(), 90);
    // None of these three may step a frame; only the wall clock goes back, by 60 s.
    play({"press 0,0", "release", "clock -60"});
    EXPECT_EQ(game().engine.clock.frame(), 90);
    EXPECT_EQ(state("now"), startTime + 3 - 60);
}

TEST_F(Commands, AnAlertCoversTheButtonsUntilItIsAnswered) {
    int answer = 0;
    EXPECT_THAT(state("buttons"), Contains("PlusBet"));
    game().alerts.show({"Title", "Message", {"No", "Yes"}, [&](int button) { answer = button; }});
    EXPECT_EQ(state("alert"), (Json{{"title", "Title"}, {"message", "Message"}, {"buttons", {"No", "Yes"}}}));
    EXPECT_EQ(state("buttons"), Json::array());
    // The tap is accepted as a command but must not reach the covered button, so the bet stays at
    // 50. Alert buttons count from 1, which makes 2 the "Yes".
    play({"tap PlusBet", "alert 2"});
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(state("alert"), nullptr);
    EXPECT_EQ(state("settings").at("totalBet"), 50);
}

TEST_F(Commands, FingersSlideAndLiftApart) {
    std::vector<TouchPhase> phases;
    auto& plate = game().engine.root.add<Rectangle>(Size{40, 40}, RgbaColor{});
    plate.moveTo(game().design.toContent({}));
    plate.onTouch([&](const TouchEvent& event) { phases.push_back(event.phase); });
    // Finger 2 lands at 100,0, off the 40-unit plate, so neither its press nor its release adds a
    // phase. The slide names no finger and moves the first one.
    play({"press 0,0", "press 100,0 2", "slide 5,5", "release 2"});
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Moved));
    play({"release"});
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
}

TEST_F(Commands, AnOverlayGetsItsParamsAndShowsInTheState) {
    OverlayParams given;
    game().scenes.add("SceneProbe", [&](const std::any& params) {
        given = std::any_cast<OverlayParams>(params);
        auto probe = std::make_unique<Scene>(game().engine.scheduler);
        probe->view().add<Image>(game().engine.resources, ImageFile{"assets/none.png"});
        // Both texts stand at the same point, so their position cannot be what keeps the hidden
        // one out of the state.
        for (const bool isVisible : {true, false}) {
            auto& text = probe->view().add<Text>(game().engine.resources);
            text.string = isVisible ? "shown" : "hidden";
            text.isVisible = isVisible;
            text.moveTo(game().design.toContent({}));
        }
        return probe;
    });
    EXPECT_EQ(state("overlay"), nullptr);
    // 50000000000 does not fit in 32 bits, so this also shows that the amount is not narrowed on
    // its way.
    play({R"(overlay SceneProbe {"megaWinTotal": 50000000000, "wheelNormalIndex": [2, 3]})"});
    EXPECT_EQ(given.megaWinTotal, 50'000'000'000);
    EXPECT_EQ(given.wheelNormalIndex, (std::vector{2, 3}));
    EXPECT_EQ(state("overlay"), "SceneProbe");
    EXPECT_THAT(state("texts"), testing::AllOf(Contains("shown"), Not(Contains("hidden"))));
    EXPECT_THAT(state("missing"), Contains("assets/none.png"));
}

std::string runProgram(const std::string& seed, const std::string& commands) {
    // A new folder for each run keeps the record saved by one run from changing the next. The bare
    // DISPLAY below unsets the variable, so the program has to do without an X server.
    const TempDir data;
    Process program(
        {builtProgram("playtest"), "--data-dir", data.path() / "new", "--seed", seed, "--now", "1700000000"},
        {.environment = {"DISPLAY"}, .input = commands});
    EXPECT_EQ(program.wait(), 0) << program.errors();
    return program.output();
}

TEST(PlaytestProgram, TheSameSeedClockAndCommandsGiveTheSameAnswers) {
    const std::string commands = "wait 1000\npress Spin\nwait 1500\nrelease\nwait 30000\nstate\n";
    const std::string answers = runProgram("7", commands);
    // Six commands give six answers of one line each.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 6);
    // The last line break followed by a brace begins the state answer; the parser skips the break
    // itself.
    const Json board = Json::parse(answers.substr(answers.rfind("\n{"))).at("board");
    EXPECT_EQ(board.at("grid").size(), 3U);
    // Spin was held for 1.5 s, not tapped, and the board is still busy 30 s later.
    EXPECT_EQ(board.at("idle"), false);
    EXPECT_EQ(runProgram("7", commands), answers);
    EXPECT_NE(runProgram("8", commands), answers);
}

TEST(PlaytestProgram, AShotHasTheSizeAskedFor) {
    const TempDir data;
    // The space checks that the command takes the rest of its line as the path.
    const std::string file = data.path() / "a shot.png";
    Process program({builtProgram("playtest"), "--data-dir", data.path(), "--size", "800x600"},
                    {.input = "shot " + file + '\n'});
    EXPECT_EQ(program.wait(), 0);
    std::ifstream shot(file, std::ios::binary);
    EXPECT_EQ(readImageSize(shot), (Size{800, 600}));
}

TEST(PlaytestProgram, TheEndOfItsInputPaysTheSpinInFlight) {
    const TempDir data;
    // With this seed the middle row shows a wild and two 6s: three 6s pay 5 bets, and the wild doubles that.
    Process program(
        {builtProgram("playtest"), "--data-dir", data.path(), "--seed", "8", "--now", "1700000000"},
        {.environment = {"DISPLAY"}, .input = "wait 1000\ntap Spin\nwait 300\n"});
    EXPECT_EQ(program.wait(), 0) << program.errors();
    const Json record = Json::parse(data.read("gamesettings.json"));
    // The 2000 at the start less the bet of 50, plus 5 × 50 = 250 doubled to 500, leaves 2450. The
    // input ends 300 ms after the tap, so the win has to be booked at the exit.
    EXPECT_EQ(record.at("totalAmount"), 2000 - 50 + 500);
    EXPECT_EQ(record.at("tracking").at("totalSpinTimes"), 1);
}

} // namespace
} // namespace vellmoor
