#pragma once

#include "tests/support/temp_dir.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace vellmoor {

/// A program that a test has started; it does not outlive the object.
class Process {
public:
    struct Setup {
        /// Entries such as "DISPLAY=:1", on top of the test's own environment; a bare name unsets.
        std::vector<std::string> environment;
        /// The whole standard input.
        std::string input;
    };

    /// Runs in an empty folder of its own.
    explicit Process(const std::vector<std::string>& command, const Setup& setup = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the end and gives the exit status: 128 and the signal's number when one has ended it.
    int wait();
    /// Sends the signal, then waits.
    int stop(int signal);
    /// False when the program ends, or two minutes pass, before the condition holds.
    [[nodiscard]] bool runsUntil(const std::function<bool()>& condition);
    [[nodiscard]] bool runsUntilItPrints(std::string_view text);

    [[nodiscard]] std::string output() const { return files_.read("output"); }
    [[nodiscard]] std::string errors() const { return files_.read("errors"); }

private:
    bool hasEnded();

    TempDir files_;
    int id_ = 0;
    std::optional<int> status_;
};

/// The path of one of the project's own programs.
[[nodiscard]] std::string builtProgram(const std::string& name);

} // namespace vellmoor
