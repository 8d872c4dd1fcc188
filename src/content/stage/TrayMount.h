#pragma once

#include "engine/scene/Script.h"

namespace stickworks {

class Camera;

/// Keeps the tray just above the action buttons. A tall screen shows more of the world at both ends, while the buttons
/// stay at its foot. It rests while the tray does not hang under the camera.
class TrayMount : public Script {
public:
    explicit TrayMount(const Camera& camera) : camera(camera) {}

protected:
    void OnAttach() override { home = GetTransform().LocalPosition(); }
    void OnFrame(float deltaTime) override;

private:
    const Camera& camera;
    /// In the camera's space, on a screen that is no taller than the design.
    Vector3 home;
};

}  // namespace stickworks
