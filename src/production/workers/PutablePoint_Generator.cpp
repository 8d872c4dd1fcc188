/*
 * Decides what becomes of a human dropped on a power generator: he takes a seat, merges with
 * someone seated there or is sent back. A drop on the body of his own kind aims at that very
 * merge, while other drops try a free seat first and a merge second. The highlighting repeats the
 * checks of this second path, so a change to their order has to be made in both places.
 */
#include "production/workers/PutablePoint_Generator.h"

#include "framework/ecs/EntityComponent.h"
#include "framework/util/Lists.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {

IWorkerPutablePoint::AfterRelease PutablePoint_Generator::PutWorker(WorkerComponent& putWorker,
                                                                    WorkerSystem& workerSystem,
                                                                    const RaycastHit& hitInfo) {
    if (IsLocked()) return Refuse(workerSystem, putWorker);

    WorkerComponent* partner = HitHuman(hitInfo);
    // The human hit has to sit at this generator; a negative seat means that he does not.
    const bool hitsHisLike = partner && Generator().SeatOf(*partner) >= 0 && partner->Type() == putWorker.Type();
    if (!hitsHisLike || !workerSystem.gameStat->IsHumanMergeable(putWorker))
        return PutGenerator(putWorker, workerSystem);
    // If the merged kind is not allowed here he is refused, even with a seat free.
    return AllowsNextLevelOf(putWorker) ? DeferredMerge(workerSystem, putWorker, *partner)
                                        : Refuse(workerSystem, putWorker);
}

IWorkerPutablePoint::AfterRelease PutablePoint_Generator::PutGenerator(WorkerComponent& putWorker,
                                                                       WorkerSystem& workerSystem) {
    if (!Allows(putWorker.Type())) return Refuse(workerSystem, putWorker);
    if (Generator().FirstFreeSeat() >= 0) {
        workerSystem.HumanSetGeneratorAnimate(putWorker, Generator());
        return {};
    }
    // Reached when the seats are full, so a merge is the one way left to take him in.
    WorkerComponent* partner = PartnerFor(putWorker, *workerSystem.gameStat);
    return partner ? DeferredMerge(workerSystem, putWorker, *partner) : Refuse(workerSystem, putWorker);
}

std::vector<Renderer*> PutablePoint_Generator::GetFlushTargetRenderers(const GameStat& gameStat) const {
    const WorkerComponent* held = gameStat.selectedHumanInfo.worker;
    if (!held || IsLocked() || !Allows(held->Type())) return {};
    // A free seat lights up the whole generator, a merge just the partner.
    if (Generator().FirstFreeSeat() >= 0) return Generator().renderers;
    if (const WorkerComponent* partner = PartnerFor(*held, gameStat)) return {partner->renderer};
    return {};
}

bool PutablePoint_Generator::AllowsNextLevelOf(const WorkerComponent& worker) const {
    return Allows(Resources().GetNextLevelOfStickMan(worker.Type()));
}

WorkerComponent* PutablePoint_Generator::PartnerFor(const WorkerComponent& worker, const GameStat& gameStat) const {
    // Mergeability is asked first, so that no next level is looked up for one who cannot merge.
    if (!gameStat.IsHumanMergeable(worker) || !AllowsNextLevelOf(worker)) return nullptr;
    return Generator().GetSameTypeMergeableWorker(*worker.owner->GetComponent<MergeAbleComponent>());
}

bool PutablePoint_Generator::Allows(const MergeAbleCharacterType* type) const {
    // An empty list admits any kind.
    return putableHumanTypes.empty() || Contains(putableHumanTypes, type);
}

bool PutablePoint_Generator::IsLocked() const {
    const auto* lock = ComponentOf<ObjectLockComponent>(Object());
    // An object without a lock component counts as open.
    return lock && lock->locked;
}

PowerGeneratorComponent& PutablePoint_Generator::Generator() const {
    // Dereferenced unchecked, so the generator component has to be found from this same object.
    return *ComponentOf<PowerGeneratorComponent>(Object());
}

}  // namespace stickworks
