/*
 * Creates the objects of a scene and destroys them in stages, from the list that
 * SceneObject::Destroy fills.
 */
#include "engine/scene/Scene.h"

#include <utility>

namespace stickworks {

Scene::~Scene() {
    for (const auto& object : objects) {
        // Roots are enough, as DestroyDoomed takes their whole trees.
        if (!object->transform.Parent()) object->Destroy();
    }
    DestroyDoomed();
}

SceneObject& Scene::CreateObject(std::string objectName) {
    return *objects.emplace_back(new SceneObject(*this, std::move(objectName)));
}

void Scene::DestroyDoomed() {
    if (doomed.empty()) return;

    // Everything is disabled before anything hears of its end, and all have heard before any memory goes.
    std::vector<SceneObject*> ending;
    // A handler may ask for further destructions, so this repeats until none are left; `told`
    // marks where the new ones begin.
    while (!doomed.empty()) {
        const std::size_t told = ending.size();
        for (SceneObject* root : std::exchange(doomed, {})) {
            root->SetActive(false);
            for (SceneObject* object : root->Tree()) {
                // An object that was listed twice, or along with its ancestor, is taken once.
                if (!std::exchange(object->destroyed, true)) ending.push_back(object);
            }
        }
        for (std::size_t i = told; i < ending.size(); ++i) ending[i]->NotifyDestroyed();
    }

    for (SceneObject* object : ending) {
        const Transform* parent = object->transform.Parent();
        // A parent that lives on must not keep a link to a freed child.
        if (parent && !parent->Object().destroyed) object->transform.Relink(nullptr);
    }
    std::erase_if(objects, [](const auto& object) { return object->destroyed; });
}

}  // namespace stickworks
