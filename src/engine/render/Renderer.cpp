/*
 * Manages a renderer's materials and finds out from bounds and camera frustums whether it is in
 * view. Enabling a renderer enters it in the Watched roster as well as the live one;
 * ReportVisibility then walks that roster, drops those without a listener and tells the others of
 * changes.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"

namespace stickworks {
namespace {

/// The live renderers of a scene that have a listener, or have yet to look for one.
struct Watched : Roster<Renderer> {};

}  // namespace

void Renderer::SetMaterial(MaterialRef material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

void Renderer::SetOverlay(const MaterialRef& material, bool on) {
    const bool isOn = !materials.empty() && materials.back() == material;
    if (on && !isOn) materials.push_back(material);
    if (!on && isOn) materials.pop_back();
}

Bounds Renderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(GetTransform().LocalToWorld());
}

bool Renderer::IsVisible() const {
    if (!IsLive()) return false;
    bool seen = false;
    GetScene().Live<Camera>().ForEach([&](const Camera& camera) {
        // The walk goes on after a hit, so the remaining cameras are passed over here without
        // building a frustum.
        if (seen || !camera.layers.Has(Object().layer)) return;
        seen = Frustum(camera.WorldToClip()).Touches(WorldBounds());
    });
    return seen;
}

void Renderer::ReportVisibility(Scene& scene) {
    Watched& watched = scene.Service<Watched>();
    watched.ForEach([&](Renderer& renderer) {
        const SceneObject& object = renderer.Object();
        // Dropped renderers cost nothing in later frames, but a listener added afterwards goes
        // unheard until the renderer is enabled again.
        if (!object.Get<IVisibilityListener>()) return watched.Remove(renderer);
        const bool visible = renderer.IsVisible();
        // The answer starts as false, so a renderer that begins out of view reports nothing.
        if (visible == std::exchange(renderer.reportedVisible, visible)) return;
        object.ForEach<IVisibilityListener>([&](auto& listener) { listener.OnVisibilityChanged(visible); });
    });
}

void Renderer::OnEnable() {
    Listed::OnEnable();
    GetScene().Service<Watched>().Add(*this);
}

void Renderer::OnDisable() {
    Listed::OnDisable();
    GetScene().Service<Watched>().Remove(*this);
    reportedVisible = false;
}

void SkinnedRenderer::Bind(std::vector<Transform*> skeleton) {
    bones = std::move(skeleton);
    meshToBone.clear();
    for (const Transform* bone : bones) {
        // Undoes the bone's present pose after placing the mesh, so right after binding BoneMatrix
        // gives just the mesh's own placement, and later only the bone's movement since then
        // shows.
        meshToBone.push_back(glm::inverse(bone->LocalToWorld()) * GetTransform().LocalToWorld());
    }
}

Bounds SkinnedRenderer::WorldBounds() const {
    if (!mesh || bones.empty()) return Renderer::WorldBounds();
    // The mesh goes where its first bone takes it, and the limbs may then reach out any way.
    const Bounds reach{mesh->bounds.center, Vector3(glm::length(mesh->bounds.size))};
    // The box is a cube with the mesh's diagonal for a side: a mesh of 2 by 3 by 6 gets one of 7.
    return reach.Transformed(BoneMatrix(0));
}

}  // namespace stickworks
