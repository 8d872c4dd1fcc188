/*
 * Decides what happens when one human is dropped on another, and which renderers are offered as
 * targets while one is held. A seated partner passes the drop on to his generator, and an unseated
 * one merges with a matching human or has him put down nearby. Both public methods start from the
 * partner's settled state and share the same pairing test, so a change to that test affects the
 * drop and the display alike.
 */
#include "production/workers/PutablePoint_Human.h"

#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameStat.h"
#include "game/world/GameEnvironment.h"
#include "production/workers/PutablePoint_Generator.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {
namespace {

bool IsMarked(const WorkerComponent& worker) {
    return worker.owner->GetComponent<MergeAbleComponent>()->mergeAble;
}

bool AreAPair(const WorkerComponent& a, const WorkerComponent& b, const GameStat& gameStat) {
    return a.Type() == b.Type() && gameStat.IsHumanMergeable(a);
}

/// Null unless he is seated.
PutablePoint_Generator* SeatTarget(const WorkerComponent& worker) {
    const PowerGeneratorComponent* generator = worker.targetPowerGenerator;
    return generator ? generator->owner->sceneObject.Get<PutablePoint_Generator>() : nullptr;
}

}  // namespace

IWorkerPutablePoint::AfterRelease PutablePoint_Human::PutWorker(WorkerComponent& putWorker, WorkerSystem& workerSystem,
                                                                const RaycastHit& hitInfo) {
    WorkerComponent& partner = Worker();
    if (!partner.IsSettled()) return Refuse(workerSystem, putWorker);
    // Asked before the marks and the pairing, so that on a generator its own rules settle the
    // drop, even between two humans who match.
    if (auto* seat = SeatTarget(partner)) return seat->PutWorker(putWorker, workerSystem, hitInfo);
    if (IsMarked(putWorker) && IsMarked(partner) && AreAPair(putWorker, partner, *workerSystem.gameStat)) {
        return DeferredMerge(workerSystem, putWorker, partner);
    }
    PutAroundHuman(putWorker, workerSystem, hitInfo);
    return {};
}

std::vector<Renderer*> PutablePoint_Human::GetFlushTargetRenderers(const GameStat& gameStat) const {
    const WorkerComponent* held = gameStat.selectedHumanInfo.worker;
    const WorkerComponent& partner = Worker();
    if (!held || !partner.IsSettled() || !IsMarked(partner)) return {};

    const PutablePoint_Generator* seat = SeatTarget(partner);
    // A seated partner who does not match still stands for his generator, which may have other
    // targets to offer.
    if (!AreAPair(*held, partner, gameStat))
        return seat ? seat->GetFlushTargetRenderers(gameStat) : std::vector<Renderer*>();
    // A merge here would leave a human of the next level in the seat, so the partner is offered
    // only if the generator takes that level.
    if (seat && !seat->AllowsNextLevelOf(*held)) return {};
    return {partner.renderer};
}

void PutablePoint_Human::PutAroundHuman(WorkerComponent& selectedWorker, WorkerSystem& workerSystem,
                                        const RaycastHit& hitInfo) {
    const GameEnvironment& environment = *workerSystem.gameStat->gameEnvironment;
    Vector3 point = environment.GetClampedPosInMergeSpotCollider(hitInfo.point);
    // The clamped point supplies x and z; its height is replaced by the top of the tray's
    // collider, so a hit on a head or chest does not leave him in the air.
    point.y = environment.mergeSpotCollider->WorldBounds().Max().y;
    workerSystem.HumanPutSpotAnimate(selectedWorker, point);
}

WorkerComponent& PutablePoint_Human::Worker() const {
    return *ComponentOf<WorkerComponent>(Object());
}

}  // namespace stickworks
