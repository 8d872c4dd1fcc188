#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Attachment.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace stickworks {

/// The layer of an object, which tells the object's attachments when it changes: `object.layer = Layers::HUMAN`. A
/// copy is only a value, and tells no one.
class ObjectLayer {
public:
    explicit ObjectLayer(SceneObject& object) : object(&object) {}
    ObjectLayer(const ObjectLayer& other) : value(other.value) {}
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = Layer(other); }
    ObjectLayer& operator=(Layer layer);

    operator Layer() const { return value; }

private:
    SceneObject* object = nullptr;
    Layer value = Layer::Default;
};

/// A named node of a scene, with a transform and the attachments that give it a look, a body or a behaviour.
/// Its scene owns it.
class SceneObject {
public:
    std::string name;
    std::string tag;
    ObjectLayer layer{*this};
    Transform transform{*this};

    Scene& GetScene() const { return scene; }
    /// A new active object at this one's origin, on its layer.
    SceneObject& AddChild(std::string childName);
    /// Destroys the object at the end of the frame, with whatever hangs under it then.
    void Destroy();

    /// Its own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own flag and that of every ancestor.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first attachment of a class or with an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& attachment : attachments) {
            if (T* found = dynamic_cast<T*>(attachment.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return transform.Parent() ? transform.Parent()->Object().GetInParents<T>() : nullptr;
    }

    /// Visits every attachment of a class or with an interface.
    template <class T>
    void ForEach(auto&& visit) const {
        for (std::size_t i = 0; i < attachments.size(); ++i) {
            if (T* found = dynamic_cast<T*>(attachments[i].get())) visit(*found);
        }
    }

    /// This object and its descendants, active or not, parents before children.
    std::vector<SceneObject*> Tree();

private:
    friend class Scene;
    friend class Transform;
    friend class ObjectLayer;

    SceneObject(Scene& scene, std::string name) : name(std::move(name)), scene(scene) {}

    Attachment& Attach(std::unique_ptr<Attachment> attachment);
    void OnParentChanged(Keep kept);
    void OnLayerChanged(Layer before);
    void RefreshActive();
    bool ShouldBeActive() const;
    void NotifyDestroyed();

    Scene& scene;
    std::vector<std::unique_ptr<Attachment>> attachments;
    bool activeSelf = true;
    bool active = true;
    bool destroyed = false;
};

}  // namespace stickworks
