#pragma once

#include "production/workers/IWorkerPutablePoint.h"

namespace stickworks {

struct MergeAbleCharacterType;

/// On a generator's object. A dropped human merges with the seated human he hits, else takes a free seat, else merges
/// with any seated human of his level.
class PutablePoint_Generator : public Attachment, public IWorkerPutablePoint, public IFlushablePoint {
public:
    /// The levels that may sit here; all of them when it is empty.
    std::vector<const MergeAbleCharacterType*> putableHumanTypes;

    AfterRelease PutWorker(WorkerComponent& putWorker, WorkerSystem& workerSystem, const RaycastHit& hitInfo) override;
    std::vector<Renderer*> GetFlushTargetRenderers(const GameStat& gameStat) const override;

    /// What two humans of his level would become may sit here.
    bool AllowsNextLevelOf(const WorkerComponent& worker) const;

private:
    AfterRelease PutGenerator(WorkerComponent& putWorker, WorkerSystem& workerSystem);
    /// The seated human with whom he would merge on a full generator, if any.
    WorkerComponent* PartnerFor(const WorkerComponent& worker, const GameStat& gameStat) const;
    bool Allows(const MergeAbleCharacterType* type) const;
    bool IsLocked() const;
    PowerGeneratorComponent& Generator() const;
};

}  // namespace stickworks
