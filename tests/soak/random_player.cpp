/*
 * Plays the game through weighted random actions and checks it as it goes. Taps and waits all pass
 * through `touch` and `wait`, which audit the ledger after every touch and every frame, so an
 * error surfaces where it arises. `comeToRest` undoes the player's own interference, closes what
 * is open, and checks that the game has settled, saved its balance and restored its controls. The
 * player's choices come from one seeded generator, so adding or reordering a draw changes the run
 * that a seed gives.
 */
#include "tests/soak/random_player.hpp"

#include "app/app.hpp"

#include <fmt/format.h>

#include <utility>

namespace vellmoor {
namespace {

constexpr TouchId mainFinger = 1;
constexpr TouchId otherFinger = 2;
constexpr int longPress = 35; ///< frames
/// Turns of `comeToRest`: half an hour of play, far beyond the longest series or count-up.
constexpr int patience = 5'000;

/// Players from a newcomer to a high roller, on both stores and two shapes of screen.
GameFixture::Options profile(std::uint64_t seed) {
    // Captures the seed by value, because the function is called after `profile` has returned.
    const auto edit = [seed](GameSettings& settings) {
        constexpr std::array scores{1.0, 950.0, 2'700.0, 28'000.0};
        constexpr std::array<Coins, 4> balances{2'000, 20'000, 3'000'000, 900'000'000'000};
        settings.totalScore = scores.at(seed % 4);
        settings.totalAmount = balances.at(seed % 4);
    };
    // The remainders by 4, 3 and 5 vary independently, so a combination returns only after 60
    // seeds. Seed 5 is a player with 20,000 coins on Linux with the wide screen.
    return {.edit = edit,
            .seed = seed,
            .platformName = seed % 3 == 0 ? "Android" : "Linux",
            .size = {seed % 5 == 0 ? 1560.0 : 1280.0, 720}};
}

} // namespace

// The game gets the seed itself and the player its complement, so the two do not draw the same
// sequence.
RandomPlayer::RandomPlayer(std::uint64_t seed) : random_(~seed), player_(profile(seed)) {
    changeStoreAnswer();
}

void RandomPlayer::act() {
    // The bounds below are cumulative: 1 to 150 is 15% of the actions, 191 to 530 is 34%, and 721
    // to 975, plain waiting, is 25.5%.
    const int roll = random_(1, 1000);
    if (roll <= 150) {
        tap(anyTarget());
    } else if (roll <= 190) {
        goShopping();
    } else if (roll <= 530) {
        headForASpin();
    } else if (roll <= 550) {
        tapIfShown("Spin", random_(1, 5) * longPress);
    } else if (roll <= 570) {
        tapIfShown("Menu");
    } else if (roll <= 610) {
        tap(anyPoint());
    } else if (roll <= 640) {
        touch(mainFinger, TouchPhase::Began, anyTarget());
        wait(random_(0, longPress));
        // Chosen only after the wait, so it is a target that is live when the finger gets there.
        const Point end = anyTarget();
        touch(mainFinger, TouchPhase::Moved, end);
        touch(mainFinger, random_(1, 4) == 1 ? TouchPhase::Cancelled : TouchPhase::Ended, end);
    } else if (roll <= 720) {
        moveOtherFinger();
    } else if (roll <= 975) {
        wait(random_(1, 90));
    } else if (roll <= 990) {
        changeStoreAnswer();
    } else if (roll <= 995) {
        // A failing disk is always repaired here, and a working one breaks half of the time.
        setDiskFailing(!isDiskFailing_ && random_(0, 1) == 1);
    } else {
        player_.jumpClock(random_(1, 8) == 1 ? -random_(1, 600) : random_(1, 20'000));
    }
}

void RandomPlayer::touch(TouchId finger, TouchPhase phase, Point position) {
    player_.game().engine.touch(finger, phase, position);
    audit();
}

void RandomPlayer::audit() {
    ledger_.audit();
    // A page opened from the chrome would take the prize's place, and the bet could change beneath it.
    if (const Game& game = player_.game();
        game.overlayQueue.isPrizeOnScreen() && game.chrome.isButtonEnabled()) {
        throw std::runtime_error("the chrome is live under a prize");
    }
}

void RandomPlayer::tap(Point position, int frames) {
    touch(mainFinger, TouchPhase::Began, position);
    wait(frames);
    touch(mainFinger, TouchPhase::Ended, position);
    // With no frame drawn here, the next touch follows within the same frame.
    wait(random_(0, 2));
}

void RandomPlayer::tapIfShown(std::string_view target, int frames) {
    if (const DisplayObject* object = player_.find(target)) {
        tap(object->contentCenter(), frames);
    }
}

/// Aimless taps alone would spend most of the time in the shop.
void RandomPlayer::headForASpin() {
    const Game& game = player_.game();
    // Alerts and modal overlays come first, since they stand between the player and the spin
    // button.
    if (game.alerts.front() != nullptr || game.scenes.hasModalOverlay()) {
        closeSomething();
    } else if (game.stage.get() != nullptr) {
        tapIfShown("Spin");
    } else if (random_(1, 3) == 1) {
        tapIfShown("Next");
    } else {
        const auto& stages = GlobalVariable::stageOrder;
        // The random range includes both ends, hence the size less one. An icon that is not on the
        // page in view is simply not tapped.
        const std::string icon = fmt::format("{}.png", stages.at(random_(0, stages.size() - 1)).name);
        tapIfShown(icon);
        wait(3); // The first tap may only fetch the stage's art.
        tapIfShown(icon);
    }
}

/// Buys and leaves, so that a late payment finds the player at a board.
void RandomPlayer::goShopping() {
    constexpr std::array entrances{"BuyTopLarge", "Vip", "Piggy"};
    tapIfShown(entrances.at(random_(0, entrances.size() - 1)));
    wait(longPress); // Nothing is on sale in a page's first second.
    tap(anyTarget());
    closeSomething();
}

void RandomPlayer::moveOtherFinger() {
    // The second finger stays down through other actions until a later roll or `comeToRest` lifts
    // it, so it overlaps with the main finger's taps.
    if (otherFinger_) {
        liftOtherFinger();
    } else {
        otherFinger_ = anyTarget();
        touch(otherFinger, TouchPhase::Began, *otherFinger_);
    }
}

void RandomPlayer::liftOtherFinger() {
    if (const std::optional<Point> position = std::exchange(otherFinger_, {})) {
        touch(otherFinger, TouchPhase::Ended, *position);
    }
}

void RandomPlayer::wait(int frames) {
    for (; frames > 0; --frames) {
        player_.step();
        audit();
    }
    // Noted once per wait, so a scene that comes and goes within it is not recorded.
    visited_.insert(player_.scene());
    if (!player_.overlay().empty()) {
        visited_.insert(player_.overlay());
    }
}

Point RandomPlayer::anyPoint() {
    return player_.game().design.toContent({1.0 * random_(-320, 320), 1.0 * random_(-180, 180)});
}

/// The centre of something that would take a touch now.
Point RandomPlayer::anyTarget() {
    const Engine& engine = player_.game().engine;
    std::vector<Point> targets;
    engine.display().forEachDescendant([&](const DisplayObject& object) {
        if (object.hasTouchListener() && object.isShown() &&
            engine.touches.consumerAt(object.contentCenter()) == &object) {
            targets.push_back(object.contentCenter());
        }
    });
    // The fallback also keeps `at` from being asked for an element of an empty list.
    return targets.empty() ? anyPoint() : targets.at(random_(0, static_cast<int>(targets.size()) - 1));
}

void RandomPlayer::changeStoreAnswer() {
    using enum TransactionState;
    // Half of the answers pay, a quarter cancel and a quarter fail.
    const TransactionState state = std::array{Purchased, Purchased, Cancelled, Failed}.at(random_(0, 3));
    // The first factor is zero in a quarter of the draws, which makes the answer immediate.
    // Otherwise the delay reaches up to three minutes.
    player_.app().store.answerWith({state, Millis(random_(0, 3) * random_(0, 60'000))});
    storePays_ = state == Purchased;
    // Must follow every change of either flag, or the ledger would expect payments that cannot be
    // finished. `setDiskFailing` does the same.
    ledger_.storeCharges = storePays_ && !isDiskFailing_;
}

/// While no file can be saved, the store cannot finish a payment and so delivers it again.
void RandomPlayer::setDiskFailing(bool isFailing) {
    for (const char* temporary : {"gamesettings.json.tmp", "store.json.tmp"}) {
        if (isFailing) {
            // A directory under the temporary file's name cannot be opened for writing, and the
            // entry inside it keeps a plain remove from clearing it away.
            std::filesystem::create_directories(player_.folder().path() / temporary / "obstacle");
        } else {
            std::filesystem::remove_all(player_.folder().path() / temporary);
        }
    }
    // Saves only on the change from failing to working, so that what could not be written in
    // between reaches the disk.
    if (std::exchange(isDiskFailing_, isFailing) && !isFailing) {
        player_.game().record.save();
    }
    ledger_.storeCharges = storePays_ && !isDiskFailing_;
}

void RandomPlayer::comeToRest() {
    // The finger and the disk come first: a touch still held or a payment that cannot finish could
    // keep the game from ever settling.
    liftOtherFinger();
    setDiskFailing(false);
    // Twice at rest, since a queued offer or prompt opens a moment after the page before it has closed.
    for (int turn = 0, restful = 0; restful < 2; ++turn) {
        if (turn == patience) {
            throw std::runtime_error("the game is stuck");
        }
        closeSomething();
        wait(10);
        // One restless turn starts the count again, so the two restful turns must be consecutive.
        restful = isAtRest() ? restful + 1 : 0;
    }
    checkChrome();
    if (!player_.missing().empty()) {
        throw std::runtime_error(fmt::format("missing: {}", fmt::join(player_.missing(), " ")));
    }
    // Compares the file with the live settings, which can only agree once the disk works again.
    if (player_.saved().totalAmount != player_.settings().totalAmount) {
        throw std::runtime_error("the balance is not saved");
    }
}

void RandomPlayer::closeSomething() {
    const Game& game = player_.game();
    // An alert is dealt with before the page beneath it, so "Back" is used only when no alert is
    // up. Otherwise random targets are tapped until one closes something, and with nothing open
    // the tap goes to the auto-spin sign, if it is shown.
    const bool hasAlert = game.alerts.front() != nullptr;
    if (!hasAlert && !game.scenes.hasModalOverlay()) {
        tapIfShown("spinFontAutoSpin.png");
    } else if (const auto ids = player_.buttons(); !hasAlert && std::ranges::count(ids, "Back") > 0) {
        tapIfShown("Back");
    } else {
        tap(anyTarget());
    }
}

bool RandomPlayer::isAtRest() const {
    const Game& game = player_.game();
    const Stage* stage = game.stage.get();
    return game.alerts.front() == nullptr && player_.overlay().empty() && ledger_.isSettled() &&
           (stage != nullptr ? stage->isIdle() : player_.scene() == "SceneMenu");
}

void RandomPlayer::checkChrome() const {
    const Game& game = player_.game();
    const bool isOnBoard = game.stage.get() != nullptr;
    const std::vector<std::string> ids = player_.buttons();
    const auto works = [&](const char* id) { return std::count(ids.begin(), ids.end(), id) > 0; };
    // "Spin" and "Menu" must work exactly when a board is up, and the bonus object must show
    // exactly when none is.
    if (!works("Option") || works("Spin") != isOnBoard || works("Menu") != isOnBoard ||
        game.chrome.isBonusObjectVisible() == isOnBoard || game.chrome.isBuyPageOpen()) {
        throw std::runtime_error("the chrome was not restored");
    }
    if (game.engine.audio.isPlaying(GlobalVariable::bonusChannel) || game.engine.audio.volume(3) != 1) {
        throw std::runtime_error("an overlay left its sound behind");
    }
}

// Read after a check has thrown, so it describes the game as the failure left it.
std::string RandomPlayer::situation() const {
    return fmt::format("scene {}, overlay '{}', buttons [{}]", player_.scene(), player_.overlay(),
                       fmt::join(player_.buttons(), " "));
}

} // namespace vellmoor
