/*
 * Turns changes of an attachment's switch and its object's activity into life cycle calls.
 */
#include "engine/scene/Attachment.h"

#include "engine/scene/SceneObject.h"

namespace stickworks {

Scene& Attachment::GetScene() const {
    return object->GetScene();
}

void Attachment::SetEnabled(bool value) {
    enabled = value;
    // There is no object yet while the constructor runs; Attach refreshes later.
    if (object) Refresh();
}

void Attachment::Refresh() {
    if (!created && object->IsActive()) {
        created = true;
        OnCreate();
    }
    if (live == (enabled && object->IsActive())) return;
    // Flipped before the call, so that a handler that leads back here sees the new state.
    live = !live;
    live ? OnEnable() : OnDisable();
}

}  // namespace stickworks
