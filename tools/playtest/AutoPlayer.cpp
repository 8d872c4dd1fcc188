#include "playtest/AutoPlayer.h"

#include <deque>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "boot/Run.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/data/UnlockRequireInfos.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "game/world/AreaQueries.h"
#include "game/world/GameEnvironment.h"
#include "game/world/UnlockRequireObject.h"
#include "playtest/CommandError.h"
#include "playtest/GameView.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/Targets.h"

namespace stickworks {
namespace {

/// A loop with no end in sight is given up after this much play.
constexpr double LONGEST_LOOP_SECONDS = 4 * 60 * 60;
/// How long an area where nothing could be done is left alone.
constexpr double FRUITLESS_SECONDS = 60;
/// A price that is this much below what is being saved for does not delay it.
constexpr int PETTY_FRACTION = 20;
/// More humans on the tray than this crowd it, and a player would rather seat or merge them.
constexpr int TRAY_HUMANS = 8;
constexpr const char* CONSENT_BUTTON = "consentAcceptButton";

bool Shows(const std::string& target) {
    return TryLocate(target).has_value();
}

/// Usable, on the screen and not covered.
bool CanPress(const std::string& button) {
    for (const UiElement& element : VisibleUi()) {
        if (element.name == button && element.interactable) return IsReachable(button);
    }
    return false;
}

std::string PointOf(SceneObject& object) {
    const std::optional<Vector2> point = ScreenPointOf(object);
    return point ? fmt::format("{:.0f},{:.0f}", point->x, point->y) : std::string();
}

int IndexOf(const WorkerComponent& human) {
    const std::vector<WorkerComponent*> humans = Humans();
    return static_cast<int>(std::ranges::find(humans, &human) - humans.begin());
}

std::string Target(const WorkerComponent& human) {
    return fmt::format("human:{}", IndexOf(human));
}

int LevelOf(const WorkerComponent& human) {
    return Resources().GetIndexOfStickManLevel(human.Type());
}

/// The settled humans on the tray, the best first.
std::vector<WorkerComponent*> TrayHumans() {
    std::vector<WorkerComponent*> tray;
    for (WorkerComponent* human : Humans()) {
        if (human->IsSettled() && !human->targetPowerGenerator) tray.push_back(human);
    }
    std::ranges::stable_sort(tray, std::greater(), [](const WorkerComponent* human) { return LevelOf(*human); });
    return tray;
}

bool IsOpen(const PowerGeneratorComponent& generator) {
    const auto* lock = generator.owner->GetComponent<ObjectLockComponent>();
    return !lock || !lock->locked;
}

std::vector<PowerGeneratorComponent*> GeneratorsOf(const AreaInfo& area) {
    std::vector<PowerGeneratorComponent*> generators;
    for (EntityComponent* machine : area.machines) {
        if (auto* generator = machine->GetComponent<PowerGeneratorComponent>()) generators.push_back(generator);
    }
    return generators;
}

/// The signs of the locked machines of an area that are there to be seen: not held back, and not on a part of the
/// area that is yet to rise.
std::vector<UnlockRequireObject*> SignsInView(const AreaInfo& area) {
    std::vector<UnlockRequireObject*> signs;
    for (EntityComponent* machine : area.machines) {
        const auto* lock = machine->GetComponent<ObjectLockComponent>();
        if (!lock || !lock->locked || !lock->unlockRequireObject || lock->thisIsSubLockObject) continue;
        UnlockRequireObject& sign = *lock->unlockRequireObject;
        if (sign.IsHeldBack() || !sign.Object().IsActive()) continue;
        bool sunk = false;
        for (const AreaLevelInfo& level : area.areaLevelInfos) {
            // A level that is yet to come is sunk below the ground.
            sunk |= level.areaParent && level.areaParent->LocalPosition().y < -0.01f &&
                    sign.Object().transform.IsUnder(*level.areaParent);
        }
        if (!sunk) signs.push_back(&sign);
    }
    return signs;
}

/// The signs of the locked machines of an area that a tap can open now.
std::vector<UnlockRequireObject*> OpenableSigns(const AreaInfo& area, const GameStat& gameStat) {
    std::vector<UnlockRequireObject*> signs = SignsInView(area);
    std::erase_if(signs, [&](const UnlockRequireObject* sign) {
        const auto& require = *sign->unlockRequireInfo.data;
        const auto* money = dynamic_cast<const UnlockRequireInfo_Money*>(&require);
        return money ? gameStat.money < money->requireMoneyAmount
                     : dynamic_cast<const UnlockRequireInfo_Ads*>(&require) == nullptr;
    });
    return signs;
}

/// Whether the lock of an area can be opened by a tap now.
bool CanOpen(const AreaInfo& area, const GameStat& gameStat) {
    switch (area.lockInfo.requireType) {
        case LockInfo::RequireType::Money: return gameStat.money >= area.lockInfo.requireMoney;
        case LockInfo::RequireType::Ads: return true;
        case LockInfo::RequireType::LargeMachineLevel: return IsRequirementMet(area.lockInfo, gameStat);
    }
    return false;
}

/// The player's hands and eyes, and the clock of their play.
class Player {
public:
    explicit Player(Playtest& game) : game(game) {
        game.afterStep = [this] { OnFrame(); };
    }
    ~Player() { game.afterStep = nullptr; }

    nlohmann::ordered_json Play(std::optional<double> seconds) {
        const double until = seconds.value_or(LONGEST_LOOP_SECONDS);
        while (clock < until && !(!seconds && reachedLoop)) {
            try {
                Turn();
            } catch (const CommandError& missed) {
                Note(std::string("missed ") + missed.what());
                // Something that it reached for went away meanwhile; the next turn looks again.
                game.Wait(0.2);
            }
        }
        auto Milestone = [](const std::optional<double>& at) { return at ? nlohmann::ordered_json(*at) : nullptr; };
        return {{"milestones",
                 {{"tutorial", Milestone(tutorial)},
                  {"rocket", Milestone(rocket)},
                  {"ship", Milestone(ship)},
                  {"loop", Milestone(reachedLoop)}}},
                {"longestIdle", longestIdle}};
    }

private:
    void OnFrame() {
        clock += Playtest::FRAME;
        Run* run = LoadedRun();
        if (run != watched) Follow(run);
        if (!run) return;
        if (!tutorial && Saved().tutorialState == TutorialState::Finish) tutorial = clock;
        if (run->gameStat.loopCount > startLoop && run->gameStat.playable && !reachedLoop) reachedLoop = clock;
        longestIdle = std::max(longestIdle, clock - lastPurchase);
    }

    void Follow(Run* run) {
        watched = run;
        connections.clear();
        if (!run) return;
        if (!startLoop) startLoop = run->gameStat.loopCount;
        lastPurchase = clock;
        GameEvent& bus = run->masterSystem.gameEvent;
        auto Bought = [this](int change) {
            if (change < 0) lastPurchase = clock;
        };
        connections.push_back(bus.onChangeCurrentMoney.Connect(Bought));
        connections.push_back(bus.onChangeCurrentScrew.Connect(Bought));
        connections.push_back(bus.onGeneratorUnlock.Connect([this] { lastPurchase = clock; }));
        connections.push_back(bus.onAreaUnlock.Connect([this] { lastPurchase = clock; }));
        connections.push_back(bus.onFireRocket.Connect([this] { rocket = rocket.value_or(clock); }));
        connections.push_back(bus.onShipStarted.Connect([this] { ship = ship.value_or(clock); }));
    }

    /// One thing done, or a short wait when there is nothing to do.
    void Turn() {
        Run* run = LoadedRun();
        // A new game asks for consent before it loads, and a player answers it.
        if (!run && CanPress(CONSENT_BUTTON)) {
            Note(CONSENT_BUTTON);
            game.Tap(CONSENT_BUTTON);
        }
        if (!run || !run->gameStat.playable || Shows("adCloseButton")) return game.Wait(0.5);
        if (Answered()) return;
        if (Saved().tutorialState != TutorialState::Finish) return FollowTutorial();
        if (Attend(*run) || SeatOrMerge(*run) || Unlock(*run) || Repair(*run) || Spend(*run)) return;
        // Whatever called it here cannot be done from where it stands; it looks elsewhere for a while.
        fruitlessUntil[run->gameStat.currentArea->areaName] = clock + FRUITLESS_SECONDS;
        if (!Travel(*run)) game.Wait(1);
    }

    /// The windows that ask something: the offline earnings are taken without an ad, the next planet is gone to, an
    /// offer is declined. Any other window that is found open is closed.
    bool Answered() {
        for (const char* button :
             {"offlineEarningUI/closeButton", "yesButton", "returnButton", "getHumanPopUpCloseButton",
              "noAdsPopUpCloseButton", "boostPopUpCloseButton", "newSkinCloseButton", "machineUpgradeCloseButton",
              "humanInfoCloseButton", "settingCloseButton", "shopCloseButton", "missionCloseButton",
              "rankingCloseButton"}) {
            if (CanPress(button)) {
                Note(button);
                game.Tap(button);
                game.Wait(0.5);
                return true;
            }
        }
        return false;
    }

    void FollowTutorial() {
        auto Pointer = [](const std::string& name) { return Shows("tutorialUI/" + name); };
        if (Pointer("fingerRoot") && !Humans().empty()) {
            if (const PowerGeneratorComponent* first = FirstOpenGenerator()) game.Drag("human:0", first->idenfityName);
        } else if (Pointer("unlockFungerRoot")) {
            game.Tap("unlockFungerRoot");
        } else {
            for (const char* button : {"humanAddButton", "autoMergeButton"}) {
                if (CanPress(button)) {
                    game.Tap(button);
                    break;
                }
            }
        }
        game.Wait(1);
    }

    static PowerGeneratorComponent* FirstOpenGenerator() {
        for (PowerGeneratorComponent* generator : GeneratorsOf(*LoadedRun()->gameStat.currentArea)) {
            if (IsOpen(*generator)) return generator;
        }
        return nullptr;
    }

    /// Puts the best human of the tray where he merges with his like, or else on a free seat of this area.
    bool SeatOrMerge(Run& run) {
        const std::vector<WorkerComponent*> tray = TrayHumans();
        if (tray.empty()) return false;
        std::vector<PowerGeneratorComponent*> generators = GeneratorsOf(*run.gameStat.currentArea);
        std::erase_if(generators, [&](PowerGeneratorComponent* generator) {
            return !IsOpen(*generator) || clock < refusedUntil[generator];
        });
        for (WorkerComponent* human : tray) {
            if (!run.gameStat.IsHumanMergeable(*human)) continue;
            for (PowerGeneratorComponent* generator : generators) {
                const WorkerComponent* partner =
                    generator->GetSameTypeMergeableWorker(*human->owner->GetComponent<MergeAbleComponent>());
                if (partner && partner->IsSettled()) return Carry(*human, *generator, Target(*partner));
            }
        }
        for (PowerGeneratorComponent* generator : generators) {
            const int seat = generator->FirstFreeSeat();
            if (seat >= 0) return Carry(*tray.front(), *generator, PointOf(generator->humanWorkPoints[seat]->Object()));
        }
        if (CanPress("autoMergeButton")) {
            Note("merge");
            game.Tap("autoMergeButton");
            game.Wait(0.8);
            return true;
        }
        return false;
    }

    /// Drops the human on a point of the generator. One that the generator would not take is not tried again soon.
    bool Carry(WorkerComponent& human, PowerGeneratorComponent& generator, const std::string& onto) {
        if (onto.empty() || !TryLocate(onto)) {
            refusedUntil[&generator] = clock + FRUITLESS_SECONDS;
            return false;
        }
        Note("carry " + generator.idenfityName);
        const std::size_t before = TrayHumans().size();
        game.Drag(Target(human), onto);
        game.Wait(0.4);
        if (TrayHumans().size() >= before) refusedUntil[&generator] = clock + FRUITLESS_SECONDS;
        return true;
    }

    /// Opens a machine of this area, or this area itself, when the price can be paid; an ad is sat through.
    bool Unlock(Run& run) {
        AreaInfo& area = *run.gameStat.currentArea;
        if (area.lockInfo.locked) {
            if (!CanOpen(area, run.gameStat) || !CanPress("lockButton")) return false;
            Note("area lock");
            game.Tap("lockButton");
            game.Wait(1);
            return true;
        }
        for (UnlockRequireObject* sign : OpenableSigns(area, run.gameStat)) {
            const std::string point = PointOf(sign->Object());
            if (point.empty()) continue;
            Note("opens " + sign->Object().transform.Parent()->Object().name);
            game.Tap(point);
            game.Wait(1);
            return true;
        }
        return false;
    }

    /// Screws go to the UFO once its field is open, and into the machines before.
    bool Repair(Run& run) {
        GameStat& gameStat = run.gameStat;
        const bool ufoOpen = IsOpenArea("UFO");
        if (ufoOpen && gameStat.currentScrew >= gameStat.GetCurrentRequireScrew()) {
            if (gameStat.currentArea->areaName != "UFO") return GoTo("UFO");
            if (!Shows("UFO_Station")) return false;
            game.Tap("UFO_Station");
            game.Wait(0.6);
            if (CanPress("yesButton")) game.Tap("yesButton");
            return true;
        }
        if (ufoOpen || gameStat.currentScrew <= 0 || !CanPress("machineUpgradeWindowButton")) return false;
        if (clock - lastUpgradeLook < 30) return false;
        lastUpgradeLook = clock;
        game.Tap("machineUpgradeWindowButton");
        game.Wait(0.6);
        // A card that the screws do not cover offers an ad instead.
        constexpr std::string_view CARD = "machineUpgradeButton_";
        for (const UiElement& element : VisibleUi()) {
            if (!element.interactable || !element.name.starts_with(CARD)) continue;
            const UpgradeStatus* status =
                gameStat.GetUpgradeStatus(Resources().GetGeneratorType(element.name.substr(CARD.size())));
            if (status && status->require <= gameStat.currentScrew) {
                Note(element.name);
                game.Tap(element.name);
                game.Wait(0.3);
            }
        }
        game.Tap("machineUpgradeCloseButton");
        game.Wait(0.5);
        return true;
    }

    /// Money that no lock in reach is waiting for buys humans while the tray has room, and income.
    bool Spend(Run& run) {
        if (CanPress("gachaButton")) {
            game.Tap("gachaButton");
            game.Wait(1);
            return true;
        }
        // Both buttons offer an ad in place of what they cannot afford; that ad is no lock's.
        const GameStat& gameStat = run.gameStat;
        const std::optional<int> goal = SavingFor(run);
        auto Affords = [&](int price) {
            return gameStat.money >= price &&
                   (!goal || gameStat.money - price >= *goal || price * PETTY_FRACTION <= *goal);
        };
        const std::size_t trayHumans = TrayHumans().size();
        const bool seatWaits = trayHumans == 0 && AnyFreeSeat(run);
        const int humanPrice = gameStat.upgradeStatus_AddHuman.require;
        const bool human =
            (seatWaits ? gameStat.money >= humanPrice : Affords(humanPrice)) && CanPress("humanAddButton");
        const bool income = Affords(gameStat.upgradeStatus_BatteryIncome.require) && CanPress("batteryIncomeButton");
        const bool roomOnTray = static_cast<int>(trayHumans) < TRAY_HUMANS;
        if (human && roomOnTray &&
            (!income || gameStat.upgradeStatus_AddHuman.require <= gameStat.upgradeStatus_BatteryIncome.require)) {
            Note("add");
            game.Tap("humanAddButton");
            game.Wait(0.5);
            return true;
        }
        if (income) {
            Note("income");
            game.Tap("batteryIncomeButton");
            game.Wait(0.3);
            return true;
        }
        return false;
    }

    /// Goes first where something waits for the player to come and see it, such as a full rocket.
    bool Attend(Run& run) {
        for (const AreaInfo* area : run.gameStat.gameEnvironment->areaInfos) {
            if (area != run.gameStat.currentArea && !area->preparedActions.empty()) return GoTo(area->areaName);
        }
        return false;
    }

    /// Goes where there is something to open, a seat to fill or a human to merge with.
    bool Travel(Run& run) {
        const std::vector<AreaInfo*>& areas = run.gameStat.gameEnvironment->areaInfos;
        const bool trayHasHumans = !TrayHumans().empty();
        for (AreaInfo* area : areas) {
            if (area == run.gameStat.currentArea || clock < fruitlessUntil[area->areaName]) continue;
            const bool openable =
                area->lockInfo.locked ? CanOpen(*area, run.gameStat) : !OpenableSigns(*area, run.gameStat).empty();
            if (openable || (trayHasHumans && !area->lockInfo.locked && HasFreeSeat(*area)))
                return GoTo(area->areaName);
        }
        return false;
    }

    /// The lowest price in money of a lock that can be opened as soon as it is paid, if there is one.
    static std::optional<int> SavingFor(const Run& run) {
        std::optional<int> lowest;
        auto Consider = [&](int price) { lowest = std::min(lowest.value_or(price), price); };
        for (const AreaInfo* area : run.gameStat.gameEnvironment->areaInfos) {
            if (area->lockInfo.locked) {
                if (area->lockInfo.requireType == LockInfo::RequireType::Money && IsOpenedInAdvance(area->lockInfo)) {
                    Consider(area->lockInfo.requireMoney);
                }
                continue;
            }
            for (const UnlockRequireObject* sign : SignsInView(*area)) {
                const auto* money = dynamic_cast<const UnlockRequireInfo_Money*>(sign->unlockRequireInfo.data.get());
                if (money) Consider(money->requireMoneyAmount);
            }
        }
        return lowest;
    }

    static bool IsOpenedInAdvance(const LockInfo& lock) {
        return std::ranges::all_of(lock.unlockInAdvance_MachineList, [](const EntityComponent* machine) {
            const auto* lock = machine->GetComponent<ObjectLockComponent>();
            return !lock || !lock->locked;
        });
    }

    static bool AnyFreeSeat(const Run& run) {
        return std::ranges::any_of(run.gameStat.gameEnvironment->areaInfos,
                                   [](const AreaInfo* area) { return !area->lockInfo.locked && HasFreeSeat(*area); });
    }

    static bool HasFreeSeat(const AreaInfo& area) {
        for (const PowerGeneratorComponent* generator : GeneratorsOf(area)) {
            if (IsOpen(*generator) && generator->FirstFreeSeat() >= 0) return true;
        }
        return false;
    }

    static bool IsOpenArea(const std::string& name) {
        for (const AreaInfo* area : LoadedRun()->gameStat.gameEnvironment->areaInfos) {
            if (area->areaName == name) return !area->lockInfo.locked;
        }
        return false;
    }

    /// One step on the shortest way there, by the arrows and the stairs.
    bool GoTo(const std::string& name) {
        AreaInfo* start = LoadedRun()->gameStat.currentArea;
        std::map<AreaInfo*, std::string> firstStep{{start, ""}};
        std::deque<AreaInfo*> frontier{start};
        while (!frontier.empty()) {
            AreaInfo* area = frontier.front();
            frontier.pop_front();
            if (area->areaName == name) return Take(firstStep[area]);
            // A locked area is a dead end: its panel stands in the way.
            if (area != start && area->lockInfo.locked) continue;
            const std::pair<AreaInfo*, const char*> ways[] = {{area->connectedArea_Left, "areaMoveButton_Left"},
                                                              {area->connectedArea_Right, "areaMoveButton_Right"},
                                                              {area->connectedArea_Down, "stairsDown"},
                                                              {area->connectedArea_Up, "stairsUp"}};
            for (const auto& [next, way] : ways) {
                if (next && firstStep.try_emplace(next, area == start ? way : firstStep[area]).second) {
                    frontier.push_back(next);
                }
            }
        }
        return false;
    }

    bool Take(const std::string& way) {
        if (way.empty() || !Shows(way)) return false;
        Note(way);
        game.Tap(way);
        game.Wait(1.5);
        return true;
    }

    void Note(const std::string& what) const { Log::Info("[auto] {:.1f} {}", clock, what); }

    Playtest& game;
    double clock = 0;
    Run* watched = nullptr;
    std::vector<Connection> connections;
    std::map<std::string, double> fruitlessUntil;
    std::map<const PowerGeneratorComponent*, double> refusedUntil;
    std::optional<int> startLoop;
    double lastPurchase = 0;
    double lastUpgradeLook = -1e9;
    double longestIdle = 0;
    std::optional<double> tutorial;
    std::optional<double> rocket;
    std::optional<double> ship;
    std::optional<double> reachedLoop;
};

}  // namespace

nlohmann::ordered_json AutoPlay(Playtest& game, std::optional<double> seconds) {
    return Player(game).Play(seconds);
}

}  // namespace stickworks
