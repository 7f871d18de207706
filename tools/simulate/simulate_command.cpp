/*
 * Turns a command line into a run of paid spins and prints what they pay. runSimulate parses and
 * checks the options, then simulate drives one Simulation from a seeded random source. Results go
 * out either as one JSON line for each grid while the spins run, or as one table at the end.
 */
#include "tools/simulate/simulate_command.hpp"

#include "boards/catalog.hpp"
#include "tools/simulate/simulation.hpp"

#include <CLI/CLI.hpp>
#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <chrono>

namespace vellmoor {
namespace {

struct Options {
    std::string board;
    std::int64_t spins = 1'000'000;
    Coins bet = GlobalVariable::baseBet;
    std::uint64_t seed = 1;
    bool dump = false;
};

void addOptions(CLI::App& commandLine, Options& options) {
    std::vector<std::string> names;
    for (const BoardDescription& board : allBoards()) {
        names.push_back(board.boardName);
    }
    // Options copy these defaults when they are added, so this comes first. It makes the help show
    // the initial values.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--board", options.board, "The board's scene name")
        ->required()
        ->check(CLI::IsMember(names));
    // At least one spin, since printReport divides by the count. The description replaces the long
    // numeric range in the help.
    commandLine.add_option("--spins", options.spins, "Paid spins to play")
        ->check(
            CLI::Range(std::int64_t{1}, std::numeric_limits<std::int64_t>::max()).description("POSITIVE"));
    commandLine.add_option("--bet", options.bet, "The bet of every spin")
        ->check(CLI::IsMember(GlobalVariable::LineMultiplierGrid));
    commandLine.add_option("--seed", options.seed, "Seed of the random draws");
    commandLine.add_flag("--dump", options.dump, "Print one JSON line for each grid, and no report");
}

void printGrid(std::ostream& out, const PlayedGrid& played, Coins bet) {
    // Doubled braces print as single ones. The newline is a separate literal because a raw string
    // would keep its backslash.
    fmt::print(out,
               R"({{"class": "{}", "free": {}, "bet": {}, "grid": {}, "win": {}, "trigger": {}}})"
               "\n",
               toString(played.outcome.outcomeClass), played.isFree, bet,
               played.outcome.endingFrameIndex.toLists(), played.win, played.isTrigger);
}

void printReport(std::ostream& out, const Options& options, const SimulationTotals& totals, double seconds) {
    const auto spins = static_cast<double>(totals.spins);
    const auto bet = static_cast<double>(options.bet);
    // The amount is a sum over the run: 950 bets won in 1000 spins print as 95.00 %.
    const auto printRate = [&](std::string_view name, double amount) {
        fmt::print(out, "{:<18}{:8.2f} %\n", name, 100 * amount / spins);
    };
    fmt::print(out, "{}: {} spins at a bet of {}, seed {}\n\n", options.board, totals.spins, options.bet,
               options.seed);
    printRate("return to player", totals.win / bet);
    printRate("  from features", totals.featureWin / bet);
    printRate("hit rate", totals.hits);
    printRate("feature rate", totals.features);

    fmt::print(out, "\n{:<18}{:>10}  {}\n", "class", "share", "mean pay in bets, features included");
    for (std::size_t index = 0; index < totals.classes.size(); ++index) {
        // A class that no paid spin drew is left out, as its mean would divide zero by zero.
        if (const SimulationTotals::Class& each = totals.classes[index]; each.spins > 0) {
            fmt::print(out, "{:<18}{:8.2f} %  {:8.2f}\n", outcomeClassNames[index], 100 * each.spins / spins,
                       each.win / bet / each.spins);
        }
    }
    fmt::print(out, "\n{:<18}{:10.0f}\n", "spins a second", spins / seconds);
}

void simulate(const Options& options, std::ostream& out) {
    SeededRandom random(options.seed);
    Simulation::GridListener onGrid;
    if (options.dump) {
        onGrid = [&](const PlayedGrid& played) { printGrid(out, played, options.bet); };
    }
    Simulation simulation(*findBoard(options.board), options.bet, random, onGrid);

    const auto start = std::chrono::steady_clock::now();
    // A failed stream ends the run early, so a dump onto a full disk does not play on to the last
    // spin.
    for (std::int64_t spin = 0; spin < options.spins && out; ++spin) {
        simulation.playSpin();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!options.dump) {
        printReport(out, options, simulation.totals(), elapsed.count());
    }
}

} // namespace

int runSimulate(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
    Options options;
    CLI::App commandLine("Plays the maths of one Vellmoor board at full speed", "simulate");
    addOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError: it prints to out and gives 0, while
        // real errors go to errors with another status.
        return commandLine.exit(error, out, errors);
    }
    simulate(options, out);
    // Buffered output may fail only when it is written out, so the flush comes before the check.
    if (!out.flush()) {
        errors << "simulate: the output could not be written\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace vellmoor
