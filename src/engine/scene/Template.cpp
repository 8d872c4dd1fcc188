/*
 * Every tree is built inactive; Instantiate then switches it on, while the prototype stays off in
 * a scene of its own.
 */
#include "engine/scene/Template.h"

namespace stickworks {

SceneObject& Template::Instantiate(Scene& scene) const {
    SceneObject& root = BuildInactive(scene, nullptr);
    root.SetActive(true);
    return root;
}

SceneObject& Template::Instantiate(Transform& parent) const {
    SceneObject& root = BuildInactive(parent.Object().GetScene(), &parent);
    root.SetActive(true);
    return root;
}

const SceneObject& Template::Prototype() const {
    if (!prototype) {
        // Built at the first request and kept, so later calls return the same object.
        prototypeScene = std::make_unique<Scene>(name);
        prototype = &BuildInactive(*prototypeScene, nullptr);
    }
    return *prototype;
}

SceneObject& Template::BuildInactive(Scene& scene, Transform* parent) const {
    SceneObject& root = scene.CreateObject(name);
    root.SetActive(false);
    root.transform.SetParent(parent, Keep::LocalPose);
    build(root);
    return root;
}

}  // namespace stickworks
