#include "content/spin/SpinRagdoll.h"

#include "content/art/stickman/StickMan.h"
#include "engine/physics/Joint.h"
#include "game/world/Layers.h"
#include "spin/SpinStage.h"

namespace stickworks {
namespace {

using namespace Skeleton;

/// The trunk reaches from the hips to the top of the head.
constexpr float TRUNK_RADIUS = 0.19f;
constexpr float TRUNK_HEIGHT = 0.84f;
constexpr Vector3 TRUNK_CENTER{0, 0.68f, 0};
constexpr float TRUNK_MASS = 1;

/// Light and a little springy, so that a figure tumbles rather than lands.
constexpr float FRICTION = 0.3f;
constexpr float BOUNCINESS = 0.25f;

struct Limb {
    Bone bone;
    /// Null for the trunk.
    std::optional<Bone> holder;
    float radius;
    float length;
    float mass;
    /// Degrees either way from the pose in which he stands.
    float swing;
};

/// Each side's limbs, the upper halves before those that hang from them.
constexpr Limb LimbsOf(const Side& side, int index) {
    const Limb limbs[] = {
        {side.arm, std::nullopt, 0.055f, ARM_BONE_LENGTH, 0.12f, 150},
        {side.forearm, side.arm, 0.05f, ARM_BONE_LENGTH + 0.03f, 0.1f, 120},
        {side.thigh, std::nullopt, 0.065f, LEG_BONE_LENGTH, 0.18f, 95},
        {side.shin, side.thigh, 0.06f, LEG_BONE_LENGTH + ANKLE_HEIGHT, 0.14f, 120},
    };
    return limbs[index];
}

RigidBody& AddBody(SceneObject& object, float mass) {
    auto& body = object.Add<RigidBody>(mass);
    body.SetConstraints(IN_XY_PLANE);
    body.SetDamping(0.1f, 0.6f);
    return body;
}

}  // namespace

void BuildSpinRagdoll(Part root) {
    root.OnLayer(Layers::SPIN_FIGURE);
    root.GetTransform().SetLocalRotation(Euler(0, 180, 0));
    auto& ragdoll = root.Add<SpinRagdoll>();
    const StickMan man = BuildStickMan(root.Object(), 0);
    // The bodies pose him from now on.
    man.animator->SetEnabled(false);

    root.Add<CapsuleCollider>(TRUNK_RADIUS, TRUNK_HEIGHT, TRUNK_CENTER).SetSurface(FRICTION, BOUNCINESS);
    ragdoll.rb = &AddBody(root.Object(), TRUNK_MASS);
    ragdoll.bodies = {ragdoll.rb};

    for (const Side& side : SIDES) {
        for (int index = 0; index < 4; ++index) {
            const Limb limb = LimbsOf(side, index);
            SceneObject& object = man.bones[limb.bone]->Object();
            const float height = limb.length + 2 * limb.radius;
            object.Add<CapsuleCollider>(limb.radius, height, UP * (-limb.length / 2)).SetSurface(FRICTION, BOUNCINESS);
            RigidBody& body = AddBody(object, limb.mass);
            RigidBody& holder = limb.holder ? *man.bones[*limb.holder]->Object().Get<RigidBody>() : *ragdoll.rb;
            object.Add<Joint>(holder, Hinge{.axis = FORWARD, .min = -limb.swing, .max = limb.swing});
            ragdoll.bodies.push_back(&body);
        }
    }
}

}  // namespace stickworks
