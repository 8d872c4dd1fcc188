/*
 * Advances one worker by a frame and stages the cheer of a whole station. HumanWork first mirrors
 * stamina and speed into the animator, then chooses by generator, state and stamina whether the
 * worker recovers, rests, slows down or drives; Drive turns his speed into generator energy.
 * WorkersInCurrentArea_Clap puts seated workers into the Effect state, in which HumanWork leaves
 * them alone, until a call with activate false sets them running again and turns them back to
 * their seats.
 */
#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/MachineComponents.h"
#include "game/components/StationComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/AreaInfo.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {
namespace {

constexpr NameId staminaHash = "Stamina";
constexpr NameId speedHash = "Speed";
constexpr std::array<NameId, 2> gladAnimHashes{"Glad0", "Glad1"};

/// Leaves the animator alone when it already holds the very value.
void Animate(Animator& animator, NameId parameter, float value, std::optional<float>& given) {
    // The bits are compared, not the numbers: a NaN matches itself and is not sent again every
    // frame, while 0.0 and -0.0 count as different. An empty optional matches nothing, so the
    // first value goes through.
    if (given && std::bit_cast<std::uint32_t>(*given) == std::bit_cast<std::uint32_t>(value)) return;
    given = value;
    animator.SetFloat(parameter, value);
}

constexpr float CHEER_FADE_TIME = 0.5f;
constexpr float CHEER_TURN_TIME = 2;
constexpr float TURN_BACK_TIME = 0.5f;

// The list is taken by value so that it lives in the coroutine's frame; the lambda refers to it
// long after the caller has returned.
Routine HumanLookAtPointIE(std::vector<WorkerComponent*> workers, Vector3 rotateTowardsPoint, float time) {
    co_await TweenSystem::Tween(time, [&](float fraction) {
        for (const WorkerComponent* worker : workers) {
            Transform& transform = worker->owner->transform;
            const Quaternion looking = LookRotation(rotateTowardsPoint - transform.Position());
            // Each step starts from the rotation the last one left, not from the first one, so the
            // turn runs ahead of a linear one. A fraction of 1 lands on the target.
            transform.SetRotation(Lerp(transform.Rotation(), looking, fraction));
        }
    });
}

Routine HumanBackGeneratorIE(std::vector<WorkerComponent*> workers, float time) {
    co_await TweenSystem::Tween(time, [&](float fraction) {
        for (const WorkerComponent* worker : workers) {
            const PowerGeneratorComponent* generator = worker->targetPowerGenerator;
            // The seat is looked up at every step, so a worker who loses his generator or seat
            // during the turn is skipped from then on.
            const int seat = generator ? generator->SeatOf(*worker) : -1;
            if (seat < 0) continue;
            Transform& transform = worker->owner->transform;
            transform.SetRotation(Lerp(transform.Rotation(), generator->humanWorkPoints[seat]->Rotation(), fraction));
        }
    });
}

}  // namespace

void WorkerSystem::HumanWork(WorkerComponent& worker, float deltaTime) {
    if (worker.state == State::Effect) return;
    Animate(*worker.animator, staminaHash, worker.stamina, worker.animatedStamina);
    Animate(*worker.animator, speedHash, worker.speed * worker.baseAnimationSpeed * gameStat->workerAnimationSpeedPower,
            worker.animatedSpeed);

    PowerGeneratorComponent* generator = worker.targetPowerGenerator;
    if (!generator) return Recover(worker, deltaTime);

    // A resting worker gains stamina until the threshold and is then filled up at once: with a
    // threshold of 5 and a maximum of 20, reaching 5 gives him 20. He goes on below and may drive
    // in this same frame.
    if (worker.state == State::Stop) {
        worker.stamina += Resources().regenerateStaminaPerSecond * deltaTime;
        if (worker.stamina < Resources().reRunStaminaThreshold) return;
        worker.state = State::Run;
        worker.stamina = worker.maxStamina;
    }

    if (worker.stamina <= 0) {
        // Spent: he slows to a stop, then rests.
        worker.speed = std::max(worker.speed - deltaTime, 0.f);
        // The exact comparison works because the clamp above yields a true 0. Speed falls by 1 per
        // second, so a speed of 3 takes three seconds to reach the rest.
        if (worker.speed == 0) worker.state = State::Stop;
    } else if (generator->currentWorkHumanNum >= generator->minimumRequireHuman) {
        // With too few humans at the generator neither branch runs, and the worker keeps both his
        // speed and his stamina.
        Drive(worker, *generator, deltaTime);
    }
}

void WorkerSystem::Recover(WorkerComponent& worker, float deltaTime) {
    worker.speed = std::max(worker.speed - deltaTime, 0.f);
    // The limit is tested before the gain, so the last step may end slightly above the maximum.
    if (worker.stamina > worker.maxStamina) return;
    const bool isHeld = &worker == gameStat->selectedHumanInfo.worker;
    worker.stamina +=
        deltaTime * (isHeld ? Resources().regenerateStaminaPerSecond : Resources().regenerateStaminePerSecOnMergeArea);
}

void WorkerSystem::Drive(WorkerComponent& worker, PowerGeneratorComponent& generator, float deltaTime) {
    // The clamp at 0 is what sends HumanWork into its slowing branch on the next frame.
    worker.stamina = std::max(worker.stamina - Resources().consumeStaminaPerSecond * deltaTime, 0.f);

    generator.energyCreateCounter += generator.energyCreateSpeed * worker.speed * deltaTime;
    if (generator.energyCreateCounter >= generator.energyCreateInterval) {
        // The surplus is kept for the next unit: with an interval of 1, a counter of 0.9 plus 0.25
        // reports one unit and leaves 0.15. One call reports at most one.
        generator.energyCreateCounter -= generator.energyCreateInterval;
        gameEvent->onCreateEnergy(generator);
    }

    const float targetSpeed = gameStat->workerSpeedLimit * (worker.baseSpeed + 1);
    // A step may pass the target; the next call then sets the speed to it exactly. With a limit of
    // 2 and a base speed of 0.5 the target is 2 * 1.5 = 3.
    worker.speed = worker.speed < targetSpeed ? worker.speed + Resources().runSpeedUpperRate * deltaTime : targetSpeed;
}

void WorkerSystem::WorkersInCurrentArea_Clap(LargeMachineComponent& targetLargeMachine, Vector3 rotateTowardsPoint,
                                             bool activate) {
    const std::vector<EntityComponent*>& machines = targetLargeMachine.putArea->machines;
    std::vector<WorkerComponent*> workers;
    // A human taken from one of the station's own machines goes back to cheer with the others; one from elsewhere
    // stays in the player's hand.
    const SelectedHumanInfo& selected = gameStat->selectedHumanInfo;
    const auto isLeftSeat = [&](const EntityComponent* machine) {
        return machine->GetComponent<PowerGeneratorComponent>() == selected.workingGeneratorWhenSelected;
    };
    if (selected.workingGeneratorWhenSelected && std::ranges::any_of(machines, isLeftSeat)) {
        // The record is a reference to the live selection, so the worker is read before the event
        // that ends the hold.
        workers.push_back(selected.worker);
        gameEvent->onWorkerHoldEnd({});
    }

    for (const EntityComponent* machine : machines) {
        const auto& generator = *machine->GetComponent<PowerGeneratorComponent>();
        for (WorkerComponent* worker : generator.workers) {
            // An empty seat is a null entry in the generator's list.
            if (!worker) continue;
            worker->state = activate ? State::Effect : State::Run;
            const NameId working = generator.generatorType->workerAnimationName;
            worker->animator->CrossFade(activate ? Dice().Pick(gladAnimHashes) : working, CHEER_FADE_TIME);
            workers.push_back(worker);
        }
    }

    StartTween(activate ? HumanLookAtPointIE(std::move(workers), rotateTowardsPoint, CHEER_TURN_TIME)
                        : HumanBackGeneratorIE(std::move(workers), TURN_BACK_TIME));
}

}  // namespace stickworks
