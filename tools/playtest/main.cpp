/*
 * Runs a playtest as a dialogue over the standard streams: each input line is a command and each
 * output line its answer, until the input ends. The command line chooses the data folder, seed,
 * starting time and platform.
 */
#include "app/command_line.hpp"
#include "app/data_folder_lock.hpp"
#include "tools/playtest/interpreter.hpp"

#include <iostream>

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): `run` catches what can be thrown
    using namespace vellmoor;

    constexpr Seconds latestStart = 1'000'000'000'000;

    LaunchOptions options;
    std::uint64_t seed = 1;
    Seconds now = SystemClock().now();
    std::string platformName = "Linux";
    CommandLine commandLine("playtest", "Vellmoor without a window, on a clock that moves only when told",
                            options);
    // Without a window, the folder must be named explicitly.
    commandLine.get_option("--data-dir")->required();
    commandLine.add_option("--seed", seed, "Seed of the random draws (1)");
    commandLine
        .add_option("--now", now, "The wall clock at the start, in seconds since 1970 (the real time)")
        ->check(CLI::Range(Seconds{0}, latestStart));
    commandLine.add_option("--platform", platformName, "Android selects the Google Play store");
    commandLine.footer(Interpreter::help());

    return commandLine.run(argc, argv, [&] {
        // Locals are destroyed in reverse order, so the game is gone before the folder is
        // unlocked, also after an exception.
        const DataFolderLock lock(options.dataDirectory);
        SeededRandom random(seed);
        Playtest playtest;
        playtest.launch(options, platformName, now, random);
        Interpreter interpreter(playtest);
        for (std::string line; std::getline(std::cin, line);) {
            // `std::endl` flushes, so a program on the other end of a pipe gets each answer before
            // it sends the next command.
            std::cout << interpreter.answer(line) << std::endl;
        }
        // The end of the input closes the game as its window's close button would.
        playtest.quit();
    });
}
