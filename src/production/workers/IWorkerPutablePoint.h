#pragma once

#include <functional>
#include <vector>

#include "game/components/ECSDefinition.h"

namespace stickworks {

class WorkerSystem;
struct GameStat;
struct RaycastHit;

/// Something that a carried human can be dropped on.
class IWorkerPutablePoint {
public:
    /// Run once nobody is held any more; empty when there is nothing to do then.
    using AfterRelease = std::function<void()>;

    /// Starts whatever the drop leads to. A refusal sends the human back to where he was lifted.
    virtual AfterRelease PutWorker(WorkerComponent& putWorker, WorkerSystem& workerSystem,
                                   const RaycastHit& hitInfo) = 0;

protected:
    ~IWorkerPutablePoint() = default;

    /// Slides the dropped human onto his partner and merges them.
    static AfterRelease DeferredMerge(WorkerSystem& workerSystem, WorkerComponent& dropped, WorkerComponent& partner);
    static AfterRelease Refuse(WorkerSystem& workerSystem, WorkerComponent& dropped);
    /// The human whose body was hit, if any.
    static WorkerComponent* HitHuman(const RaycastHit& hitInfo);
};

/// A drop target that can show what a drop would do.
class IFlushablePoint {
public:
    /// What to light up while the held human is over it; nothing when he would be refused.
    virtual std::vector<Renderer*> GetFlushTargetRenderers(const GameStat& gameStat) const = 0;

protected:
    ~IFlushablePoint() = default;
};

}  // namespace stickworks
