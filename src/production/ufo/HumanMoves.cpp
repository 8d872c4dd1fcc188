/*
 * Moves single humans, and the hammers they take up, by tweens that the caller awaits or starts
 * beside others. The plain functions act at once and set the layer, the facing or the starting
 * place. The routines keep start and target in their own frame, where the tween callbacks refer to
 * them. Workers and hammers are held by pointer, so they must outlive the routine.
 */
#include "production/ufo/HumanMoves.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/components/StationComponents.h"
#include "game/state/SharedRecords.h"
#include "game/state/Singleton.h"
#include "game/systems/TweenSystem.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

constexpr float RUN_SPEED = 7;
constexpr float JUMPTIME = 1;
constexpr float JUMP_LENGTH = 4;
/// The height that a jump aims for as it starts.
constexpr float SINPOWER = 24;
/// Beyond this, a human is out of sight of the UFO's camera.
constexpr float SIGHT_REACH = 9;
/// The farthest that one who comes into sight starts beyond its edge.
constexpr float STRAGGLE = 5;
/// Half the size of the patch on which a crowd gathers.
constexpr Vector3 CROWD_SPREAD{1.2f, 0, 0.6f};

constexpr Vector3 HAMMERHANDLINGLOCALPOS{0.194f, 0.033f, -0.223f};
const Quaternion HAMMERHANDLINGLOCALROTATION = Euler(0, 90, -76.45f);

}  // namespace

void DrawWithWorld(const WorkerComponent& worker) {
    for (SceneObject* part : worker.owner->sceneObject.Tree()) part->layer = Layers::HUMAN;
}

void FaceHorizontally(const WorkerComponent& worker, const Vector3& point) {
    Transform& transform = worker.owner->transform;
    transform.LookAt({point.x, transform.Position().y, point.z});
}

void BringIntoSight(const WorkerComponent& worker, const Vector3& goal) {
    Transform& transform = worker.owner->transform;
    // One who is near enough stays where he is. Otherwise he starts 9 to 14 units from the goal,
    // on the side he came from, which at a run speed of 7 takes him about 1.3 to 2 seconds.
    if (glm::distance(transform.Position(), goal) <= SIGHT_REACH) return;
    const Vector3 away = (transform.Position() - goal) * CalculateSupportDatas::xz;
    // Straight above or below the goal no direction is left once the height is dropped, and a zero
    // vector cannot be normalized, so he starts to the right.
    const Vector3 direction = glm::length(away) > 0.01f ? glm::normalize(away) : RIGHT;
    const Vector3 ground = goal * CalculateSupportDatas::xz + UP * HUMANGROUNDINGPOS;
    transform.SetPosition(ground + direction * (SIGHT_REACH + Dice().Range(0.0f, STRAGGLE)));
}

Vector3 AroundOnGround(const Vector3& point) {
    return point + CalculateSupportDatas::GetRandomizeVector() * CROWD_SPREAD;
}

Routine HumanJumpToGroundIE(WorkerComponent* worker) {
    Transform& transform = worker->owner->transform;
    const Vector3 start = transform.Position();
    const Vector3 fallPoint{start.x + Dice().Range(-0.5f, 0.5f), HUMANGROUNDINGPOS, start.z - JUMP_LENGTH};
    const float time = JUMPTIME + Dice().Range(-0.1f, 0.1f);
    worker->animator->Play("Jumping");
    co_await TweenSystem::Tween(time, [&](float fraction) {
        // Both blends use the fraction, so the way along the ground grows with its square: halfway
        // through he has covered 1 of the 4 units. With a time of 1 and a start at height 0 he is
        // then about 5 up. At fraction 1 he is exactly at the fall point.
        Vector3 aim = Lerp(start, fallPoint, fraction);
        aim.y = Lerp(SINPOWER * std::cos(fraction / time), fallPoint.y, fraction);
        transform.SetPosition(Lerp(start, aim, fraction));
        // The layer changes halfway through the leap; checking the body's layer spares walking his
        // whole tree again on later steps.
        if (fraction >= 0.5f && worker->renderer->Object().layer != Layers::HUMAN) DrawWithWorld(*worker);
    });
}

Routine HumanRunIE(WorkerComponent* worker, Vector3 target) {
    Transform& transform = worker->owner->transform;
    const Vector3 start = transform.Position();
    worker->animator->Play("RunToUFO");
    FaceHorizontally(*worker, target);
    co_await TweenSystem::Tween(glm::distance(start, target) / RUN_SPEED,
                                [&](float fraction) { transform.SetPosition(Lerp(start, target, fraction)); });
}

Routine HumanLookAtPointIE(WorkerComponent* worker, Vector3 rotateTowardsPoint, float time) {
    Transform& transform = worker->owner->transform;
    co_await TweenSystem::Tween(time, [&](float fraction) {
        const Quaternion looking = LookRotation(rotateTowardsPoint - transform.Position());
        // Blends from the rotation he has now, not from the one at the start, so the turn closes
        // faster than the fraction alone suggests and is complete at 1.
        transform.SetRotation(Lerp(transform.Rotation(), looking, fraction));
    });
}

Routine HammerHandleIE(WorkerComponent* worker, HammerComponent* hammer, float time) {
    // Physics has to let go first, or it would move the hammer against the tween.
    hammer->rigidbody->SetKinematic(true);
    Transform& transform = hammer->owner->transform;
    transform.SetParent(worker->rigPoints.handRight);
    // Read after the hammer hangs on the hand, so that the tween runs in the hand's space and
    // follows the moving arm.
    const Vector3 position = transform.LocalPosition();
    const Quaternion rotation = transform.LocalRotation();
    co_await TweenSystem::Tween(time, [&](float fraction) {
        const float eased = Resources().easeOut.Evaluate(fraction);
        transform.SetLocalPosition(Lerp(position, HAMMERHANDLINGLOCALPOS, eased));
        transform.SetLocalRotation(Lerp(rotation, HAMMERHANDLINGLOCALROTATION, eased));
    });
}

}  // namespace stickworks
