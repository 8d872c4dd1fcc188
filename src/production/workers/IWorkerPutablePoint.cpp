/*
 * Holds the outcomes that drop targets share: a merge is handed back for the caller to run after
 * the release, while a refusal acts at once and hands back an empty function.
 */
#include "production/workers/IWorkerPutablePoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "framework/runtime/Listeners.h"
#include "game/state/GameEvent.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {

IWorkerPutablePoint::AfterRelease IWorkerPutablePoint::DeferredMerge(WorkerSystem& workerSystem,
                                                                     WorkerComponent& dropped,
                                                                     WorkerComponent& partner) {
    // Captures references to the system and both humans, so these must still exist when the
    // function is run.
    return [&] {
        workerSystem.gameEvent->onAnimatedMerge(*dropped.owner->GetComponent<MergeAbleComponent>(),
                                                *partner.owner->GetComponent<MergeAbleComponent>());
    };
}

IWorkerPutablePoint::AfterRelease IWorkerPutablePoint::Refuse(WorkerSystem& workerSystem, WorkerComponent& dropped) {
    workerSystem.HumanReturnAnimate(dropped);
    return {};
}

WorkerComponent* IWorkerPutablePoint::HitHuman(const RaycastHit& hitInfo) {
    return ColliderTriggerListener::ComponentBehind<WorkerComponent>(hitInfo.collider);
}

}  // namespace stickworks
