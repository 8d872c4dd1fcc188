#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace stickworks {

class SceneObject;

/// Something about an object that a clip can key, as up to four numbers. Channels of the same name are the same.
struct Channel {
    /// How two values are mixed: evenly, as rotations, or by taking the one that is coming.
    enum class Kind { Numbers, Rotation, Switch };
    /// Which local value of the object's transform it is, if it is one: those are written without a call through
    /// `write`, since every bone of every figure in view takes them each frame.
    enum class Local { None, Position, Rotation, Scale };

    std::string name;
    std::function<Vector4(const SceneObject&)> read;
    std::function<void(SceneObject&, const Vector4&)> write;
    Kind kind = Kind::Numbers;
    Local local = Local::None;

    Vector4 Mix(const Vector4& from, const Vector4& to, float fraction) const;
    /// What `write` does.
    void Write(SceneObject& object, const Vector4& value) const;

    static Channel LocalPosition();
    static Channel LocalRotation();
    static Channel LocalScale();
    static Channel Active();
};

inline Vector4 AsNumbers(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace stickworks
