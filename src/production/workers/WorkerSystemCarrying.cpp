/*
 * Carries a human from the moment he is lifted until he stands on the tray or sits at a generator.
 * Lifting records where he came from and frees his seat; while held he trails the finger, and on
 * release the object under the ray chooses his next place, or he goes back to the recorded one.
 * The moves are coroutines that put him in the Effect state for the glide and in Stop or Run at
 * its end. A seat is claimed before the glide begins, so nobody else can take it on the way.
 * Merged humans skip the glide and take over their partner's seat at once.
 */
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/runtime/Listeners.h"
#include "game/components/MachineComponents.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/Layers.h"
#include "production/workers/IWorkerPutablePoint.h"
#include "production/workers/WorkerSystem.h"

namespace stickworks {
namespace {

constexpr NameId pinchHash = "Pinched";

constexpr float MOVE_TIME = 0.5f;
constexpr float TURN_TIME = 0.25f;
constexpr float FADE_TIME = 0.1f;
constexpr float FOLLOW_RATE = 3;
/// The way that a lifted human turns to.
constexpr float HELD_YAW = 90;

/// Ends exactly on the seat, wherever that has moved meanwhile.
Routine GlideToSeat(Transform* human, const Transform* seat) {
    const Vector3 position = human->Position();
    const Quaternion rotation = human->Rotation();
    co_await TweenSystem::Tween(MOVE_TIME, [&](float fraction) {
        const float eased = Resources().easeOut.Evaluate(fraction);
        human->SetPose(Lerp(position, seat->Position(), eased), Lerp(rotation, seat->Rotation(), eased));
    });
    human->SetPose(seat->Position(), seat->Rotation());
}

}  // namespace

void WorkerSystem::WorkerSelect(WorkerComponent& worker) {
    // One human is held at a time; a second lift would overwrite the record that brings the first
    // one back.
    if (!worker.IsSettled() || gameStat->selectedHumanInfo.worker) return;

    Transform& transform = worker.owner->transform;
    // Recorded before the next steps destroy it: FreeSeat clears targetPowerGenerator, and leaving
    // the parent changes what the local position means.
    gameStat->selectedHumanInfo = {&worker, transform.Position(), transform.LocalPosition(),
                                   worker.targetPowerGenerator};
    FreeSeat(worker);
    worker.state = State::Stop;
    transform.SetParent(nullptr);
    worker.animator->Play(pinchHash);
    worker.triggerBox->SetSize(Resources().stickManHoldedColliderSize);
    // Drawn over the world, but out of the way of the ray that looks for a place to drop him.
    SetLayers(worker, Layers::HUMAN_ON_MERGE_AREA);
    worker.owner->sceneObject.layer = Layers::EFFECT;
    StartTween(WorkerRotateForwardIE(&worker, TURN_TIME));
}

// Steps the turn by hand so that it can stop early. Once he has a generator, or is no longer
// active, turning on would fight with the glide that sets his rotation to the seat's.
Routine WorkerSystem::WorkerRotateForwardIE(WorkerComponent* worker, float time) {
    Transform& transform = worker->owner->transform;
    const Quaternion from = transform.Rotation();
    Routine turn = TweenSystem::Tween(time, [&](float fraction) {
        transform.SetRotation(Lerp(from, AngleAxis(HELD_YAW, UP), Resources().easeOut.Evaluate(fraction)));
    });
    while (turn.Step() && !worker->targetPowerGenerator && worker->owner->sceneObject.IsActive()) co_await NextStep{};
}

void WorkerSystem::FollowFinger(WorkerComponent& held, float deltaTime) {
    const Camera& camera = *gameStat->currentCamera;
    // The depth grows with the field of view and the camera's height: 30 degrees at a height of 10
    // gives 30 * 10 / 10 = 30 units.
    const float depth = camera.fieldOfView * std::abs(camera.GetTransform().Position().y) / 10;
    const Vector3 target = camera.ScreenToWorld(gameStat->holdPos + FORWARD * depth);
    Transform& transform = held.owner->transform;
    // Each frame covers a share of the distance that is left, so he trails the finger and slows as
    // he nears it. At 60 frames a second the curve is read at 3 / 60 = 0.05.
    transform.SetPosition(Lerp(transform.Position(), target, Resources().easeOut.Evaluate(deltaTime * FOLLOW_RATE)));
}

void WorkerSystem::WorkerFree(const RaycastHit& hitInfo) {
    WorkerComponent* held = gameStat->selectedHumanInfo.worker;
    if (!held) return;

    IWorkerPutablePoint::AfterRelease afterRelease;
    if (auto* target = hitInfo ? hitInfo.collider->Object().Get<IWorkerPutablePoint>() : nullptr) {
        afterRelease = target->PutWorker(*held, *this, hitInfo);
    } else {
        // Reached when the ray hit nothing, or hit an object that takes no workers.
        HumanReturnAnimate(*held);
    }
    held->triggerBox->SetSize(stickManInitColliderSize);
    // Cleared only after the drop is handled, because HumanReturnAnimate reads the recorded
    // origin. The deferred action comes after this, so it runs with nobody held.
    gameStat->selectedHumanInfo = {};
    if (afterRelease) afterRelease();
}

void WorkerSystem::HumanReturnAnimate(WorkerComponent& worker) {
    const SelectedHumanInfo& selected = gameStat->selectedHumanInfo;
    if (&worker != selected.worker) Log::Warning("Error From WorkerSystem line 389.");
    if (!selected.worker) return;
    // The choice rests on the generator he had when lifted. One who had none returns to his saved
    // local position, which the glide reads in the tray's space.
    StartTween(selected.workingGeneratorWhenSelected
                   ? HumanReturnSeatIE(selected.worker, selected.workingGeneratorWhenSelected)
                   : HumanReturnSpotIE(selected.worker, selected.workerLocalPosWhenSelected));
}

void WorkerSystem::HumanPutSpotAnimate(WorkerComponent& worker, const Vector3& returnPos) {
    // Converted to the tray's space, since he becomes its child before the glide and moves by
    // local position.
    StartTween(HumanReturnSpotIE(&worker, MergeSpot().InverseTransformPoint(returnPos)));
}

void WorkerSystem::HumanSetGeneratorAnimate(WorkerComponent& worker, PowerGeneratorComponent& targetGenerator) {
    StartTween(HumanSetGeneratorIE(&worker, &targetGenerator));
}

Routine WorkerSystem::HumanSetGeneratorIE(WorkerComponent* worker, PowerGeneratorComponent* targetGenerator) {
    const int seat = targetGenerator->FirstFreeSeat();
    worker->state = State::Effect;
    // Seats him before the glide, so the place is taken at once and the working animation fades in
    // on the way. With no free seat the index is negative, and this call may send him to the tray
    // instead.
    HumanSetGenerator(*worker, *targetGenerator, seat);
    if (seat < 0) co_return;
    co_await GlideToSeat(&worker->owner->transform, targetGenerator->humanWorkPoints[seat]);
    worker->state = State::Run;
}

Routine WorkerSystem::HumanReturnSeatIE(WorkerComponent* worker, PowerGeneratorComponent* returnGenerator) {
    const int seat = returnGenerator->FirstFreeSeat();
    worker->state = State::Effect;
    if (seat >= 0) {
        // The seat is his from now on, though he takes it only when he is there.
        worker->targetPowerGenerator = returnGenerator;
        returnGenerator->workers[seat] = worker;
        co_await GlideToSeat(&worker->owner->transform, returnGenerator->humanWorkPoints[seat]);
        worker->state = State::Run;
    }
    // Completes the seating with parent, animation, layers and event. If the seats filled up while
    // he was held, the index is negative and he owns no seat, so he goes to the tray.
    HumanSetGenerator(*worker, *returnGenerator, seat);
}

Routine WorkerSystem::HumanReturnSpotIE(WorkerComponent* worker, Vector3 localTarget) {
    // Keeps him out of the way of the drop ray while he glides; SetLayers makes him part of the
    // merge area again on arrival.
    worker->owner->sceneObject.layer = Layers::EFFECT;
    worker->state = State::Effect;
    worker->animator->CrossFade(idleAnimHash, FADE_TIME);

    Transform& transform = worker->owner->transform;
    transform.SetParent(&MergeSpot());
    const Vector3 position = transform.LocalPosition();
    const Quaternion rotation = transform.Rotation();
    co_await TweenSystem::Tween(MOVE_TIME, [&](float fraction) {
        const float eased = Resources().easeOut.Evaluate(fraction);
        transform.SetLocalPosition(Lerp(position, localTarget, eased));
        transform.SetRotation(Lerp(rotation, Quaternion(), eased));
    });

    SetLayers(*worker, Layers::HUMAN_ON_MERGE_AREA);
    worker->state = State::Stop;
    // A null generator tells listeners that he has ended up on the tray.
    gameEvent->onHumanPutGenerator(*worker, nullptr);
}

void WorkerSystem::HumanSetGenerator(WorkerComponent& worker, PowerGeneratorComponent& targetGenerator, int setIndex) {
    // With -1, a human who is in workers[2] gets index 2. If he is not there either, the index
    // stays negative and he glides to the tray's local origin.
    if (setIndex < 0) setIndex = targetGenerator.SeatOf(worker);
    if (setIndex < 0) {
        Log::Warning("[WorkerSystem:HumanSetGenerator] Can't put Human. so return MergeArea.");
        StartTween(HumanReturnSpotIE(&worker, {}));
        return;
    }
    worker.owner->transform.SetParent(targetGenerator.humanWorkPoints[setIndex]);
    targetGenerator.workers[setIndex] = &worker;
    worker.targetPowerGenerator = &targetGenerator;
    worker.animator->CrossFade(targetGenerator.generatorType->workerAnimationName, FADE_TIME);
    SetLayers(worker, Layers::HUMAN);
    gameEvent->onHumanPutGenerator(worker, &targetGenerator);
}

void WorkerSystem::RePutMergedWorker(Entity& entity, MergeAbleComponent&, MergeAbleComponent& existCharacter) {
    auto& merged = *entity.GetComponent<WorkerComponent>();
    auto& partner = *existCharacter.owner->GetComponent<WorkerComponent>();
    merged.state = State::Stop;
    PowerGeneratorComponent* generator = partner.targetPowerGenerator;
    if (!generator) return;

    // Looked up before the partner is reset, which empties his entry. If he sits in seat 2, that
    // entry turns null and the merged human is then written into it.
    int seat = generator->SeatOf(partner);
    if (seat < 0) {
        Log::Error("TestError!");
        seat = generator->FirstFreeSeat();
        if (seat < 0) return;
    }
    ResetWorkerComponent(*partner.owner);
    HumanSetGenerator(merged, *generator, seat);
    // Placed directly in the partner's pose, since HumanSetGenerator sets the parent but leaves
    // moving him to its caller.
    entity.transform.SetPose(partner.owner->transform.Position(), partner.owner->transform.Rotation());
    merged.state = State::Run;
}

}  // namespace stickworks
