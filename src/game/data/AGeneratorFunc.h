#pragma once

namespace stickworks {

struct GameEvent;
struct PowerGeneratorComponent;
struct WorkerComponent;

/// How a kind of generator moves while humans work on it. One object serves every generator of the kind, so whatever
/// it remembers is kept in the generator's component or in the poses of its parts.
class AGeneratorFunc {
public:
    virtual ~AGeneratorFunc() = default;

    /// Once a run, when the saved humans have been seated.
    virtual void SetupGenerator(PowerGeneratorComponent&) const {}
    /// Every frame, from the first time that a human has sat on it.
    virtual void PlayWorkAnimation(PowerGeneratorComponent&, float deltaTime, GameEvent&) const = 0;
    /// A human has been lifted from it, and his seat is free.
    virtual void OnWorkerHoldUp(GameEvent&, PowerGeneratorComponent&, WorkerComponent& /*freedWorker*/) const {}
    /// A human has been seated on it.
    virtual void OnWorkerPutGenerator(GameEvent&, PowerGeneratorComponent&, WorkerComponent& /*putWorker*/) const {}
};

}  // namespace stickworks
