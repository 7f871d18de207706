/*
 * Starts a child program with its standard streams tied to files in a temporary folder, then polls
 * it until it ends or a condition holds. The one call that reaps the child is in hasEnded, which
 * keeps the status; wait, stop and runsUntil go through it, so no signal is sent to an id that has
 * already been reaped. The destructor body stops the child before files_ deletes the folder under
 * it.
 */
#include "tests/support/process.hpp"

#include "platform/sdl/system.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace vellmoor {
namespace {

using namespace std::chrono_literals;

/// Only a failing test waits this long.
constexpr auto patience = 2min;
constexpr int signalStatusBase = 128;

std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // The '=' is part of the comparison, so changing DISPLAY leaves a longer name that begins
        // with it alone. Erasing first also avoids two entries of one name.
        std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(name + '='); });
        if (name != change) {
            environment.push_back(change);
        }
    }
    return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    // The extra element stays null and ends the list, as posix_spawnp requires. The pointers
    // borrow from the strings, which must outlive them.
    std::vector<char*> pointers(strings.size() + 1);
    std::transform(strings.begin(), strings.end(), pointers.begin(),
                   [](std::string& each) { return each.data(); });
    return pointers;
}

} // namespace

Process::Process(const std::vector<std::string>& command, const Setup& setup) {
    files_.write("input", setup.input);
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = environmentWith(setup.environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child, so the relative names below are opened inside
    // the temporary folder.
    posix_spawn_file_actions_addchdir_np(&actions, files_.path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "input", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);
    const int failure = posix_spawnp(&id_, command.front().c_str(), &actions, nullptr,
                                     pointersTo(arguments).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        throw std::system_error(failure, std::generic_category(), "cannot start " + command.front());
    }
}

Process::~Process() {
    stop(SIGTERM);
}

bool Process::hasEnded() {
    // Once status_ is set the child is not waited for again: its id is gone and could belong to
    // another process.
    if (int status = 0; !status_ && ::waitpid(id_, &status, WNOHANG) == id_) {
        // An end by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : signalStatusBase + WTERMSIG(status);
    }
    return status_.has_value();
}

int Process::wait() {
    // When patience runs out the child is killed, and the next round collects its status.
    while (!runsUntil([this] { return hasEnded(); })) {
        ::kill(id_, SIGKILL);
    }
    return status_.value_or(-1);
}

int Process::stop(int signal) {
    if (!hasEnded()) {
        ::kill(id_, signal);
    }
    return wait();
}

bool Process::runsUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!hasEnded() && std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(2ms);
    }
    // One last look, as the child may have met the condition just before it ended.
    return condition();
}

bool Process::runsUntilItPrints(std::string_view text) {
    return runsUntil([&] { return output().find(text) != std::string::npos; });
}

std::string builtProgram(const std::string& name) {
    return programFolder() / name;
}

} // namespace vellmoor
