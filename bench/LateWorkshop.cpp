// How long a frame of a late workshop takes: every area open, every seat taken, humans crowding the tray and a boost
// running. Run it from the release build; the figures of a sanitized build say nothing.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "boot/GameMain.h"
#include "boot/Run.h"
#include "engine/core/Log.h"
#include "engine/core/SpeedTricks.h"
#include "engine/storage/Files.h"
#include "game/components/MachineComponents.h"
#include "game/save/BasicSaveDataFormatter.h"
#include "game/save/SaveDataFormatter.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "game/world/GameEnvironment.h"
#include "platform/desktop/LargePages.h"
#include "playtest/GameView.h"
#include "playtest/Playtest.h"
#include "playtest/Targets.h"

namespace stickworks {
namespace {

constexpr int SEATED_LEVEL = 9;

/// A folder of its own, removed with all that it holds.
struct Folder {
    Folder() = default;
    Folder(const Folder&) = delete;
    ~Folder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path =
        mkdtemp((std::filesystem::temp_directory_path() / "stickworks-bench-XXXXXX").string().data());
};

struct Seats {
    std::string generator;
    int count = 0;
};

struct Stage {
    std::vector<Seats> seats;
    SeriarizableDictionary<std::string, int> lastAreaLevels;
};

/// The game on a folder, past the consent form and loaded.
std::unique_ptr<Playtest> Launch(const std::filesystem::path& folder) {
    auto game = std::make_unique<Playtest>(PlaytestOptions{.dataFolder = folder});
    // What lint watches for is no part of the game's frame.
    game->airWatch.enabled = false;
    game->Wait(0.1);
    if (TryLocate("consentAcceptButton")) game->Tap("consentAcceptButton");
    for (int frame = 0; !LoadedRun() && frame < 60 * 20; ++frame) game->Step();
    if (!LoadedRun()) throw std::runtime_error("The game has not loaded.");
    return game;
}

/// Of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

/// What a new game's stage holds, read off the stage itself.
Stage ReadStage(const std::filesystem::path& folder) {
    const std::unique_ptr<Playtest> game = Launch(folder);
    Stage stage;
    Run& run = *LoadedRun();
    run.masterSystem.entityManager.Foreach<PowerGeneratorComponentGroup>([&](auto& group) {
        stage.seats.push_back({group.data1->idenfityName, static_cast<int>(group.data1->humanWorkPoints.size())});
    });
    for (const AreaInfo* area : run.gameStat.gameEnvironment->areaInfos) {
        stage.lastAreaLevels[area->areaName] = static_cast<int>(area->areaLevelInfos.size()) - 1;
    }
    return stage;
}

void WriteLateSave(const std::filesystem::path& folder, const Stage& stage, int trayHumans) {
    SaveData save{.saveDataVersion = SaveData::SAVEDATA_VERSION,
                  .todaysData = "2025/3/7",
                  .tutorialState = TutorialState::Finish};
    save.areaLevels = stage.lastAreaLevels;
    for (const Seats& seats : stage.seats) {
        save.machineUnlockStatuses[seats.generator] = false;
        save.existHumanInfos.insert(save.existHumanInfos.end(), seats.count, {SEATED_LEVEL, seats.generator});
    }
    for (int i = 0; i < trayHumans; ++i) save.existHumanInfos.push_back({i % SEATED_LEVEL});
    save.removeAds = true;
    save.currencyUnlockInfo = {.isUnlock_Screw = true, .isUnlock_LoopDiamond = true};
    save.hyperBoostInfo = {
        .isHyperBoost = true, .hyperBoostTimeAmount = 1e6f, .hyperBoostStartTime = PlaytestOptions{}.now};
    const BasicSaveData basicSave{.money = 1'000'000'000};

    const nlohmann::json preferences{{"GameSave", SaveDataFormatter::Serialize(save)}};
    if (ReplaceFile(folder / "preferences.json", preferences.dump()) ||
        ReplaceFile(folder / "BasicSave", BasicSaveDataFormatter::Serialize(basicSave))) {
        throw std::runtime_error("The save could not be written.");
    }
}

/// The late workshop that is open, and what it was made for.
struct Open {
    int trayHumans = -1;
    std::unique_ptr<Playtest> game;
    std::unique_ptr<Folder> folder;
};

Open& OpenWorkshop() {
    static Open open;
    return open;
}

/// Quits the late workshop, so that another game can start: two games in one process would share the engine.
void CloseWorkshop() {
    OpenWorkshop().game.reset();
    OpenWorkshop().trayHumans = -1;
}

/// A late workshop, made once for each number of humans on the tray and kept for all the runs of the benchmarks.
Playtest& LateWorkshop(int trayHumans) {
    static Folder stageFolder;
    static const Stage stage = ReadStage(stageFolder.path);
    Open& open = OpenWorkshop();
    if (open.trayHumans != trayHumans) {
        CloseWorkshop();
        open.folder = std::make_unique<Folder>();
        WriteLateSave(open.folder->path, stage, trayHumans);
        open.game = Launch(open.folder->path);
        // Until the humans have landed and taken their seats.
        open.game->Wait(5);
        open.trayHumans = trayHumans;
    }
    return *open.game;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

void Logic(benchmark::State& state) {
    Playtest& game = LateWorkshop(static_cast<int>(state.range(0)));
    for (auto _ : state) game.Step();
    state.counters["humans"] = static_cast<double>(Humans().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Logic)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

/// The same steps as a player's frames take them, each after a drawing, which leaves the caches to the drawing. Only
/// the step is timed.
void LogicBetweenDraws(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Playtest& game = LateWorkshop(static_cast<int>(state.range(0)));
    std::vector<double> seconds;
    for (auto _ : state) {
        game.Draw();
        const Clock::time_point start = Clock::now();
        game.Step();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    // On a busy machine a few steps wait for a core: the median tells more than the mean.
    state.counters["medianMs"] = Median(seconds) * 1e3;
    state.counters["humans"] = static_cast<double>(Humans().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LogicBetweenDraws)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity();

/// The same steps with no drawing between them, each after the thread has waited so many milliseconds on its own core
/// touching no memory: what is left of the caches after a frame's time is the machine's doing, not the drawing's.
/// Against LogicBetweenDraws it tells the two apart.
void LogicAfterIdle(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Playtest& game = LateWorkshop(100);
    for (auto _ : state) {
        const Clock::time_point idleUntil = Clock::now() + std::chrono::milliseconds(state.range(0));
        while (Clock::now() < idleUntil) {
        }
        const Clock::time_point start = Clock::now();
        game.Step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(LogicAfterIdle)->Arg(0)->Arg(3)->Arg(17)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The work of a clock's threads, in seconds.
double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The time of a frame's drawing, and the work of all threads for it: a busy machine changes the second less than the
/// first. Each drawing follows a step, as a player's frames do, so that what moves in play moves here too; only the
/// drawing is timed.
void Drawing(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Playtest& game = LateWorkshop(static_cast<int>(state.range(0)));
    // A second of play first, as a player's frames have it: the GPU's caches are filled and what stands still is
    // known.
    DrawStats stats;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        stats = game.Draw();
    }
    double allThreadsSeconds = 0;
    double ownThreadSeconds = 0;
    for (auto _ : state) {
        game.Step();
        const Clock::time_point start = Clock::now();
        const double allThreadsAtStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double ownThreadAtStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        stats = game.Draw();
        allThreadsSeconds += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - allThreadsAtStart;
        ownThreadSeconds += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - ownThreadAtStart;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allThreadsMs"] = allThreadsSeconds * 1e3 / frames;
    // What the thread that hands the work to the driver spends itself: a software renderer shades the vertices there.
    state.counters["ownThreadMs"] = ownThreadSeconds * 1e3 / frames;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
BENCHMARK(Drawing)->Arg(0)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From nothing to the first drawn frame of the late workshop: the content, the saves, the run and the shaders. The
/// drivers are loaded once before, as a process has them from its start.
void StartUp(benchmark::State& state) {
    LateWorkshop(100).Draw();
    // Its consent given and its humans seated.
    const Folder folder;
    std::filesystem::copy(OpenWorkshop().folder->path, folder.path, std::filesystem::copy_options::recursive);
    std::unique_ptr<Playtest> game;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();
        CloseWorkshop();
        state.ResumeTiming();
        game = std::make_unique<Playtest>(PlaytestOptions{.dataFolder = folder.path});
        // The workshop stands from the first frame of its run, which fades in.
        for (frames = 1; !Engine::Current().MainScene().Objects().front()->Get<GameMain>()->CurrentRun(); ++frames) {
            game->Step();
        }
        game->Draw();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartUp)->Iterations(3)->Unit(benchmark::kMillisecond);

/// What the process holds with the late workshop drawn by the software renderer. What earlier benchmarks left behind
/// counts too, so the figure is for a filter of one of these alone.
void Resident(benchmark::State& state) {
    Playtest& game = LateWorkshop(static_cast<int>(state.range(0)));
    for (auto _ : state) game.Draw();
    state.counters["residentMB"] = ResidentMegabytes();
}
BENCHMARK(Resident)->Arg(100)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The longest frame while a grant of 200 humans comes down.
void GrantOf200(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Playtest& game = LateWorkshop(100);
    for (auto _ : state) {
        const MergeAbleCharacterType* first = Resources().stickManMergeAbleTypes.front();
        LoadedRun()->gameStat.bonusHumanSpawnQueue.insert(LoadedRun()->gameStat.bonusHumanSpawnQueue.end(), 200, first);
        double longest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Clock::time_point start = Clock::now();
            game.Step();
            longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.SetIterationTime(longest);
    }
}
BENCHMARK(GrantOf200)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// A speed trick that can be switched between two frames.
struct Trick {
    const char* name;
    void (*set)(bool on);
    /// Whether it speeds up the drawing rather than the logic.
    bool drawing = false;
};

constexpr Trick TRICKS[] = {
    {"fetchAhead", [](bool on) { speedTricks.fetchAhead = on; }},
    {"halfRateSmallPoses", [](bool on) { speedTricks.halfRateSmallPoses = on; }},
    {"stillShadows", [](bool on) { speedTricks.stillShadows = on; }, true},
    {"coarserCopies", [](bool on) { speedTricks.coarserCopies = on; }, true},
};
// A step is short and a drawing long: so many pairs of each give the medians to within a percent or so.
constexpr int LOGIC_PAIRS = 400;
constexpr int DRAWING_PAIRS = 40;

/// The late workshop with and without a trick in turn, frame by frame, so that both see the same machine: what five
/// builds next door do to one, they do to the other. Each frame is a step and a drawing, as a player's are; the step
/// is timed for a trick of the logic, the drawing for one of the drawing. An iteration is one frame of each, in turns
/// of order. The counters are the medians, and the gain of the trick in percent of the time without it.
void Paired(benchmark::State& state, const Trick& trick) {
    using Clock = std::chrono::steady_clock;
    Playtest& game = LateWorkshop(100);
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        game.Draw();
    }
    std::array<std::vector<double>, 2> seconds;
    bool onFirst = true;
    for (auto _ : state) {
        double both = 0;
        for (const bool on : {onFirst, !onFirst}) {
            trick.set(on);
            if (!trick.drawing) game.Draw();
            const Clock::time_point start = Clock::now();
            trick.drawing ? static_cast<void>(game.Draw()) : game.Step();
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (trick.drawing) game.Step();
            seconds[on].push_back(elapsed);
            both += elapsed;
        }
        onFirst = !onFirst;
        state.SetIterationTime(both);
    }
    trick.set(true);
    const double with = Median(seconds[true]);
    const double without = Median(seconds[false]);
    state.counters["withMs"] = with * 1e3;
    state.counters["withoutMs"] = without * 1e3;
    state.counters["gainPercent"] = (without - with) / without * 100;
}

}  // namespace
}  // namespace stickworks

/// `--without-large-pages` leaves the heap on small pages, the one trick that cannot be switched within a process: a
/// paired run of it takes two processes in turn.
int main(int argumentCount, char** arguments) {
    const auto last = std::remove_if(arguments + 1, arguments + argumentCount, [](const char* argument) {
        return std::string_view(argument) == "--without-large-pages";
    });
    stickworks::speedTricks.largePages = last == arguments + argumentCount;
    argumentCount = static_cast<int>(last - arguments);
    stickworks::AskForLargePages();
    for (const stickworks::Trick& trick : stickworks::TRICKS) {
        benchmark::RegisterBenchmark((std::string("Paired/") + trick.name).c_str(), stickworks::Paired, trick)
            ->UseManualTime()
            ->Iterations(trick.drawing ? stickworks::DRAWING_PAIRS : stickworks::LOGIC_PAIRS)
            ->Unit(benchmark::kMillisecond);
    }
    stickworks::Log::SetPrintedLevel(stickworks::Log::Level::Warning);
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
