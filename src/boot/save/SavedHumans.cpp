/*
 * Turns the saved list of humans into live workers at a start, and live workers back into that
 * list. Restore must run first: until it sets `restored`, ExistHumansSave returns without touching
 * the record. From then on the list is built afresh from the entities on each save, so a human's
 * place is read from its generator and its parent.
 */
#include "boot/save/SavedHumans.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameStat.h"
#include "game/state/HumanWorth.h"
#include "game/state/Singleton.h"
#include "game/systems/MasterSystem.h"
#include "game/world/GameEnvironment.h"
#include "game/world/Layers.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {

void SavedHumans::Restore() {
    LoadExistHumans();
    LoadLoopHumans();

    // What these two fields stand for has been handed to onSpawnHuman by now. Left filled, they
    // would bring the same humans again at the next start.
    Saved().loopHumanLevelCount = 0;
    Saved().loopBonusHumansLevels.clear();
    // Before the save below, which would otherwise return at once.
    restored = true;
    ExistHumansSave();
}

void SavedHumans::ExistHumansSave() {
    if (!restored) return;
    Saved().existHumanInfos = ListHumans();
    Singleton::Instance().Save();
}

void SavedHumans::SaveIfChanged() {
    // The lists are compared in order, so the same humans listed in another order count as a
    // change.
    if (ListHumans() != Saved().existHumanInfos) ExistHumansSave();
}

void SavedHumans::LoadExistHumans() {
    // The loop reads the record's own list while it seats humans, which is why no save may replace
    // that list meanwhile. The index is used as it is, so the record must already fit the
    // configuration.
    for (const auto& [typeIndex, machineName] : Saved().existHumanInfos) {
        Entity& human =
            masterSystem.gameFunction.onSpawnEntityFromPool(Resources().stickManTypes[typeIndex]->template_);
        human.transform.SetLocalScale(ONE);
        masterSystem.gameEvent.onSpawnedEntity(human);
        WorkerComponent& worker = *human.GetComponent<WorkerComponent>();
        // An empty name means the tray. A machine that is gone or full leads there too, so that
        // the human is kept.
        if (machineName.empty() || !PutHumanOnGenerator(worker, machineName)) PutHumanOnMergeableArea(worker);
    }
}

void SavedHumans::LoadLoopHumans() {
    auto carried = FewestHumansWorth(Saved().loopHumanLevelCount, Saved().maxHumanLevelMergeable);
    // Last level first: levels {0, 2} add type 2 and then type 0, after those that the level count
    // is worth.
    for (const int level : Saved().loopBonusHumansLevels | std::views::reverse) {
        carried.push_back(Resources().stickManMergeAbleTypes[level]);
    }
    for (const MergeAbleCharacterType* type : carried)
        masterSystem.gameEvent.onSpawnHuman(type->template_, false, true);
}

bool SavedHumans::PutHumanOnGenerator(WorkerComponent& worker, const std::string& machineName) {
    const EntityComponent* machine =
        masterSystem.gameStat.gameEnvironment->FindMachine([&](EntityComponent& candidate) {
            return candidate.GetComponent<PowerGeneratorComponent>()->idenfityName == machineName;
        });
    if (!machine) return false;
    auto& generator = *machine->GetComponent<PowerGeneratorComponent>();
    const int seat = generator.FirstFreeSeat();
    // Nothing has been changed yet, so the caller can still put the human elsewhere.
    if (seat < 0) return false;

    workerSystem.HumanSetGenerator(worker, generator, seat);
    const Transform& workPoint = *generator.humanWorkPoints[seat];
    worker.owner->transform.SetPose(workPoint.Position(), workPoint.Rotation());
    worker.state = WorkerComponent::State::Run;
    return true;
}

void SavedHumans::PutHumanOnMergeableArea(WorkerComponent& worker) {
    const GameEnvironment& stage = *masterSystem.gameStat.gameEnvironment;
    // Half the collider's height above the merge spot: a collider 2 units high lifts the human by
    // 1.
    Vector3 position = stage.MergeSpot().Position() + UP * stage.mergeSpotCollider->WorldBounds().size.y * 0.5f;
    if (Saved().tutorialState >= TutorialState::TwoAddHuman) position += stage.GetRandomLocalPosOnMergeSpotCollider();

    // ListHumans knows a human on the tray by this parent.
    worker.owner->transform.SetParent(&stage.MergeSpot());
    worker.owner->transform.SetPosition(position);
    worker.owner->sceneObject.layer = worker.renderer->Object().layer = Layers::HUMAN_ON_MERGE_AREA;
    worker.state = WorkerComponent::State::Stop;
}

// A human with neither a generator nor the merge spot as parent counts only if it has no parent at
// all. Live humans come first and owed ones last, so the cut to MOST_HUMANS drops owed ones first.
std::vector<ExistHumanInfo> SavedHumans::ListHumans() const {
    const Transform& mergeSpot = masterSystem.gameStat.gameEnvironment->MergeSpot();
    std::vector<ExistHumanInfo> humans;
    masterSystem.entityManager.Foreach<HumanComponentGroup>([&](const HumanComponentGroup& human) {
        const PowerGeneratorComponent* generator = human.data1->targetPowerGenerator;
        const Transform* parent = human.entity->transform.Parent();
        const bool isOnField = generator || !parent || parent == &mergeSpot;
        if (!isOnField || !human.entity->sceneObject.IsActiveSelf()) return;
        humans.push_back(
            {IndexOf(Resources().stickManTypes, human.data2->type), generator ? generator->idenfityName : ""});
    });
    // Those that a reward owes and that have not come down yet are kept as if on the tray, so that a start brings them.
    for (const MergeAbleCharacterType* type : masterSystem.gameStat.bonusHumanSpawnQueue) {
        humans.push_back({IndexOf(Resources().stickManTypes, type)});
    }
    // Those past the most that a workshop holds will not come down.
    if (CountOf(humans) > MOST_HUMANS) humans.resize(MOST_HUMANS);
    return humans;
}

}  // namespace stickworks
