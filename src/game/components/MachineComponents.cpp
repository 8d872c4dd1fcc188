/*
 * Searches the seats of a generator, where the index in workers is the seat and a null entry is a
 * free one.
 */
#include "game/components/MachineComponents.h"

#include "framework/util/Lists.h"
#include "game/components/HumanComponents.h"

namespace stickworks {

int PowerGeneratorComponent::SeatOf(const WorkerComponent& worker) const {
    return IndexOf(workers, &worker);
}

// -1 when every seat is taken.
int PowerGeneratorComponent::FirstFreeSeat() const {
    return IndexOf(workers, nullptr);
}

WorkerComponent* PowerGeneratorComponent::GetSameTypeMergeableWorker(const MergeAbleComponent& mergeAble) const {
    for (WorkerComponent* worker : workers) {
        // Passes over free seats and humans in a scripted move; the lowest matching seat wins.
        if (worker && worker->Type() == mergeAble.type && worker->state != WorkerComponent::State::Effect)
            return worker;
    }
    return nullptr;
}

}  // namespace stickworks
