#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace stickworks {

/// A world of objects, with physics, cameras and lighting of its own. It owns its objects; the engine owns it.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string name;
    /// A paused scene is drawn, but nothing in it is stepped or takes touches.
    bool paused = false;

    /// A new active root object.
    SceneObject& CreateObject(std::string objectName);
    /// In the order of their creation.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    /// The scene's one instance of a class, such as its PhysicsWorld. Made on first use; outlives every object.
    template <class T>
    T& Service() {
        std::shared_ptr<void>& service = services[typeid(T)];
        if (!service) service = std::make_shared<T>();
        return *static_cast<T*>(service.get());
    }

    /// The live attachments of a kind, for the kinds that list themselves: scripts, renderers, cameras and the like.
    template <class T>
    Roster<T>& Live() {
        return Service<Roster<T>>();
    }

    /// Carries out the destructions that were asked for. The engine calls it at the end of every frame.
    void DestroyDoomed();

private:
    friend class SceneObject;

    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> doomed;
};

/// Base of an attachment that stands in `Scene::Live<Kind>()` while it is live. A class that overrides the two calls
/// passes them on.
template <class Kind>
class Listed : public Attachment {
protected:
    void OnEnable() override { GetScene().template Live<Kind>().Add(static_cast<Kind&>(*this)); }
    void OnDisable() override { GetScene().template Live<Kind>().Remove(static_cast<Kind&>(*this)); }
};

}  // namespace stickworks
