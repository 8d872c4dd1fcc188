#include <random>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include "playtest/CommandError.h"
#include "playtest/Monkey.h"
#include "playtest/SaveFixtures.h"
#include "support/WorkshopTest.h"

namespace stickworks {
namespace {

/// How the child begins a line: the humans after an action, or as they changed in a frame while one went on, or the
/// end of a frame after its first action.
constexpr char ACTION_OVER = '=';
constexpr char CHANGED = '~';
constexpr char FRAME_OVER = '.';

/// What a played game held after an action, or after its next start.
struct Moment {
    int loop = 0;
    std::vector<HumanState> humans;
};

std::string Describe(const Moment& moment) {
    std::string text = fmt::format("{}", moment.loop);
    for (const HumanState& human : moment.humans) text += fmt::format(" {}@{}", human.level, human.seat.value_or(""));
    return text;
}

Moment Parse(const std::string& line) {
    std::istringstream words(line);
    Moment moment;
    words >> moment.loop;
    for (std::string word; words >> word;) {
        const std::size_t at = word.find('@');
        const std::string seat = word.substr(at + 1);
        moment.humans.push_back({std::stoi(word.substr(0, at)), seat.empty() ? std::nullopt : std::optional(seat)});
    }
    return moment;
}

std::int64_t WorthOf(const std::vector<HumanState>& humans) {
    std::int64_t worth = 0;
    for (const HumanState& human : humans) worth += std::int64_t{1} << human.level;
    return worth;
}

/// Those of the first that the second lacks, counted as a bag.
std::vector<HumanState> Lacking(std::vector<HumanState> from, std::vector<HumanState> in) {
    const auto order = [](const HumanState& a, const HumanState& b) {
        return std::tie(a.level, a.seat) < std::tie(b.level, b.seat);
    };
    std::ranges::sort(from, order);
    std::ranges::sort(in, order);
    std::vector<HumanState> lacking;
    std::ranges::set_difference(from, in, std::back_inserter(lacking), order);
    return lacking;
}

/// Whether one action, or nothing, leads from the first to the second: humans that came (a purchase, a grant, the
/// human generator), humans merged into fewer of the same worth, or one or two that changed their seats.
bool OneActionApart(const Moment& before, const Moment& after) {
    if (before.loop != after.loop) return after.loop == before.loop + 1;
    const std::vector<HumanState> gone = Lacking(before.humans, after.humans);
    const std::vector<HumanState> come = Lacking(after.humans, before.humans);
    const bool merged = WorthOf(gone) == WorthOf(come) && come.size() < gone.size();
    std::vector<int> goneLevels, comeLevels;
    for (const HumanState& human : gone) goneLevels.push_back(human.level);
    for (const HumanState& human : come) comeLevels.push_back(human.level);
    std::ranges::sort(goneLevels);
    std::ranges::sort(comeLevels);
    const bool moved = gone.size() <= 2 && goneLevels == comeLevels;
    return gone.empty() || merged || moved;
}

/// The game played at random in a process of its own, which is killed without warning after a random number of its
/// frames, and started again on the same folder, over and over. Each start has to load all that was saved before the
/// action in hand. Frames, not seconds, so that a busy machine kills it as far into its play as an idle one.
///
/// The game goes on while an action lasts: a held button repeats, and humans come and are merged during a wait. So an
/// action can change the humans more than once, and each change is saved as it comes. A start may load any of the
/// states that the game showed from the end of the last whole action on, or one action beyond one of them.
class KillTest : public WorkshopTest {
protected:
    void KillAndRestart(int rounds, std::uint64_t seed) {
        WriteProgressSave(dataFolder.path, Progress::Middle);
        std::mt19937_64 random(seed);
        for (int round = 0; round < rounds; ++round) {
            const int frames = std::uniform_int_distribution(1, MOST_FRAMES)(random);
            const std::vector<std::string> shown = PlayUntilKilled(random(), frames);
            ASSERT_FALSE(shown.empty()) << "Round " << round
                                        << " was killed before it showed anything to compare with.";
            Play();
            const Moment loaded{Stat().loopCount, HumanStates()};
            const auto isNear = [&](const std::string& line) { return OneActionApart(Parse(line), loaded); };
            ASSERT_TRUE(std::ranges::any_of(shown, isNear))
                << "After round " << round << " the game was\n  " << fmt::format("{}", fmt::join(shown, "\n  then "))
                << "\nand started as\n  " << Describe(loaded);
            EXPECT_GE(Stat().money, 0);
            Kill();
            options.now += 60'000;
        }
    }

private:
    /// Of play after the first action that the game reported, before the kill: a minute of the game's time, as long as
    /// a flight to the next planet.
    static constexpr int MOST_FRAMES = 3600;
    /// Of real time, after which a child that has not reported its frames is given up.
    static constexpr double PATIENCE_SECONDS = 120;

    /// Plays in a child process that is killed once it has reported the end of so many frames after its first action.
    /// Answers the humans that it reported after its last whole action and then as they changed.
    std::vector<std::string> PlayUntilKilled(std::uint64_t seed, int frames) {
        int ends[2];
        if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category());
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            PlayAndReport(ends[1], seed);
        }
        close(ends[1]);

        std::string received;
        int framesOver = 0;
        std::size_t counted = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(PATIENCE_SECONDS);
        for (pollfd reading{ends[0], POLLIN, 0}; framesOver < frames;) {
            EXPECT_LT(std::chrono::steady_clock::now(), deadline) << "The game stopped reporting its frames.";
            if (std::chrono::steady_clock::now() >= deadline) break;
            if (poll(&reading, 1, 5) > 0 && !Receive(ends[0], received)) break;
            for (std::size_t end; (end = received.find('\n', counted)) != std::string::npos; counted = end + 1) {
                if (received[counted] == FRAME_OVER) ++framesOver;
            }
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (Receive(ends[0], received)) {
        }
        close(ends[0]);

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself: " << received;
        // A line that the kill cut short is left out.
        std::vector<std::string> shown;
        std::istringstream lines(received.substr(0, received.rfind('\n') + 1));
        for (std::string line; std::getline(lines, line) && !line.empty();) {
            if (line[0] == ACTION_OVER) shown.clear();
            if (line[0] == ACTION_OVER || (line[0] == CHANGED && !shown.empty())) shown.push_back(line.substr(1));
        }
        return shown;
    }

    /// False at the end of the stream.
    static bool Receive(int from, std::string& received) {
        char buffer[4096];
        const ssize_t count = read(from, buffer, sizeof buffer);
        if (count > 0) received.append(buffer, static_cast<std::size_t>(count));
        return count > 0;
    }

    /// In the child: plays until it is killed, and writes down the humans after each action once the game has loaded,
    /// and from then on after every frame that changed them, and the end of every frame.
    [[noreturn]] void PlayAndReport(int to, std::uint64_t seed) {
        Log::SetPrintedLevel(Log::Level::Error);
        try {
            Playtest child(options);
            std::string reported;
            bool framesWatched = false;
            bool actionReported = false;
            const auto report = [&](char kind) {
                if (!LoadedRun()) return;
                const std::string humans = Describe({Stat().loopCount, HumanStates()});
                if (kind == CHANGED && humans == reported) return;
                reported = humans;
                actionReported = actionReported || kind == ACTION_OVER;
                const std::string line = kind + humans + "\n";
                if (write(to, line.data(), line.size()) < 0) _exit(EXIT_FAILURE);
            };
            Monkey(child, std::numeric_limits<double>::infinity(), seed, [&] {
                report(ACTION_OVER);
                // The monkey watches every frame from its start on; the frames are watched here too once it has.
                if (!std::exchange(framesWatched, true)) {
                    child.afterStep = [&, watch = std::move(child.afterStep)] {
                        if (watch) watch();
                        report(CHANGED);
                        // Counted from the first action that the game has reported.
                        const char line[] = {FRAME_OVER, '\n'};
                        if (actionReported && write(to, line, sizeof line) < 0) _exit(EXIT_FAILURE);
                    };
                }
            });
        } catch (const std::exception& fault) {
            const std::string line = fmt::format("fault: {}\n", fault.what());
            [[maybe_unused]] const ssize_t ignored = write(to, line.data(), line.size());
        }
        _exit(EXIT_FAILURE);
    }
};

TEST_F(KillTest, EachStartLoadsAllButTheLastAction) {
    KillAndRestart(6, 1);
}

using LongKillTest = KillTest;

TEST_F(LongKillTest, TwoHundredKillsAtRandomMoments) {
    KillAndRestart(200, 2);
}

}  // namespace
}  // namespace stickworks
