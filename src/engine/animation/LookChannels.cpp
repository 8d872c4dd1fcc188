#include "engine/animation/LookChannels.h"

#include "engine/core/FatalError.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"

namespace stickworks {
namespace {

template <class T>
T& Carried(const SceneObject& object) {
    T* found = object.Get<T>();
    if (!found) throw FatalError("[Animator] A clip keys something that \"{}\" does not carry.", object.name);
    return *found;
}

Vector4 PropertyOf(const Renderer& renderer, NameId property) {
    const Vector4* value = renderer.properties.Find(property);
    if (!value && !renderer.materials.empty()) value = renderer.materials.front()->properties.Find(property);
    return value ? *value : Vector4(property == COLOR_PROPERTY ? 1.f : 0.f);
}

}  // namespace

Channel GroupAlpha() {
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

Channel ShaderProperty(const std::string& name) {
    const NameId property = name;
    return {name, [property](const SceneObject& object) { return PropertyOf(Carried<Renderer>(object), property); },
            [property](SceneObject& object, const Vector4& value) {
                Carried<Renderer>(object).properties.Set(property, value);
            }};
}

}  // namespace stickworks
