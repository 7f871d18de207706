#pragma once

#include "tests/soak/ledger.hpp"

#include <set>

namespace vellmoor {

/// Plays the whole game at random, through touches alone, while the store answers late, fails and repeats
/// itself, the disk comes and goes and the wall clock jumps. The seed decides everything.
/// Whatever goes wrong throws std::runtime_error.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    /// One tap, hold, slide, pause or mishap.
    void act();
    /// Closes whatever is open, as a player would, and checks that this leads to an idle board or the lobby.
    void comeToRest();

    [[nodiscard]] const Ledger& ledger() const { return ledger_; }
    /// Every scene and overlay that has been on screen.
    [[nodiscard]] const std::set<std::string>& visited() const { return visited_; }
    /// What is on screen, for a failure's message.
    [[nodiscard]] std::string situation() const;

private:
    // Fingers and time
    void touch(TouchId finger, TouchPhase phase, Point position);
    /// Checks the books, and that no chrome button works while a prize is on screen.
    void audit();
    void tap(Point position, int frames = 1);
    void tapIfShown(std::string_view target, int frames = 1);
    void headForASpin();
    void goShopping();
    void moveOtherFinger();
    void liftOtherFinger();
    void wait(int frames);
    [[nodiscard]] Point anyPoint();
    [[nodiscard]] Point anyTarget();

    // Mishaps
    void changeStoreAnswer();
    void setDiskFailing(bool isFailing);

    // The way back
    void closeSomething();
    [[nodiscard]] bool isAtRest() const;
    void checkChrome() const;

    SeededRandom random_;
    GameFixture player_;
    Ledger ledger_{player_};
    std::set<std::string> visited_;
    std::optional<Point> otherFinger_;
    bool storePays_ = true;
    bool isDiskFailing_ = false;
};

} // namespace vellmoor
