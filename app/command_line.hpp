#pragma once

#include "app/launch_options.hpp"

#include <CLI/CLI.hpp>

namespace vellmoor {

/// The command line of a program that runs the game, with the options that all of them share.
class CommandLine : public CLI::App {
public:
    CommandLine(const std::string& program, const std::string& purpose, LaunchOptions& options);

    /// Reads the arguments and calls `program`, unless they only ask for help or the version. Whatever goes
    /// wrong in either becomes one line on the standard error. Gives the exit status.
    int run(int argc, char** argv, const std::function<void()>& program);
};

} // namespace vellmoor
