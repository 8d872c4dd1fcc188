#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"

namespace stickworks {

/// Told when the renderer on the same object comes into the view of a camera, and when it has left that of all.
class IVisibilityListener {
public:
    virtual void OnVisibilityChanged(bool visible) = 0;

protected:
    ~IVisibilityListener() = default;
};

/// Shows a mesh at its object.
class Renderer : public Listed<Renderer> {
public:
    Renderer() = default;
    Renderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshRef mesh;
    /// The whole mesh is drawn once with each, in order.
    std::vector<MaterialRef> materials;
    /// Holds over those of all its materials, except that its "_Color" reaches only the first.
    PropertyBlock properties;
    bool castsShadow = true;

    /// Replaces the first material and keeps the others.
    void SetMaterial(MaterialRef material);
    /// Puts a material on as the last one, such as a highlight, or takes it off again. Never on twice.
    void SetOverlay(const MaterialRef& material, bool on);

    virtual Bounds WorldBounds() const;
    /// Live, and within the view of a live camera that sees its layer. Needs no drawing.
    bool IsVisible() const;
    /// Tells the listeners of a scene what has changed. The engine calls it every frame. A renderer looks for a
    /// listener in its first frame after becoming live; one that is switched off is forgotten without a word.
    static void ReportVisibility(Scene& scene);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool reportedVisible = false;
};

/// A renderer whose mesh bends with a skeleton.
class SkinnedRenderer : public Renderer {
public:
    using Renderer::Renderer;

    /// Takes the bones' present pose as the one in which the mesh was modelled. They live as long as the renderer.
    void Bind(std::vector<Transform*> skeleton);
    /// 0 until it is bound; the mesh is then drawn as it was modelled.
    std::size_t BoneCount() const { return bones.size(); }
    /// Takes a point of the modelled mesh to the world, as that bone now stands.
    Matrix4 BoneMatrix(std::size_t bone) const { return bones[bone]->LocalToWorld() * meshToBone[bone]; }

    Bounds WorldBounds() const override;

private:
    std::vector<Transform*> bones;
    std::vector<Matrix4> meshToBone;
};

}  // namespace stickworks
