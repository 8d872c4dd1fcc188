/*
 * Puts a dropped human down on the tray by starting his glide to the hit point, raised to the top
 * of the collider that was hit.
 */
#include "production/workers/PutablePoint_MergeArea.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/world/Layers.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {

IWorkerPutablePoint::AfterRelease PutablePoint_MergeArea::PutWorker(WorkerComponent& putWorker,
                                                                    WorkerSystem& workerSystem,
                                                                    const RaycastHit& hitInfo) {
    // An object can carry this component without being tagged as the merge area; a drop there is
    // refused and starts no glide to the hit point.
    if (Object().tag != Tags::MERGE_AREA) return Refuse(workerSystem, putWorker);
    // On top, also when the ray met the tray's side.
    workerSystem.HumanPutSpotAnimate(putWorker,
                                     {hitInfo.point.x, hitInfo.collider->WorldBounds().Max().y, hitInfo.point.z});
    return {};
}

}  // namespace stickworks
