/*
 * Implements the handle that describes scene trees, and the helpers that give assets to the
 * catalog. Each step of a Part changes the object behind it and returns a copy of the handle, so a
 * chain works on one object throughout. The shared helpers fetch or make an asset at once, while
 * the define helpers only store how to make it.
 */
#include "content/art/Parts.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"

namespace stickworks {

MaterialRef Paint() {
    return SharedMaterial("paint", {});
}

// The name alone identifies the mesh, so two different models need two names.
MeshRef SharedMesh(const std::string& name, const std::function<Shape()>& model) {
    return Engine::Current().catalog.GetOrMake<Mesh>(name, [model] { return model().ToMesh(); });
}

MaterialRef SharedMaterial(const std::string& name, const Material& material) {
    return Engine::Current().catalog.GetOrMake<Material>(name,
                                                         [material] { return std::make_shared<Material>(material); });
}

Part Part::Showing(MeshRef mesh, MaterialRef material) const {
    Add<Renderer>(std::move(mesh), std::move(material));
    return *this;
}

// Makes a new mesh at each call; SharedMesh suits a shape that appears many times.
Part Part::Showing(const Shape& shape, MaterialRef material) const {
    return Showing(shape.ToMesh(), std::move(material));
}

Part Part::At(const Vector3& position) const {
    GetTransform().SetLocalPosition(position);
    return *this;
}

Part Part::Turned(float x, float y, float z) const {
    GetTransform().SetLocalRotation(Euler(x, y, z));
    return *this;
}

// Sets the scale and does not multiply it: a factor of 2 given twice still leaves 2.
Part Part::Scaled(float factor) const {
    GetTransform().SetLocalScale(ONE * factor);
    return *this;
}

Part Part::OnLayer(Layer layer) const {
    object->layer = layer;
    return *this;
}

Part Part::Tagged(std::string tag) const {
    object->tag = std::move(tag);
    return *this;
}

Part Part::Hidden() const {
    object->SetActive(false);
    return *this;
}

// Only after Showing, which adds the renderer that this changes.
Part Part::WithoutShadow() const {
    GetRenderer().castsShadow = false;
    return *this;
}

void Repeat(Part part, const AnimationClip& clip) {
    part.Add<Animator>(MakeGraph({{.name = "Repeat", .clip = clip, .staggered = true}}));
}

// The name and the function are held by value, because the catalog calls this after the caller's
// own have gone.
void DefineTemplate(Catalog& catalog, const std::string& name, std::function<void(Part)> build) {
    catalog.Define<Template>(name,
                             [name, build = std::move(build)] { return std::make_shared<Template>(name, build); });
}

void DefineMesh(Catalog& catalog, const std::string& name, std::function<Shape()> model) {
    catalog.Define<Mesh>(name, [model = std::move(model)] { return model().ToMesh(); });
}

void DefineMaterial(Catalog& catalog, const std::string& name, Material material) {
    catalog.Define<Material>(name, [material = std::move(material)] { return std::make_shared<Material>(material); });
}

}  // namespace stickworks
