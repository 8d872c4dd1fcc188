#pragma once

#include "engine/scene/Scene.h"

namespace stickworks {

class Collider;

namespace detail {
class Proxy;
class Simulation;
}  // namespace detail

/// Told of the contacts of the colliders on the same object, after the physics step in which they began. A listener
/// may change anything, physics included.
class IContactListener {
public:
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

/// A box, a sphere or a capsule: everything within `radius` of a core that reaches `core` each way from the centre.
/// It has the object's axes and origin, and the world's scale.
struct Solid {
    Vector3 center;
    Vector3 core;
    float radius = 0;

    Vector3 HalfSize() const { return core + radius; }
    bool operator==(const Solid&) const = default;
};

/// A shape that rays hit and bodies bump into. It follows its object's transform, scale and layer. With a RigidBody
/// on the same object it is that body's shape; without one it stands wherever the game puts it. A body has one shape:
/// further colliders on and under its object ride along, and never touch it.
class Collider : public Attachment {
public:
    /// A trigger reports what enters it and stops nothing. Rays hit it all the same.
    void SetTrigger(bool value);
    bool IsTrigger() const { return trigger; }
    /// Two surfaces that meet use the mean of their values.
    void SetSurface(float newFriction, float newBounciness);

    Solid GetSolid() const;
    /// Also while it is not live.
    Bounds WorldBounds() const;

protected:
    explicit Collider(const Vector3& center) : center(center) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged(Layer before) override;
    /// The shape at a scale that is not negative, without its centre.
    virtual Solid Scaled(const Vector3& scale) const = 0;

private:
    friend class detail::Simulation;

    /// The body of its object, if any, must choose its shape again.
    void UnsettleBodyShape() const;
    /// Takes it off a list of its world's colliders of one layer.
    void Unlist(std::vector<Collider*>& list) const;

    Vector3 center;
    bool trigger = false;
    float friction = 0.5f;
    float bounciness = 0;
    /// New each time it becomes live, so that a pooled object brings no contact along from its last use.
    std::uint64_t life = 0;
    /// Within a step: its body's proxy stands for it, and it needs none of its own.
    bool shapesMover = false;
    std::shared_ptr<detail::Proxy> proxy;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vector3& size, const Vector3& center = {}) : Collider(center), size(size) {}

    const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value) { size = value; }

private:
    Solid Scaled(const Vector3& scale) const override;

    Vector3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, const Vector3& center = {}) : Collider(center), radius(radius) {}

private:
    Solid Scaled(const Vector3& scale) const override;

    float radius;
};

/// Stands along its object's y axis; the height includes the round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, const Vector3& center = {})
        : Collider(center), radius(radius), height(height) {}

private:
    Solid Scaled(const Vector3& scale) const override;

    float radius;
    float height;
};

}  // namespace stickworks
