/*
 * Runs a drop from the swaying first figure to the last catch. The list spinRagdolls holds the
 * figures in play: the first is entered at construction, gate contacts add copies from the pool,
 * and cup contacts remove them. OnUpdate sways the first figure until OnStartDailySpin releases
 * it, and from then on watches every listed figure for stalls and escapes. When the list runs
 * empty, the hand-over record is told that the drop is over.
 */
#include "spin/SpinRagdollManager.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/state/Singleton.h"

namespace stickworks {
namespace {

constexpr float SWAY_LIMIT = 3;
constexpr float COPY_DISTANCE = 0.3f;
constexpr float COPY_ANGLE = 30;
constexpr float COPY_ANGLE_STEP = 2;
constexpr float RAY_HEIGHT = 5;

/// Slower than this a figure counts as still, and after so long still it is nudged.
constexpr float STALL_SPEED = 0.25f;
constexpr float STALL_SECONDS = 1.5f;
/// Upward, and to one side or the other.
constexpr float NUDGE_LIFT = 3;
constexpr float NUDGE_SIDEWAYS = 2;

SceneConnectData& Connected() {
    return Singleton::Instance().sceneConnectData;
}

// Clears the limbs as well as the trunk, since a limb that kept its speed would pull the figure
// along.
void Halt(SpinRagdoll& ragdoll) {
    for (RigidBody* body : ragdoll.bodies) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

}  // namespace

SpinRagdollManager::SpinRagdollManager(SpinStage& spinStage, SpinGameEvent& spinGameEvent, ObjectPool& objectPool)
    : AGameManager(spinStage), spinGameEvent(spinGameEvent), objectPool(objectPool) {
    spinGameEvent.onRemoveWallTriggerEnter.Add(this, &SpinRagdollManager::OnRemoveWallTriggerEnter);
    spinGameEvent.onGateTriggerEnter.Add(this, &SpinRagdollManager::OnGateTriggerEnter);

    const Transform& init = *spinStage.initRagdollTransform;
    SceneObject& figure = Resources().spinRagdollTemplate->Instantiate(spinStage.GetTransform());
    figure.transform.SetPose(init.Position(), init.Rotation());
    initRagdoll = figure.Get<SpinRagdoll>();
    // Kinematic, so that gravity leaves it alone while Sway sets its position directly.
    initRagdoll->rb->SetKinematic(true);
    spinRagdolls.push_back(initRagdoll);
    startConnection = Connected().onStartDailySpin.Connect(this, &SpinRagdollManager::OnStartDailySpin);
}

void SpinRagdollManager::OnUpdate(float deltaTime) {
    if (!isFirstTapped) return Sway(deltaTime);
    for (SpinRagdoll* ragdoll : spinRagdolls) KeepOnCourse(*ragdoll, deltaTime);
}

void SpinRagdollManager::Sway(float deltaTime) {
    Transform& transform = initRagdoll->GetTransform();
    transform.SetPosition(transform.Position() + RIGHT * (deltaTime * horizontalSpeed * (isReverse ? -1.f : 1.f)));
    const float x = transform.Position().x;
    // Turns only at the limit ahead, so an overshoot cannot make it flip on every frame.
    if (isReverse ? x < -SWAY_LIMIT : x > SWAY_LIMIT) isReverse = !isReverse;
}

void SpinRagdollManager::KeepOnCourse(SpinRagdoll& ragdoll, float deltaTime) {
    Transform& transform = ragdoll.GetTransform();
    const Bounds& course = spinStage.courseBounds;
    // The bounds are in the stage's space, so the world position is converted before the test.
    const Vector3 local = spinStage.GetTransform().InverseTransformPoint(transform.Position());
    if (glm::any(glm::lessThan(local, course.Min())) || glm::any(glm::greaterThan(local, course.Max()))) {
        transform.SetPosition(spinStage.initRagdollTransform->Position());
        // Without this the figure would start again from the top with the speed it had when it
        // escaped.
        Halt(ragdoll);
        ragdoll.stalledTime = 0;
        return;
    }

    const bool still = glm::length(ragdoll.rb->Velocity()) < STALL_SPEED;
    // One frame at or above STALL_SPEED sets the count back to 0, so only an unbroken 1.5 seconds
    // leads to a nudge.
    ragdoll.stalledTime = still ? ragdoll.stalledTime + deltaTime : 0;
    if (ragdoll.stalledTime < STALL_SECONDS) return;
    ragdoll.stalledTime = 0;
    // Toward the middle, where the course always leads on down.
    const float side = transform.Position().x > spinStage.GetTransform().Position().x ? -1.f : 1.f;
    // Added to the present velocity. A figure right of the stage's middle gets 3 upward and 2
    // toward -x.
    ragdoll.rb->SetVelocity(ragdoll.rb->Velocity() + UP * NUDGE_LIFT + RIGHT * (side * NUDGE_SIDEWAYS));
}

void SpinRagdollManager::OnStartDailySpin() {
    // Sets the flag and reads its old value in one go, so a repeated signal changes nothing.
    if (std::exchange(isFirstTapped, true)) return;
    initRagdoll->rb->SetKinematic(false);
}

void SpinRagdollManager::OnGateTriggerEnter(Gate& gate, Collider& collider) {
    const SpinRagdoll* touching = FallingRagdollOf(collider);
    // The touching figure counts as one of the result: x3 adds two copies, and x1 adds none.
    const int copies = gate.muiltiplier - 1;
    if (!touching || copies <= 0) return;

    PhysicsWorld& physics = spinStage.GetScene().Service<PhysicsWorld>();
    const Vector3 origin = touching->GetTransform().Position();
    // Carried over from copy to copy, not reset, so that each copy begins its search where the
    // last one stopped.
    Vector3 direction = RIGHT;
    for (int i = 0; i < copies; ++i) {
        SceneObject& copy = objectPool.OnSpawnObject(*Resources().spinRagdollTemplate);
        copy.transform.SetParent(&spinStage.GetTransform());
        const float angle = COPY_ANGLE + COPY_ANGLE_STEP * static_cast<float>(i);
        Vector3 place = origin;
        // Tries up to ten spots on a circle of radius 0.3 round the touching figure and takes the
        // first where a ray cast down from 5 above hits nothing on spawnLayer. The first copy
        // turns by 30 degrees per try, the second by 32. If every try hits, the last spot is used.
        for (int attempt = 0; attempt < checkNumbers; ++attempt) {
            place = origin + direction * COPY_DISTANCE;
            const bool overGround =
                static_cast<bool>(physics.Raycast({place + UP * RAY_HEIGHT, -UP}, INFINITY, Resources().spawnLayer));
            // Turned before the break, so even an accepted spot moves the direction on and the
            // next copy does not begin on top of this one.
            direction = AngleAxis(angle, FORWARD) * direction;
            if (!overGround) break;
        }
        copy.transform.SetPosition(place);
        spinRagdolls.push_back(copy.Get<SpinRagdoll>());
    }
}

void SpinRagdollManager::OnRemoveWallTriggerEnter(Cup& /*cup*/, Collider& collider) {
    SpinRagdoll* ragdoll = FallingRagdollOf(collider);
    if (!ragdoll) return;
    // Erased first, so that contacts of its other limbs find no listed figure and cannot remove it
    // twice.
    std::erase(spinRagdolls, ragdoll);
    // The first figure did not come from the pool, but this works for it too, as the pool merely
    // deactivates what it is given.
    spinGameEvent.onRemovePooledObject(ragdoll->Object());
    // With three figures in play, only the third catch gets here with an empty list.
    if (spinRagdolls.empty()) Connected().onFinishedSpinRagdoll();
}

SpinRagdoll* SpinRagdollManager::FallingRagdollOf(const Collider& collider) const {
    SpinRagdoll* ragdoll = collider.Object().GetInParents<SpinRagdoll>();
    // Each limb touches on its own, also in the step in which the figure left.
    return ragdoll && std::ranges::count(spinRagdolls, ragdoll) > 0 ? ragdoll : nullptr;
}

}  // namespace stickworks
