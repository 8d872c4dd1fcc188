#pragma once

#include <unordered_map>
#include <vector>

#include "spin/SpinGameEvent.h"

namespace stickworks {

class Scene;
class Template;

/// The objects of the spin scene that come and go, by template. The scene owns them; the pool only keeps them at hand.
class ObjectPool {
public:
    ObjectPool(Scene& scene, SpinGameEvent& spinGameEvent);

    /// The first inactive object of the template, or a new one at the template's pose; active either way.
    SceneObject& OnSpawnObject(const Template& template_);
    /// Deactivates it, until it is spawned again.
    void OnRemoveObject(SceneObject& object);

private:
    Scene& scene;
    std::unordered_map<const Template*, std::vector<SceneObject*>> pools;
};

}  // namespace stickworks
