#pragma once

#include "tools/playtest/playtest.hpp"

namespace vellmoor {

/// Plays a game by the text commands of the `playtest` program.
class Interpreter {
public:
    explicit Interpreter(Playtest& playtest) : playtest_(playtest) {}

    /// Carries out one command and answers with one line of JSON, also when it fails.
    [[nodiscard]] std::string answer(const std::string& line);

    /// A line for each command.
    [[nodiscard]] static std::string help();

private:
    void wait(Millis time);

    Playtest& playtest_;
    /// How far whole steps have overshot the waits just before, so that many short ones add up exactly.
    Millis overshoot_{};
};

} // namespace vellmoor
