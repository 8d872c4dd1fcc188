/*
 * Answers a tap with a short-lived ring, drawn by a camera of its own. The effect and the camera
 * meet only through the layer TAP_EFFECT: the one is put on it, and the other sees nothing else.
 */
#include "content/templates/Feedback.h"

#include "engine/render/Camera.h"
#include "framework/ecs/EntityComponent.h"
#include "game/components/EffectComponents.h"
#include "game/world/Layers.h"

namespace stickworks {
namespace {

void BuildTapEffect(Part root) {
    const MeshRef square = SharedMesh("tapRing", [] { return Plane({2.4f, 2.4f}).Turned(-90, 0, 0); });
    root.OnLayer(Layers::TAP_EFFECT)
        .Showing(square, SharedMaterial("tapRing", {.shader = "TapRing", .blend = Blend::Alpha}))
        .WithoutShadow();
    auto& entity = root.Add<EntityComponent>();
    entity.Add<TapEffectComponent>().tapEffectImage = &root.GetRenderer();
    // The ring is gone after half a second.
    entity.Add<LifeTimeComponent>().lifetime = 0.5f;
}

}  // namespace

void DefineFeedback(Catalog& catalog) {
    DefineTemplate(catalog, "tapEffect", BuildTapEffect);
    DefineMaterial(catalog, "dropHighlight",
                   {.shader = "Highlight", .blend = Blend::Alpha, .faces = Material::Faces::Both});
}

Camera& BuildTapEffectCamera(Part parent) {
    auto& camera = parent.Child("tapEffectRenderCamera").Add<Camera>();
    camera.layers = {Layers::TAP_EFFECT};
    // Clearing here would wipe out what cameras of a lower order have drawn.
    camera.backdrop = Camera::Backdrop::Keep;
    camera.order = 10;
    return camera;
}

}  // namespace stickworks
