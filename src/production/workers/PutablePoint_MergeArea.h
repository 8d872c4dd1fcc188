#pragma once

#include "production/workers/IWorkerPutablePoint.h"

namespace stickworks {

/// On the tray. A human is put down where he is dropped.
class PutablePoint_MergeArea : public Attachment, public IWorkerPutablePoint {
public:
    AfterRelease PutWorker(WorkerComponent& putWorker, WorkerSystem& workerSystem, const RaycastHit& hitInfo) override;
};

}  // namespace stickworks
