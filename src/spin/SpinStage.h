#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace stickworks {

class Animator;
class Renderer;
class RigidBody;
class Text;

/// The cup at the foot of the course. Its trigger passes on whatever falls into it.
class Cup : public Attachment, public IContactListener {
public:
    Text* humanGetText = nullptr;
    /// Has the state "GetMotion", a hop for each catch.
    Animator* getEffectAnim = nullptr;
    Event<Cup&, Collider&> onTriggerEnter;

    void OnTriggerEnter(Collider& other) override { onTriggerEnter(*this, other); }
};

/// A frame that sends on more figures than fall into it. Its trigger passes on whatever touches it.
class Gate : public Attachment, public IContactListener {
public:
    int muiltiplier = 1;
    Text* text = nullptr;
    /// The pane, which takes the colour of the multiplier.
    Renderer* gateRenderer = nullptr;
    Event<Gate&, Collider&> onTriggerEnter;

    void OnTriggerEnter(Collider& other) override { onTriggerEnter(*this, other); }
};

/// On a gate that slides from side to side.
struct GateMovement : Attachment {
    Transform* gateTransform = nullptr;
    /// Units a second.
    float movementSpeed = 0;
    /// Moving toward -x.
    bool isReverse = false;
};

/// A part of the course that turns about its own z axis and knocks the figures about.
struct Obstacle : Attachment {
    Transform* rootTransform = nullptr;
    /// Turns the other way.
    bool isReverse = false;
    /// Degrees a second.
    float movementSpeed = 0;
};

/// The limp figure that falls through the course. Its root carries the body of its trunk, from which the limbs hang.
struct SpinRagdoll : Attachment {
    RigidBody* rb = nullptr;
    /// Of the trunk and of every limb.
    std::vector<RigidBody*> bodies;
    /// Seconds that it has lain nearly still.
    float stalledTime = 0;
};

/// The course as it is laid out in the spin scene, which owns all of it.
struct SpinStage : Attachment {
    Cup* cup = nullptr;
    /// Where the first figure hangs before the tap.
    Transform* initRagdollTransform = nullptr;
    std::vector<Transform*> gateTransforms;
    std::vector<Transform*> movementGateTransforms;
    std::vector<Obstacle*> obstacles;
    /// A figure whose root leaves this box, in the stage's space, has escaped the course.
    Bounds courseBounds;
};

}  // namespace stickworks
