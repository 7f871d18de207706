/*
 * Tests the simulation at two levels. Simulation objects play a fixed list of windows, so that
 * their totals can be worked out by hand, and runSimulate gets whole command lines, with string
 * streams to catch what it prints. The first level rests on showing, which replaces a board's
 * random grids, and the second on simulate, which gathers the status and both texts.
 */
#include "tools/simulate/simulate_command.hpp"

#include "tests/board/reference_windows.hpp"
#include "tools/simulate/simulation.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vellmoor {
namespace {

using testing::HasSubstr;

struct Answer {
    int status;
    std::string out;
    std::string errors;
};

Answer simulate(std::vector<const char*> arguments) {
    // Takes the place of argv[0], the program's name, ahead of the options.
    arguments.insert(arguments.begin(), "simulate");
    std::ostringstream out;
    std::ostringstream errors;
    const int status = runSimulate(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    return {status, out.str(), errors.str()};
}

/// The reference board, showing these windows in turn.
BoardDescription showing(std::vector<WindowRows> windows) {
    BoardDescription board = dirizoDudiWheel();
    // The position is kept inside the function object, hence `mutable`. Drawing more grids than
    // were listed makes `at` throw, so an unexpected extra spin fails the test.
    board.drawGrid = [windows = std::move(windows), next = std::size_t{0}](const BoardRules& rules,
                                                                           OutcomeClass, Random&) mutable {
        return gridOf(rules, windows.at(next++));
    };
    return board;
}

TEST(Simulation, CreditsASpinWithTheWheelThatItOpens) {
    BoardDescription board = showing({windows::nothing, windows::twoBets, windows::wheelAndSixteenBets});
    board.wheel->wheelNormalIndex = {4}; // 50 line bets
    SeededRandom random(1);
    Simulation simulation(board, 100, random);
    for (int spin = 0; spin < 3; ++spin) {
        simulation.playSpin();
    }

    const SimulationTotals& totals = simulation.totals();
    // At a bet of 100, two bets pay 200 and sixteen pay 1600. The wheel's 50 line bets add 1000, a
    // line bet being 20 here.
    EXPECT_EQ(totals.win, 200 + 1600 + 1000);
    EXPECT_EQ(totals.featureWin, 1000);
    // The wheel's win is not a hit of its own: only the second and third spins count.
    EXPECT_EQ(totals.hits, 2);
    EXPECT_EQ(totals.features, 1);
}

TEST(Simulation, PlaysFreeGamesWithoutCountingThemAsSpins) {
    BoardDescription board =
        showing({windows::wheelAndSixteenBets, windows::twoBets, windows::fiveBets, windows::nothing});
    // Without the wheel, the same window opens the free games instead.
    board.wheel.reset();
    board.freeGames = FreeGames{.freeSpinNumber = 2};
    SeededRandom random(1);
    std::vector<bool> isFree;
    Simulation simulation(board, 50, random, [&](const PlayedGrid& grid) { isFree.push_back(grid.isFree); });
    simulation.playSpin();
    simulation.playSpin();

    // The first paid spin draws three windows, its own and two free ones, which leaves the fourth
    // for the second paid spin.
    EXPECT_THAT(isFree, testing::ElementsAre(false, true, true, false));
    EXPECT_EQ(simulation.totals().spins, 2);
    // At a bet of 50 the windows pay 16 × 50, 2 × 50 and 5 × 50; the last two are the free games'
    // 350.
    EXPECT_EQ(simulation.totals().win, 800 + 100 + 250);
    EXPECT_EQ(simulation.totals().featureWin, 350);
}

TEST(Simulate, DumpsOneLineOfJsonForEachSteeredGrid) {
    const std::vector<const char*> arguments{
        "--board", "SceneBoardDirizoDudiWheel", "--spins", "500", "--bet", "100", "--seed", "7", "--dump"};
    const Answer answer = simulate(arguments);
    ASSERT_EQ(answer.status, 0);
    // The same seed must repeat the dump to the byte.
    EXPECT_EQ(simulate(arguments).out, answer.out);

    std::map<std::string, int> classes;
    int lines = 0;
    std::istringstream out(answer.out);
    for (std::string text; std::getline(out, text); ++lines) {
        const auto line = nlohmann::json::parse(text);
        const std::string outcome = line.at("class");
        ++classes[outcome];
        EXPECT_EQ(line.at("free"), false);
        EXPECT_EQ(line.at("bet"), 100);
        EXPECT_EQ(line.at("grid").at(2).size(), 6);
        EXPECT_EQ(line.at("trigger"), outcome == "bonus");
        if (outcome == "small") {
            // Small wins at this bet are 0.4, 0.8 or 1.2 times the bet, so one may still be less
            // than was staked.
            EXPECT_THAT(line.at("win").get<int>(), testing::AnyOf(40, 80, 120));
        }
    }
    EXPECT_EQ(lines, 500);
    EXPECT_GT(classes["bonus"], 0) << "only the steering grants these";
    EXPECT_GT(classes["small"], 0);
}

TEST(Simulate, ReportsItsFigures) {
    const Answer answer = simulate({"--board", "SceneBoardDudAzavu", "--spins", "1000"});
    EXPECT_EQ(answer.status, 0);
    for (const char* figure : {"return to player", "hit rate", "feature rate", "medium", "spins a second"}) {
        EXPECT_THAT(answer.out, HasSubstr(figure));
    }
}

TEST(Simulate, RefusesWhatItCannotPlay) {
    // Each case pairs a command line with the option that its error text has to name; the first
    // has no options at all.
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases{
        {{}, "--board"},
        {{"--board", "SceneMenu"}, "--board"},
        {{"--board", "SceneBoardDudAzavu", "--bet", "75"}, "--bet"},
        {{"--board", "SceneBoardDudAzavu", "--spins", "0"}, "--spins"},
    };
    for (const auto& [arguments, option] : cases) {
        const Answer answer = simulate(arguments);
        EXPECT_NE(answer.status, 0);
        // The refusal must come before any of the report is printed.
        EXPECT_EQ(answer.out, "");
        EXPECT_THAT(answer.errors, HasSubstr(option));
    }
}

} // namespace
} // namespace vellmoor
