#pragma once

#include "production/workers/IWorkerPutablePoint.h"

namespace stickworks {

/// On every human. One who is dropped on him merges with him if they can, and is put down beside him if not. While he
/// is seated his generator decides.
class PutablePoint_Human : public Attachment, public IWorkerPutablePoint, public IFlushablePoint {
public:
    AfterRelease PutWorker(WorkerComponent& putWorker, WorkerSystem& workerSystem, const RaycastHit& hitInfo) override;
    std::vector<Renderer*> GetFlushTargetRenderers(const GameStat& gameStat) const override;

private:
    static void PutAroundHuman(WorkerComponent& selectedWorker, WorkerSystem& workerSystem, const RaycastHit& hitInfo);
    WorkerComponent& Worker() const;
};

}  // namespace stickworks
