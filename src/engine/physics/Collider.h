#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

class Collider;

/// Told of the contacts of the colliders on the same object, after the physics step in which they began. A listener
/// may change anything, physics included.
class IContactListener {
public:
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

/// A shape that rays hit and bodies bump into. It follows its object's transform, scale and layer. With a RigidBody
/// on the same object it is that body's shape; without one it stands wherever the game puts it.
class Collider : public Attachment {
public:
    /// A trigger reports what enters it and stops nothing. Rays hit it all the same.
    void SetTrigger(bool value);
    bool IsTrigger() const;
    /// In the object's own space.
    void SetCenter(const Vector3& value);
    void SetSurface(float friction, float bounciness);

    /// Also while it is not live.
    Bounds WorldBounds() const;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vector3& size, const Vector3& center = {});

    const Vector3& Size() const;
    void SetSize(const Vector3& value);
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, const Vector3& center = {});
};

/// Stands along its object's y axis; the height includes the round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, const Vector3& center = {});
};

}  // namespace stickworks
