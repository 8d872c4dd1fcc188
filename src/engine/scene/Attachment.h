#pragma once

#include "engine/scene/Layer.h"

namespace stickworks {

class Scene;
class SceneObject;
class Transform;
enum class Keep;

/// Something that a scene object carries and owns: a renderer, a collider, a widget, a script. Made with
/// SceneObject::Add; the object is known from the end of the constructor on.
class Attachment {
public:
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    virtual ~Attachment() = default;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return *objectTransform; }
    Scene& GetScene() const;

    /// Its own switch, whatever the object's state.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, and on an active object.
    bool IsLive() const { return live; }

protected:
    /// At once when it is added, also to an inactive object: the place to add what it cannot do without.
    virtual void OnAttach() {}
    /// The first time that its object is active. A template has wired the whole tree by then.
    virtual void OnCreate() {}
    /// Whenever it becomes live, and whenever it stops being live.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnParentChanged(Keep /*kept*/) {}
    /// After its object's layer has changed.
    virtual void OnLayerChanged(Layer /*before*/) {}
    /// After the last OnDisable, if it was created. Everything that is destroyed along with it still exists.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;

    void Refresh();

    SceneObject* object = nullptr;
    Transform* objectTransform = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
};

}  // namespace stickworks
