/*
 * Keeps the activity of a tree of objects up to date and passes changes on to their attachments.
 * `active` is a stored result: SetActive and a change of parent both end in RefreshActive, which
 * works it out anew down the tree. Loops over attachments go by index, as a handler may add one
 * and so move the vector's storage.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace stickworks {

ObjectLayer& ObjectLayer::operator=(Layer layer) {
    // The value changes first, so listeners already read the new layer and get the old one as an
    // argument.
    if (const Layer before = std::exchange(value, layer); before != layer && object) object->OnLayerChanged(before);
    return *this;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = scene.CreateObject(std::move(childName));
    child.layer = layer;
    child.transform.SetParent(&transform, Keep::LocalPose);
    return child;
}

void SceneObject::Destroy() {
    // Asking twice in a frame lists it twice, which DestroyDoomed sorts out.
    if (!destroyed) scene.doomed.push_back(this);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> tree;
    const auto collect = [&tree](SceneObject& object, const auto& again) -> void {
        // Parents go in before their children; RefreshActive relies on this order.
        tree.push_back(&object);
        for (Transform* child : object.transform.Children()) again(child->Object(), again);
    };
    collect(*this, collect);
    return tree;
}

Attachment& SceneObject::Attach(std::unique_ptr<Attachment> attachment) {
    Attachment& added = *attachments.emplace_back(std::move(attachment));
    added.object = this;
    added.objectTransform = &transform;
    // The object must be set before this call. Refresh comes after it, so OnCreate finds what
    // OnAttach has added.
    added.OnAttach();
    added.Refresh();
    return added;
}

void SceneObject::OnParentChanged(Keep kept) {
    for (std::size_t i = 0; i < attachments.size(); ++i) attachments[i]->OnParentChanged(kept);
    RefreshActive();
}

void SceneObject::OnLayerChanged(Layer before) {
    for (std::size_t i = 0; i < attachments.size(); ++i) attachments[i]->OnLayerChanged(before);
}

void SceneObject::RefreshActive() {
    // Where this flag stays the same, so do those below it.
    if (active == ShouldBeActive()) return;
    // All flags first, so that no attachment sees a half-switched tree.
    const std::vector<SceneObject*> tree = Tree();
    // Each object reads its parent's fresh flag. With a parent switched on again, a child whose
    // own flag is off stays inactive, and so does all beneath it.
    for (SceneObject* object : tree) object->active = object->ShouldBeActive();
    for (SceneObject* object : tree) {
        for (std::size_t i = 0; i < object->attachments.size(); ++i) object->attachments[i]->Refresh();
    }
}

bool SceneObject::ShouldBeActive() const {
    return activeSelf && !destroyed && (!transform.Parent() || transform.Parent()->Object().active);
}

void SceneObject::NotifyDestroyed() {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        // An attachment whose object was never active had no OnCreate, and hears no OnDestroy
        // either.
        if (attachments[i]->created) attachments[i]->OnDestroy();
    }
}

}  // namespace stickworks
