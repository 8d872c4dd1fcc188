/*
 * Hands out scene objects by template and reuses those that were switched off. Objects come back
 * through the bus event onRemovePooledObject.
 */
#include "spin/ObjectPool.h"

#include "engine/scene/Template.h"

namespace stickworks {

ObjectPool::ObjectPool(Scene& scene, SpinGameEvent& spinGameEvent) : scene(scene) {
    spinGameEvent.onRemovePooledObject.Add(this, &ObjectPool::OnRemoveObject);
}

SceneObject& ObjectPool::OnSpawnObject(const Template& template_) {
    std::vector<SceneObject*>& pool = pools[&template_];
    // An object's own active flag is the sole mark that it is free; no separate list is kept.
    const auto idle = std::ranges::find_if(pool, [](const SceneObject* object) { return !object->IsActiveSelf(); });
    SceneObject& object = idle != pool.end() ? **idle : *pool.emplace_back(&template_.Instantiate(scene));
    // Only the active flag is restored. A reused object keeps its last pose, so the caller has to
    // place it.
    object.SetActive(true);
    return object;
}

void ObjectPool::OnRemoveObject(SceneObject& object) {
    object.SetActive(false);
}

}  // namespace stickworks
