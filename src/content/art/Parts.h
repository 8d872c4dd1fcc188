#pragma once

#include <functional>
#include <string>

#include "content/art/Palette.h"
#include "content/art/Solids.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace stickworks {

/// The material of nearly everything: lit, in the colours of its vertices.
MaterialRef Paint();

/// A mesh or a material that is made once, for what appears many times and so can be drawn in one go.
MeshRef SharedMesh(const std::string& name, const std::function<Shape()>& model);
MaterialRef SharedMaterial(const std::string& name, const Material& material);

/// A handle on a scene object, for describing a tree of them. Whatever never moves against its parent belongs in the
/// parent's shape, not in a part of its own.
///
///     Part mill = area.Child("Mill", Tower()).At(2, 0, -3);
///     generator.animationObjects = {&mill.Child("Rotor", Sails()).At(0, 2, 0.4f).GetTransform()};
class Part {
public:
    Part(SceneObject& object) : object(&object) {}

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return object->transform; }
    /// Of a part that shows something.
    Renderer& GetRenderer() const { return *object->Get<Renderer>(); }

    Part Child(std::string name) const { return object->AddChild(std::move(name)); }
    Part Child(std::string name, const auto& model, MaterialRef material = Paint()) const {
        return Child(std::move(name)).Showing(model, std::move(material));
    }
    Part Showing(MeshRef mesh, MaterialRef material = Paint()) const;
    Part Showing(const Shape& shape, MaterialRef material = Paint()) const;

    /// In its parent's space.
    Part At(const Vector3& position) const;
    Part At(float x, float y, float z) const { return At({x, y, z}); }
    Part Turned(float x, float y, float z) const;
    Part Scaled(float factor) const;

    /// Children that are added later are on it too.
    Part OnLayer(Layer layer) const;
    Part Tagged(std::string tag) const;
    Part Hidden() const;
    Part WithoutShadow() const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }

private:
    SceneObject* object;
};

class AnimationClip;

/// Plays a looping clip on the part for as long as it lives, each copy of the part from a moment of its own.
void Repeat(Part part, const AnimationClip& clip);

/// Name what assets/config may refer to.
void DefineTemplate(Catalog& catalog, const std::string& name, std::function<void(Part root)> build);
void DefineMesh(Catalog& catalog, const std::string& name, std::function<Shape()> model);
void DefineMaterial(Catalog& catalog, const std::string& name, Material material);

}  // namespace stickworks
