#include "content/stage/TrayMount.h"

#include "engine/render/Camera.h"

namespace stickworks {

void TrayMount::OnFrame(float) {
    Transform& tray = GetTransform();
    if (tray.Parent() != &camera.GetTransform()) return;

    const Vector2 screen = camera.PixelSize();
    const float extraHeight = std::max(camera.narrowestAspect * screen.y / screen.x - 1, 0.f);
    const float halfViewHeight = home.z * std::tan(glm::radians(camera.fieldOfView) / 2);
    const Vector3 place = home - UP * (halfViewHeight * extraHeight);
    if (place != tray.LocalPosition()) tray.SetLocalPosition(place);
}

}  // namespace stickworks
