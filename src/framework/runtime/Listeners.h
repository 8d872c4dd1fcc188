#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/PointerListener.h"
#include "framework/ecs/Entity.h"

// Attachments that turn what the engine tells an object into events that a system can listen to. A pooled object
// keeps its handlers from one spawn to the next unless its system resets them.
namespace stickworks {

class AnimationEventListener : public Attachment, public IAnimationListener {
public:
    Entity* owner = nullptr;
    Event<Entity*> onAnimationEventActivate;
    Event<SceneObject&> onAnimationEventActivate_Object;

    void OnAnimationEvent() override {
        onAnimationEventActivate(owner);
        onAnimationEventActivate_Object(Object());
    }
};

/// Also the way from a collider that a ray hit to the entity behind it.
class ColliderTriggerListener : public Attachment, public IContactListener {
public:
    Entity* owner = nullptr;
    Event<Entity*, Collider&> onColliderEnter;
    Event<Entity*, Collider&> onTriggerEnter;

    /// Null when there is no collider, it has no listener, or that has no owner.
    static Entity* OwnerOf(const Collider* collider) {
        const auto* listener = collider ? collider->Object().Get<ColliderTriggerListener>() : nullptr;
        return listener ? listener->owner : nullptr;
    }

    /// That entity's record of a class, if it has one.
    template <class T>
    static T* ComponentBehind(const Collider* collider) {
        const Entity* entity = OwnerOf(collider);
        return entity ? entity->GetComponent<T>() : nullptr;
    }

    void OnCollisionEnter(Collider& other) override { onColliderEnter(owner, other); }
    void OnTriggerEnter(Collider& other) override { onTriggerEnter(owner, other); }
};

class HoldableButton : public Attachment, public IPointerListener {
public:
    Event<> onPointerEnter;
    Event<> onPointerExit;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerEnter() override { onPointerEnter(); }
    void OnPointerExit() override { onPointerExit(); }
    void OnPointerDown() override { onPointerDown(); }
    void OnPointerUp() override { onPointerUp(); }
};

class VisibleHandler : public Attachment, public IVisibilityListener {
public:
    Entity* entity = nullptr;
    Event<Entity*> onBecameInvisible;

    void OnVisibilityChanged(bool visible) override {
        if (!visible) onBecameInvisible(entity);
    }
};

}  // namespace stickworks
