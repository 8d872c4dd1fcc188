/*
 * Finds the run in progress and reads the humans, the carrying offset and the balances out of it.
 * Everything that needs the run asks LoadedRun anew at each call, since one run can give way to
 * another. Without a run, Humans is empty and CarryOffset zero, while DescribeState throws.
 */
#include "playtest/GameView.h"

#include <nlohmann/json.hpp>

#include "boot/GameMain.h"
#include "boot/Run.h"
#include "engine/Engine.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/Singleton.h"
#include "game/world/AreaInfo.h"
#include "playtest/CommandError.h"
#include "playtest/Targets.h"

namespace stickworks {

Run* LoadedRun() {
    // GameMain is looked for on the main scene's first object only, so that object has to stay in
    // front.
    const auto* main = Engine::Current().MainScene().Objects().front()->Get<GameMain>();
    return main && main->IsLoaded() ? main->CurrentRun() : nullptr;
}

std::vector<WorkerComponent*> Humans() {
    std::vector<WorkerComponent*> humans;
    if (const Run* run = LoadedRun()) {
        run->masterSystem.entityManager.Foreach<HumanComponentGroup>(
            [&](auto& human) { humans.push_back(human.data1); });
    }
    return humans;
}

HumanState StateOf(const WorkerComponent& human) {
    // The level is the type's index, counted from 0; Monkey values a human at 1 << index, so level
    // 3 equals eight of level 0.
    HumanState state{.level = Resources().GetIndexOfStickManLevel(human.Type())};
    if (human.targetPowerGenerator) state.seat = human.targetPowerGenerator->idenfityName;
    return state;
}

Vector2 CarryOffset() {
    const Run* run = LoadedRun();
    if (!run || !run->gameStat.selectedHumanInfo.worker) return {};
    return Resources().humanHoldPosOffset * run->gameStat.screenRateFromSafeArea;
}

nlohmann::ordered_json DescribeState() {
    using Json = nlohmann::ordered_json;
    const Run* run = LoadedRun();
    if (!run) {
        // Both cases lack a run, but this one ends with a tap and not with waiting, so it is told
        // apart first.
        if (TryLocate("consentAcceptButton")) throw CommandError("The game waits for an answer on its consent form.");
        throw CommandError("The game is still loading.");
    }

    Json humans = Json::array();
    for (const WorkerComponent* human : Humans()) {
        const auto [level, seat] = StateOf(*human);
        const Vector3 at = human->owner->sceneObject.transform.Position();
        // Worked out in double: 1.23456 becomes 123, then 1.23, where a float would print with a
        // tail of stray digits.
        const auto rounded = [](float value) { return std::round(value * 100.0) / 100; };
        humans.push_back({{"level", level},
                          {"seat", seat ? Json(*seat) : Json()},
                          {"position", {rounded(at.x), rounded(at.y), rounded(at.z)}}});
    }
    const GameStat& gameStat = run->gameStat;
    return {
        {"money", gameStat.money},           {"screws", gameStat.currentScrew},
        {"diamonds", gameStat.loopDiamond},  {"loop", gameStat.loopCount},
        {"tutorial", Saved().tutorialState}, {"area", gameStat.currentArea->areaName},
        {"playable", gameStat.playable},     {"humans", humans},
    };
}

}  // namespace stickworks
