/*
 * Moves the object beside the text's laid-out bounds, at enabling and then every frame, as the
 * text may change.
 */
#include "engine/widgets/LeadingIcon.h"

namespace stickworks {

void LeadingIcon::OnEnable() {
    Script::OnEnable();
    Follow();
}

void LeadingIcon::Follow() {
    const Rect& written = text.Layout().bounds;
    GetTransform().SetLocalPosition({written.min.x - distance, written.Center().y, 0});
}

}  // namespace stickworks
