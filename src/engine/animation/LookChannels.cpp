/*
 * Describes three widget values as channels that can be read and written. Both directions go
 * through Carried, so the attachment is looked up anew at each access and no pointer is kept.
 * Every value travels as a Vector4, whatever its real width.
 */
#include "engine/animation/LookChannels.h"

#include "engine/core/FatalError.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace stickworks {
namespace {

// Throws rather than returning null, so the channels use the result unchecked.
template <class T>
T& Carried(const SceneObject& object) {
    T* found = object.Get<T>();
    if (!found) throw FatalError("[Animator] A clip keys something that \"{}\" does not carry.", object.name);
    return *found;
}

}  // namespace

Channel GroupAlpha() {
    // One number fills all four components and x is read back: 0.5 travels as (0.5, 0.5, 0.5,
    // 0.5).
    return {"alpha", [](const SceneObject& object) { return Vector4(Carried<CanvasGroup>(object).alpha); },
            [](SceneObject& object, const Vector4& value) { Carried<CanvasGroup>(object).alpha = value.x; }};
}

Channel AnchoredPosition() {
    return {
        "anchored position",
        [](const SceneObject& object) { return Vector4(Carried<Widget>(object).AnchoredPosition(), 0, 0); },
        [](SceneObject& object, const Vector4& value) { Carried<Widget>(object).SetAnchoredPosition(Vector2(value)); }};
}

Channel GraphicColor() {
    return {"color", [](const SceneObject& object) { return Carried<Graphic>(object).color; },
            [](SceneObject& object, const Vector4& value) { Carried<Graphic>(object).color = value; }};
}

}  // namespace stickworks
