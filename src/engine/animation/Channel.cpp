#include "engine/animation/Channel.h"

#include "engine/scene/SceneObject.h"

namespace stickworks {

Vector4 Channel::Mix(const Vector4& from, const Vector4& to, float fraction) const {
    if (kind == Kind::Switch) return to;
    const bool longWayRound = kind == Kind::Rotation && glm::dot(from, to) < 0;
    return Lerp(from, longWayRound ? -to : to, fraction);
}

Channel Channel::LocalPosition() {
    return {"position", [](const SceneObject& object) { return Vector4(object.transform.LocalPosition(), 0); },
            [](SceneObject& object, const Vector4& value) { object.transform.SetLocalPosition(Vector3(value)); }};
}

Channel Channel::LocalRotation() {
    return {"rotation", [](const SceneObject& object) { return AsNumbers(object.transform.LocalRotation()); },
            [](SceneObject& object, const Vector4& value) {
                object.transform.SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
            },
            Kind::Rotation};
}

Channel Channel::LocalScale() {
    return {"scale", [](const SceneObject& object) { return Vector4(object.transform.LocalScale(), 0); },
            [](SceneObject& object, const Vector4& value) { object.transform.SetLocalScale(Vector3(value)); }};
}

Channel Channel::Active() {
    return {"active", [](const SceneObject& object) { return Vector4(object.IsActiveSelf() ? 1.f : 0.f); },
            [](SceneObject& object, const Vector4& value) { object.SetActive(value.x != 0); }, Kind::Switch};
}

}  // namespace stickworks
