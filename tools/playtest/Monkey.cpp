#include "playtest/Monkey.h"

#include <map>
#include <random>

#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "engine/Engine.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/Singleton.h"
#include "game/world/UnlockRequireObject.h"
#include "playtest/CommandError.h"
#include "playtest/GameView.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/Targets.h"

namespace stickworks {
namespace {

/// Longer than any scripted move, fall or animation that blocks the input.
constexpr double STUCK_SECONDS = 60;

std::int64_t WorthOf(const MergeAbleCharacterType* type) {
    return std::int64_t{1} << Resources().GetIndexOfStickManLevel(type);
}

std::int64_t WorthOfField() {
    std::int64_t worth = 0;
    for (const WorkerComponent* human : Humans()) worth += WorthOf(human->Type());
    return worth;
}

/// What holds from frame to frame. It follows each run as it comes, and looks away while one hands over to the next.
class Watch {
public:
    explicit Watch(double& clock) : clock(clock) {}
    Watch(const Watch&) = delete;
    /// Gives the run back its own spawn, so that the next watch does not count through this one.
    ~Watch() {
        if (watched && !handingOver && LoadedRun() == watched) watched->masterSystem.gameEvent.onSpawnHuman = unwatched;
    }

    /// The first fault found, if any. Once there is one, nothing more is checked.
    const std::optional<std::string>& Fault() const { return fault; }

    void Check() {
        if (fault) return;
        Run* run = LoadedRun();
        if (run != watched) Follow(run);
        if (!run || handingOver) return;
        CheckBalances(run->gameStat);
        CheckSeats();
        CheckWorth();
        CheckProgress(run->gameStat);
    }

private:
    void Follow(Run* run) {
        watched = run;
        handingOver = false;
        connections.clear();
        stuckSince.clear();
        lockedSince.reset();
        if (!run) return;
        GameEvent& bus = run->masterSystem.gameEvent;
        // Every human who comes into being is asked for here, merged ones included.
        unwatched = bus.onSpawnHuman;
        bus.onSpawnHuman = [this, spawn = unwatched](const Template* human, bool isInitial,
                                                     bool fallOnMergeArea) -> WorkerComponent& {
            WorkerComponent& spawned = spawn(human, isInitial, fallOnMergeArea);
            expectedWorth += WorthOf(spawned.Type());
            return spawned;
        };
        // And the one whom a balloon brings.
        connections.push_back(bus.onSpawnHumanAtPoint.Connect([this](const Template* human, Vector3) {
            const auto& types = Resources().stickManTypes;
            const auto type = std::ranges::find(types, human, &MergeAbleCharacterType::template_);
            if (type != types.end()) expectedWorth += WorthOf(*type);
        }));
        connections.push_back(bus.onMerged.Connect([this](Entity&, MergeAbleComponent& a, MergeAbleComponent& b) {
            expectedWorth -= WorthOf(a.type) + WorthOf(b.type);
        }));
        connections.push_back(bus.onGameConnectiveResetPrepare.Connect([this] { handingOver = true; }));
        expectedWorth = WorthOfField();
    }

    void CheckBalances(const GameStat& gameStat) {
        if (gameStat.money < 0 || gameStat.currentScrew < 0 || gameStat.loopDiamond < 0) {
            Fail("a balance is negative: money {}, screws {}, diamonds {}", gameStat.money, gameStat.currentScrew,
                 gameStat.loopDiamond);
        }
    }

    void CheckSeats() {
        std::map<const WorkerComponent*, const PowerGeneratorComponent*> seated;
        watched->masterSystem.entityManager.Foreach<PowerGeneratorComponentGroup>([&](auto& group) {
            const PowerGeneratorComponent& generator = *group.data1;
            for (const WorkerComponent* worker : generator.workers) {
                if (!worker) continue;
                if (!seated.emplace(worker, &generator).second) {
                    Fail("a human sits on two seats, on {} and {}", seated[worker]->idenfityName,
                         generator.idenfityName);
                }
                if (worker->targetPowerGenerator != &generator) {
                    Fail("a human on {} believes that he is elsewhere", generator.idenfityName);
                }
            }
        });
        for (const WorkerComponent* human : Humans()) {
            if (human->targetPowerGenerator && !seated.contains(human)) {
                Fail("a human believes that he sits on {}, which does not have him",
                     human->targetPowerGenerator->idenfityName);
            }
        }
    }

    void CheckWorth() {
        if (const std::int64_t worth = WorthOfField(); worth != expectedWorth) {
            Fail("the humans are worth {} first-level humans, but grants and merges make {}", worth, expectedWorth);
        }
    }

    void CheckProgress(const GameStat& gameStat) {
        std::map<const WorkerComponent*, double> stillStuck;
        for (const WorkerComponent* human : Humans()) {
            if (human->IsSettled()) continue;
            const double since = stuckSince.contains(human) ? stuckSince[human] : clock;
            if (clock - since > STUCK_SECONDS) {
                Fail("a human of level {} has been falling or in a move for a minute",
                     Resources().GetIndexOfStickManLevel(human->Type()));
            }
            stillStuck[human] = since;
        }
        stuckSince = std::move(stillStuck);

        // The daily spin takes the input from the workshop for as long as the player keeps spinning.
        if (gameStat.playable || Engine::Current().FindScene(gameStat.spinSceneName)) {
            lockedSince.reset();
        } else if (!lockedSince) {
            lockedSince = clock;
        } else if (clock - *lockedSince > STUCK_SECONDS) {
            Fail("the input has been locked for a minute");
        }
    }

    /// Notes the fault rather than throwing it, so that the frame in which it was found ends as it would.
    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args) {
        if (!fault) fault = fmt::format("At {:.2f} s {}.", clock, fmt::format(format, std::forward<Args>(args)...));
    }

    double& clock;
    Run* watched = nullptr;
    bool handingOver = false;
    std::vector<Connection> connections;
    GameEvent::SpawnHumanDelegate unwatched;
    std::int64_t expectedWorth = 0;
    std::map<const WorkerComponent*, double> stuckSince;
    std::optional<double> lockedSince;
    std::optional<std::string> fault;
};

/// What a hand might touch: mostly what can be pressed or carried, sometimes anything.
class Hand {
public:
    explicit Hand(std::uint64_t seed) : random(seed) {}

    std::string Anywhere() {
        const Vector2 size = Engine::Current().ScreenSize();
        return fmt::format("{:.0f},{:.0f}", Uniform(0, size.x), Uniform(0, size.y));
    }

    std::string Something() {
        const std::vector<Vector2> buttons = UsableButtonPoints();
        const std::vector<std::string> things = ThingsInSight();
        const double roll = Uniform(0, 1);
        if (roll < 0.45 && !buttons.empty()) {
            const Vector2 point = buttons[Index(buttons.size())];
            return fmt::format("{:.0f},{:.0f}", point.x, point.y);
        }
        if (roll < 0.9 && !things.empty()) return things[Index(things.size())];
        return Anywhere();
    }

    /// Mostly a human, since it is humans that are carried.
    std::string SomethingToCarry() {
        const std::size_t humans = Humans().size();
        if (humans > 0 && Uniform(0, 1) < 0.75) return fmt::format("human:{}", Index(humans));
        return Something();
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    std::size_t Index(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

private:
    /// The humans, machines and locks that are on the screen.
    static std::vector<std::string> ThingsInSight() {
        std::vector<std::string> things;
        const std::size_t humans = Humans().size();
        for (std::size_t i = 0; i < humans; ++i) things.push_back(fmt::format("human:{}", i));
        if (const Run* run = LoadedRun()) {
            run->masterSystem.entityManager.Foreach<PowerGeneratorComponentGroup>(
                [&](auto& group) { things.push_back(group.data1->idenfityName); });
        }
        for (const auto& scene : Engine::Current().Scenes()) {
            for (const auto& object : scene->Objects()) {
                if (object->IsActive() && object->Get<UnlockRequireObject>()) things.push_back(object->name);
            }
        }
        std::erase_if(things, [](const std::string& thing) { return !TryLocate(thing); });
        return things;
    }

    std::mt19937_64 random;
};

}  // namespace

nlohmann::ordered_json Monkey(Playtest& game, double seconds, std::uint64_t seed,
                              const std::function<void()>& afterAction) {
    double clock = 0;
    Watch watch(clock);
    game.afterStep = [&] {
        clock += Playtest::FRAME;
        watch.Check();
    };
    struct Unhook {
        Playtest& game;
        ~Unhook() { game.afterStep = nullptr; }
    } unhook{game};

    Hand hand(seed);
    int actions = 0;
    for (; clock < seconds; ++actions) {
        const double roll = hand.Uniform(0, 1);
        try {
            if (roll < 0.40) {
                game.Tap(hand.Something());
            } else if (roll < 0.50) {
                game.Hold(hand.Something(), hand.Uniform(0.1, 2.5));
            } else if (roll < 0.72) {
                game.Drag(hand.SomethingToCarry(), hand.Something());
            } else if (roll < 0.78) {
                game.Drag(hand.Anywhere(), hand.Anywhere());
            } else if (roll < 0.95) {
                game.Wait(hand.Uniform(0, 3));
            } else if (roll < 0.98) {
                // Mostly forward, and now and then back, as a player who sets the device's clock might.
                game.Away(hand.Uniform(0, 1) < 0.7 ? hand.Uniform(1, 30'000) : -hand.Uniform(1, 3'000));
            } else {
                game.Type(hand.Uniform(0, 1) < 0.5 ? "Stick" : "スティック");
            }
        } catch (const CommandError&) {
            // A target that went away between choosing and touching it: a hand that misses is no fault.
        }
        if (watch.Fault()) throw CommandError("{}", *watch.Fault());
        if (afterAction) afterAction();
    }
    return {{"actions", actions}, {"seconds", clock}};
}

}  // namespace stickworks
