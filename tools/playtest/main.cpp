/*
 * Runs the game on commands from standard input, answers on standard output and reports the
 * outcome as the exit code. The command line is read in full first, then a requested save is
 * written, and only then is the game built. A std::exception from any of these steps ends in main,
 * which logs its text and returns failure.
 */
#include <cstdlib>
#include <iostream>

#include "engine/core/Log.h"
#include "platform/desktop/LargePages.h"
#include "playtest/Commands.h"
#include "playtest/Numbers.h"
#include "playtest/Playtest.h"
#include "playtest/SaveFixtures.h"

namespace stickworks {
namespace {

void Require(bool wellFormed) {
    if (!wellFormed)
        throw FatalError(
            "usage: playtest --data DIR [--seed N] [--size 540x960] [--now 2025-03-07T09:00:00] "
            "[--save new|middle|late]");
}

template <class T>
T Required(const std::optional<T>& value) {
    Require(value.has_value());
    return *value;
}

/// `--save` puts a prepared player's saves in the data folder before the start.
PlaytestOptions ReadOptions(std::span<char*> arguments, std::optional<Progress>& progress) {
    constexpr float LARGEST_SIDE = 8192;
    // Options come as name and value pairs, so an even count keeps `i + 1` in range below.
    Require(arguments.size() % 2 == 0);
    PlaytestOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const std::string value = arguments[i + 1];
        if (name == "--data") {
            options.dataFolder = value;
        } else if (name == "--seed") {
            options.seed = Required(ParseNumber<std::uint64_t>(value));
        } else if (name == "--size") {
            options.size = Required(ParsePair(value, 'x'));
        } else if (name == "--save") {
            progress = Required(ParseProgress(value));
        } else {
            Require(name == "--now");
            options.now = Required(ParseLocalTime(value));
        }
    }
    // Clamping changes a size with a side outside 1 to 8192: 540x9000 becomes 540x8192, no longer
    // equals itself and is refused.
    Require(!options.dataFolder.empty() && options.size == glm::clamp(options.size, 1.f, LARGEST_SIDE));
    return options;
}

bool Play(const PlaytestOptions& options) {
    bool loggedError = false;
    // Connected before the game is built and read after Quit, so an error logged while starting or
    // quitting also fails the run, even if every command succeeded.
    const Connection listening = Log::OnWritten().Connect(
        [&](Log::Level level, std::string_view) { loggedError |= level == Log::Level::Error; });
    Playtest game(options);
    const bool succeeded = RunCommands(game, std::cin, std::cout);
    game.Quit();
    return succeeded && !loggedError;
}

}  // namespace
}  // namespace stickworks

int main(int argumentCount, char** arguments) {
    using namespace stickworks;
    AskForLargePages();
    try {
        std::optional<Progress> progress;
        const PlaytestOptions options = ReadOptions({arguments + 1, arguments + argumentCount}, progress);
        if (progress) WriteProgressSave(options.dataFolder, *progress);
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        return EXIT_FAILURE;
    }
}
