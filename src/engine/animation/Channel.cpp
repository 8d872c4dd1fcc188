/*
 * Defines the built-in channels and how a channel's values are mixed and written. Values travel as
 * four numbers whatever they mean, so the kind decides how two of them blend. Write goes directly
 * to the transform for local values and through the stored function for the rest.
 */
#include "engine/animation/Channel.h"

#include "engine/scene/SceneObject.h"

namespace stickworks {
namespace {

void WriteLocal(Transform& transform, Channel::Local local, const Vector4& value) {
    switch (local) {
        case Channel::Local::Position: return transform.SetLocalPosition(Vector3(value));
        case Channel::Local::Rotation:
            // The quaternion takes w first, while the numbers hold it last. Mixing number by
            // number shortens a rotation, so it is normalized here before it reaches the
            // transform.
            return transform.SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
        case Channel::Local::Scale: return transform.SetLocalScale(Vector3(value));
        case Channel::Local::None: break;
    }
}

}  // namespace

Vector4 Channel::Mix(const Vector4& from, const Vector4& to, float fraction) const {
    if (kind == Kind::Switch) return to;
    // A quaternion and its negative are the same rotation. From (0, 0, 0, 1) to (0, 0, 0, -1)
    // nothing should turn, yet a plain mix would pass through zero at one half; flipping the sign
    // also picks the shorter arc.
    const bool longWayRound = kind == Kind::Rotation && glm::dot(from, to) < 0;
    return Lerp(from, longWayRound ? -to : to, fraction);
}

void Channel::Write(SceneObject& object, const Vector4& value) const {
    if (local == Local::None) return write(object, value);
    WriteLocal(object.transform, local, value);
}

Channel Channel::LocalPosition() {
    return {"position", [](const SceneObject& object) { return Vector4(object.transform.LocalPosition(), 0); },
            [](SceneObject& object, const Vector4& value) { WriteLocal(object.transform, Local::Position, value); },
            Kind::Numbers, Local::Position};
}

Channel Channel::LocalRotation() {
    return {"rotation", [](const SceneObject& object) { return AsNumbers(object.transform.LocalRotation()); },
            [](SceneObject& object, const Vector4& value) { WriteLocal(object.transform, Local::Rotation, value); },
            Kind::Rotation, Local::Rotation};
}

Channel Channel::LocalScale() {
    return {"scale", [](const SceneObject& object) { return Vector4(object.transform.LocalScale(), 0); },
            [](SceneObject& object, const Vector4& value) { WriteLocal(object.transform, Local::Scale, value); },
            Kind::Numbers, Local::Scale};
}

Channel Channel::Active() {
    // The flag fills all four numbers but is read back from x alone, where anything other than 0
    // activates. The local value stays None, so Write uses the function.
    return {"active", [](const SceneObject& object) { return Vector4(object.IsActiveSelf() ? 1.f : 0.f); },
            [](SceneObject& object, const Vector4& value) { object.SetActive(value.x != 0); }, Kind::Switch};
}

}  // namespace stickworks
