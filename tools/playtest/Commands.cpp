/*
 * Reads commands line by line, runs each against the game and writes one JSON answer for it.
 * RunCommands hands a line to RunLine, which looks up its first word in COMMANDS, has
 * ReadArguments split the rest by that row's parameters, and runs the row's function on a Call. A
 * CommandError from any of these steps becomes the answer to that line, and the loop goes on;
 * other exceptions pass through to the caller.
 */
#include "playtest/Commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "playtest/AutoPlayer.h"
#include "playtest/Bench.h"
#include "playtest/CommandError.h"
#include "playtest/GameView.h"
#include "playtest/Lint.h"
#include "playtest/Monkey.h"
#include "playtest/Numbers.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/Targets.h"

namespace stickworks {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

double Seconds(const std::string& word, double least = 0) {
    constexpr double MOST = 1e10;
    const std::optional<double> seconds = ParseNumber<double>(word);
    // The size is bounded both ways, so `away`, whose least is minus infinity, may go back 1e10
    // seconds but no further.
    if (!seconds || *seconds < least || std::abs(*seconds) > MOST) {
        throw CommandError("\"{}\" is not a number of seconds.", word);
    }
    return *seconds;
}

// Zero is refused because Bench divides by the number of its timings and picks one of them.
int Frames(const std::string& word) {
    constexpr int MOST = 1'000'000;
    const std::optional<int> frames = ParseNumber<int>(word);
    if (!frames || *frames < 1 || *frames > MOST) throw CommandError("\"{}\" is not a number of frames.", word);
    return *frames;
}

/// Nothing for "loop": until the next planet.
std::optional<double> Until(const std::string& word) {
    return word == "loop" ? std::nullopt : std::optional(Seconds(word));
}

Json DescribeUi() {
    Json elements = Json::array();
    for (const auto& [name, text, interactable] : VisibleUi()) {
        elements.push_back({{"name", name}, {"text", text}, {"interactable", interactable}});
    }
    return {{"ui", elements}};
}

void SaveShot(Playtest& game, const std::string& file) {
    try {
        game.Shot().SavePng(file);
    } catch (const FatalError& fault) {
        // RunCommands catches CommandError alone, so a plain FatalError from here would end the
        // session instead of failing one command.
        throw CommandError("{}", fault.what());
    }
}

/// What a command is given, and where it may put an answer in place of {"ok":true}.
struct Call {
    Playtest& game;
    Words words;
    Json answer{{"ok", true}};
};

struct Command {
    std::string name;
    /// The last one takes the rest of the line, spaces and all.
    Words parameters;
    // A plain pointer, so the lambdas cannot capture: what they need must come through the Call.
    void (*run)(Call& call);
};

// A function may index words only as far as its row lists parameters, for ReadArguments returns
// exactly that many.
const Command COMMANDS[] = {
    {"wait", {"SECONDS"}, [](Call& call) { call.game.Wait(Seconds(call.words[0])); }},
    {"tap", {"TARGET"}, [](Call& call) { call.game.Tap(call.words[0]); }},
    {"hold", {"TARGET", "SECONDS"}, [](Call& call) { call.game.Hold(call.words[0], Seconds(call.words[1])); }},
    {"drag", {"TARGET", "TARGET"}, [](Call& call) { call.game.Drag(call.words[0], call.words[1]); }},
    {"type", {"TEXT"}, [](Call& call) { call.game.Type(call.words[0]); }},
    {"away", {"SECONDS"}, [](Call& call) { call.game.Away(Seconds(call.words[0], -INFINITY)); }},
    {"ui", {}, [](Call& call) { call.answer = DescribeUi(); }},
    {"shown",
     {"TARGET"},
     [](Call& call) {
         call.answer = {{"shown", !FindActiveObjects(call.words[0]).empty()},
                        {"reachable", IsReachable(call.words[0])}};
     }},
    {"state", {}, [](Call& call) { call.answer = DescribeState(); }},
    {"lint", {}, [](Call& call) { call.answer = Lint(call.game); }},
    {"shot", {"FILE.png"}, [](Call& call) { SaveShot(call.game, call.words[0]); }},
    {"auto", {"SECONDS|loop"}, [](Call& call) { call.answer = AutoPlay(call.game, Until(call.words[0])); }},
    {"monkey",
     {"SECONDS"},
     [](Call& call) { call.answer = Monkey(call.game, Seconds(call.words[0]), call.game.Seed()); }},
    {"bench", {"FRAMES"}, [](Call& call) { call.answer = Bench(call.game, Frames(call.words[0])); }},
};

Words ReadArguments(std::istream& line, const Command& command) {
    Words words(command.parameters.size());
    // So "drag a b c" gives "a" and "b c": a target with spaces in it can only stand last.
    for (std::string& word : words) {
        &word == &words.back() ? std::getline(line >> std::ws, word) : line >> word;
    }
    // A missing word leaves the stream failed; a word too many is only possible where there are no
    // parameters, as in "ui now".
    if (std::string extra; !line || line >> extra) {
        throw CommandError("usage: {} {}", command.name, fmt::join(command.parameters, " "));
    }
    return words;
}

Json RunLine(Playtest& game, const std::string& text) {
    std::istringstream line(text);
    std::string name;
    line >> name;
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) throw CommandError("There is no command \"{}\".", name);
    Call call{game, ReadArguments(line, *command)};
    command->run(call);
    return call.answer;
}

}  // namespace

bool RunCommands(Playtest& game, std::istream& input, std::ostream& output) {
    bool succeeded = true;
    for (std::string line; std::getline(input >> std::ws, line);) {
        // The last parameter runs to the end of the line, so a carriage return left here would
        // become part of a file name or target.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        Json answer;
        try {
            answer = RunLine(game, line);
        } catch (const CommandError& fault) {
            answer = {{"ok", false}, {"error", fault.what()}};
            succeeded = false;
        }
        // Words from the input are echoed in errors, and dump would throw on invalid UTF-8 without
        // the replacing handler. The flush lets a caller read this answer before sending the next
        // command.
        output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return succeeded;
}

}  // namespace stickworks
