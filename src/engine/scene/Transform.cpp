/*
 * Keeps a tree of poses in which the local values are the source and the world values a cache.
 * Changing a local value marks the transform and its descendants stale; the world setters convert
 * into the parent's space and end in the local ones. Reading a stale world pose first refreshes
 * the ancestors it depends on.
 */
#include "engine/scene/Transform.h"

#include <cassert>

#include "engine/scene/SceneObject.h"

namespace stickworks {
namespace {

Vector3 DivideOrZero(const Vector3& value, const Vector3& by) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-9f ? a / b : 0.f; };
    return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

}  // namespace

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent) return;
    assert(!newParent || (!newParent->IsUnder(*this) && &newParent->object.GetScene() == &object.GetScene()));

    // A copy, since World returns the cache itself, which the next refresh overwrites.
    const WorldPose before = World();
    Relink(newParent);
    if (keep == Keep::WorldPose) {
        SetPose(Vector3(before.matrix[3]), before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->WorldScale()) : before.scale);
    }
    object.OnParentChanged(keep);
}

void Transform::Relink(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkStale();
}

Transform* Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        // Only the first child of that name is followed; a later one with the same name is not
        // searched.
        if (child->object.name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // The conjugate undoes a unit rotation, and normalizing keeps rounding errors from building up
    // over many turns.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateLocal(const Vector3& axis, float degrees) {
    SetLocalRotation(glm::normalize(localRotation * AngleAxis(degrees, axis)));
}

void Transform::RotateWorld(const Vector3& axis, float degrees) {
    // The turn stands on the left, so the axis is the world's; RotateLocal puts it on the right.
    SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vector3& point) {
    // A point at its own position gives no direction, so the rotation stays.
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    // Undoes move, turn and scale in that order. Unrotated at x = 5 with scale 2, a point at 9
    // gives (9 - 5) / 2 = 2.
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    world.matrix = Matrix4(Vector4(axes[0] * localScale.x, 0), Vector4(axes[1] * localScale.y, 0),
                           Vector4(axes[2] * localScale.z, 0), Vector4(localPosition, 1));
    world.rotation = localRotation;
    world.scale = localScale;
    if (parent) {
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    // Counts refreshes, not changes: three setters between two reads raise it by one.
    ++world.revision;
    stale = false;
}

void Transform::MarkStale() {
    // The walk can end here because UpdateWorld refreshes the parent before it clears this flag.
    if (stale) return;
    stale = true;
    for (Transform* child : children) child->MarkStale();
}

}  // namespace stickworks
