#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace stickworks {

class SceneObject;

/// What stays as it was when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// The place of a scene object in its tree and in space. World values are worked out when asked for, and kept until
/// the object or an ancestor moves.
class Transform {
public:
    explicit Transform(SceneObject& object) : object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return object; }

    Transform* Parent() const { return parent; }
    /// Makes this the last child of another object of the same scene, or a root.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    const std::vector<Transform*>& Children() const { return children; }
    /// The descendant at a path such as "hips/chest/head"; this for an empty path; null when there is none.
    Transform* Find(std::string_view path);
    /// True for the ancestor itself too.
    bool IsUnder(const Transform& ancestor) const;

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    const Quaternion& Rotation() const { return World().rotation; }
    /// Exact unless an ancestor's uneven scale skews the object.
    const Vector3& WorldScale() const { return World().scale; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPose(const Vector3& position, const Quaternion& rotation);

    Vector3 Right() const { return Rotation() * RIGHT; }
    Vector3 Up() const { return Rotation() * UP; }
    Vector3 Forward() const { return Rotation() * FORWARD; }
    /// Turns about one of its own axes.
    void RotateLocal(const Vector3& axis, float degrees);
    /// Turns on the spot about an axis of the world.
    void RotateWorld(const Vector3& axis, float degrees);
    /// Orbits a point of the world, turning with it.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& point);

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(const Vector3& local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(const Vector3& world) const;
    /// Differs from any earlier value once the world pose may have changed.
    std::uint32_t Revision() const { return World().revision; }

private:
    friend class Scene;

    struct WorldPose {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
        std::uint32_t revision = 0;
    };

    const WorldPose& World() const {
        if (stale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;
    void MarkStale();
    void Relink(Transform* newParent);

    SceneObject& object;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = ONE;
    // A stale transform has only stale descendants.
    mutable bool stale = true;
    mutable WorldPose world;
};

}  // namespace stickworks
