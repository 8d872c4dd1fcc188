#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace stickworks {

/// A recipe for an object tree: a function that builds on a fresh root and wires the references. The tree is inactive
/// while it is built, so its attachments are created only once it is whole. The catalog owns the named ones.
class Template {
public:
    using Build = std::function<void(SceneObject& root)>;

    Template(std::string name, Build build) : name(std::move(name)), build(std::move(build)) {}

    /// Also the name of every instance.
    const std::string name;

    /// A new active tree, in the pose that the recipe gives it.
    SceneObject& Instantiate(Scene& scene) const;
    /// The same under a parent: the recipe's pose is the local one.
    SceneObject& Instantiate(Transform& parent) const;

    /// An instance that is never active, for reading the template's own scale, layer or attachments.
    const SceneObject& Prototype() const;

private:
    SceneObject& BuildInactive(Scene& scene, Transform* parent) const;

    Build build;
    mutable std::unique_ptr<Scene> prototypeScene;
    mutable const SceneObject* prototype = nullptr;
};

}  // namespace stickworks
