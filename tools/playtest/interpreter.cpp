/*
 * Turns a line of text into a call on the playtest and a line of JSON. `answer` handles `wait`,
 * `state` and `shot` itself and looks other names up in the `actions` table, whose functions read
 * their own arguments from the rest of the line. Bad input is reported by throwing, and `answer`
 * alone catches it. Consecutive waits share `overshoot_`, which a successful action clears.
 */
#include "tools/playtest/interpreter.hpp"

#include "app/app.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

namespace vellmoor {

// Keys absent from the JSON keep the value of a default `OverlayParams`, so a command need name
// only the params it cares about.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OverlayParams, skipBackListener, wheelNormalIndex,
                                                winMultiplier, freeSpinNumber, freeSpinTotalWin, megaWinTotal,
                                                levelUpBonus, levelUpVpBonus, sceneName, isFromBonus)

namespace {

using Json = nlohmann::json;

/// Keeps frame counts and clocks far from overflowing.
constexpr double greatestNumber = 1e12;
/// Above any win, and low enough that a wheel's multiple of it fits in `Coins`.
constexpr double greatestParam = 1e14;

/// The words after a command's name. Asking for one that is missing or malformed throws.
class Arguments {
public:
    // Each call consumes words from the stream, so the order of calls is the order of the
    // arguments.
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() {
        std::string word;
        if (!(words_ >> word)) {
            throw std::runtime_error("an argument is missing");
        }
        return word;
    }

    double number(double least = 0, double greatest = greatestNumber) {
        const std::string text = word();
        std::istringstream digits(text);
        double number = 0;
        // Reading stops at the first character that cannot belong to a number, so the test for the
        // end refuses "12ms" instead of taking it as 12.
        if (!(digits >> number) || !digits.eof() || number < least || number > greatest) {
            throw std::runtime_error(fmt::format("'{}' is no number from {} to {}", text, least, greatest));
        }
        return number;
    }

    int ordinal() {
        const double value = number(1, 99);
        // Refuses 2.5, which the cast below would silently turn into 2.
        if (value != std::floor(value)) {
            throw std::runtime_error(fmt::format("'{}' is no whole number", value));
        }
        return static_cast<int>(value);
    }

    // Finger 1 is meant when none is named.
    TouchId finger() { return isAtEnd() ? 1 : ordinal(); }

    /// All that is left, which may hold spaces.
    std::string rest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        // Also drops the carriage return of a line with Windows endings. If nothing is left, `npos
        // + 1` wraps to 0 and the result is empty; unlike `word`, this does not throw.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    // Skips blanks first, so trailing spaces do not count as another argument.
    bool isAtEnd() { return (words_ >> std::ws).eof(); }

private:
    std::istringstream words_;
};

// `run` is a plain function pointer, so the lambdas in the table must not capture anything; all
// they need comes in as parameters.
struct Command {
    std::string_view name;
    std::string_view usage;
    void (*run)(Playtest& playtest, Arguments& arguments);
};

void openOverlay(Playtest& playtest, Arguments& arguments) {
    const std::string name = arguments.word();
    const Json params = arguments.isAtEnd() ? Json::object() : JsonStore::parse(arguments.rest());
    if (!params.is_object()) {
        throw std::runtime_error("the params are no JSON object");
    }
    // Flattening brings nested numbers to the top level, so the limit holds at any depth. It must
    // be checked before the conversion to `OverlayParams`, where large values could overflow.
    for (const Json& value : params.flatten()) {
        if (value.is_number() && std::abs(value.get<double>()) > greatestParam) {
            throw std::runtime_error(fmt::format("{} is too large for a param", value.dump()));
        }
    }
    playtest.showOverlay(name, params.get<OverlayParams>());
}

void scriptStore(Playtest& playtest, Arguments& arguments) {
    using enum TransactionState;
    const std::string answer = arguments.word();
    for (const TransactionState state : {Purchased, Cancelled, Failed}) {
        if (nameOf(state) == answer) {
            // The delay is read only once the answer is known, so a misspelt answer is reported as
            // such even if the delay is missing too.
            playtest.app().store.answerWith({state, Millis{arguments.number()}});
            return;
        }
    }
    throw std::runtime_error(fmt::format("the store has no answer '{}'", answer));
}

/// The commands that act on the game.
constexpr std::array actions{
    Command{"press", "TARGET [FINGER]   a finger goes down on x,y, a button's id or an image's file name",
            [](Playtest& playtest, Arguments& arguments) {
                // Read in a statement of its own: C++ leaves the order in which a call's arguments
                // are evaluated open, and the finger could otherwise be read first.
                const std::string target = arguments.word();
                playtest.press(target, arguments.finger());
            }},
    Command{"slide", "TARGET [FINGER]   a finger that is down moves there",
            [](Playtest& playtest, Arguments& arguments) {
                const std::string target = arguments.word();
                playtest.slide(target, arguments.finger());
            }},
    Command{"release", "[FINGER]        it comes up",
            [](Playtest& playtest, Arguments& arguments) { playtest.release(arguments.finger()); }},
    Command{"tap", "TARGET              press, one step, release, one step",
            [](Playtest& playtest, Arguments& arguments) { playtest.tap(arguments.rest()); }},
    Command{"alert", "N                 press button N, from 1, of the front alert",
            [](Playtest& playtest, Arguments& arguments) { playtest.pressAlert(arguments.ordinal()); }},
    Command{"store", "ANSWER MS         later requests are purchased, cancelled or failed, after this delay",
            scriptStore},
    Command{"clock", "SECONDS           make the wall clock jump, either way",
            [](Playtest& playtest, Arguments& arguments) {
                // The lower bound is given because the default of 0 would refuse to turn the clock
                // back.
                playtest.jumpClock(static_cast<Seconds>(arguments.number(-greatestNumber)));
            }},
    Command{"goto", "SCENE              go to a scene",
            [](Playtest& playtest, Arguments& arguments) { playtest.gotoScene(arguments.rest()); }},
    Command{"overlay", "SCENE [JSON]    open a modal overlay with these params", openOverlay},
};

const Command& findAction(std::string_view name) {
    for (const Command& action : actions) {
        if (action.name == name) {
            return action;
        }
    }
    throw std::runtime_error(fmt::format("there is no command '{}'", name));
}

Json describe(const Alert* alert) {
    if (alert == nullptr) {
        return nullptr;
    }
    // The JSON library makes an object of a list of pairs that each begin with a string.
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

Json describe(const Stage* stage) {
    if (stage == nullptr) {
        return nullptr;
    }
    const StageSnapshot snapshot = stage->snapshot();
    return {{"grid", snapshot.grid},
            {"idle", stage->isIdle()},
            {"autospin", snapshot.isAutospin},
            {"freespin", snapshot.isFreespin}};
}

// What is absent, such as an overlay, alert or board, appears as null, so the keys are the same in
// each answer.
Json describe(const Playtest& playtest) {
    const Game& game = playtest.game();
    const Scheduler::Counts live = game.engine.scheduler.pending();
    return {{"scene", playtest.scene()},
            {"overlay", playtest.overlay().empty() ? Json() : Json(playtest.overlay())},
            {"alert", describe(game.alerts.front())},
            {"settings", game.record.toJson()},
            {"buttons", playtest.buttons()},
            {"texts", playtest.texts()},
            {"board", describe(game.stage.get())},
            {"live",
             {{"objects", playtest.objectCount()},
              {"timers", live.timers},
              {"transitions", live.transitions},
              {"listeners", live.listeners}}},
            {"missing", playtest.missing()},
            {"now", playtest.now()}};
}

} // namespace

std::string Interpreter::answer(const std::string& line) {
    Json answer = Json::object();
    try {
        Arguments arguments(line);
        // A blank line gets an empty name, which fails in `findAction` like any unknown command.
        const std::string name = arguments.isAtEnd() ? "" : arguments.word();
        if (name == "wait") {
            wait(Millis{arguments.number()});
        } else if (name == "state") {
            answer = describe(playtest_);
        } else if (name == "shot") {
            playtest_.shot(arguments.rest());
        } else {
            findAction(name).run(playtest_, arguments);
            // The next wait counts from this action, not from the end of an earlier wait. `state`
            // and `shot` leave the overshoot alone, so they can stand between waits without
            // shifting them.
            overshoot_ = {};
        }
        answer["ok"] = true;
    } catch (const std::exception& error) {
        // Replaces whatever was filled in before the failure.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after a failure too, so messages logged on the way to it are not lost.
    answer["log"] = playtest_.takeLog();
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced because the default
    // is to throw, and this call stands outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// If a step took 16 ms, three waits of 10 ms would go like this: the first runs one step and
// overshoots by 6; the second asks for 4, runs one step and overshoots by 12; the third asks for
// -2 and runs none. That makes 32 ms for the 30 asked, where rounding up each wait would make 48.
void Interpreter::wait(Millis time) {
    const FrameClock& clock = playtest_.app().engine.clock;
    const Millis goal = clock.now() + time - overshoot_;
    playtest_.wait(time - overshoot_);
    overshoot_ = clock.now() - goal;
}

std::string Interpreter::help() {
    std::string help = "Commands, one a line on the standard input; each is answered with a line of JSON:\n"
                       "  wait MS                 advance the game and its wall clock\n"
                       "  state                   describe the game\n"
                       "  shot FILE.png           draw the screen to a file\n";
    // Actions document themselves through the table; a command handled directly in `answer` needs
    // its line in the text above.
    for (const Command& action : actions) {
        help += fmt::format("  {} {}\n", action.name, action.usage);
    }
    return help;
}

} // namespace vellmoor
