#pragma once

#include "content/art/Parts.h"

namespace stickworks {

class BackGroundObjects;
class Camera;
class Collider;

/// What stands in the main scene for good, while stages come and go.
struct World {
    Camera& mainCamera;
    /// Looks at the planet map, and is switched off until that opens.
    Camera& subCamera;
    /// The tray, which hangs under the main camera.
    Collider& mergeSpotCollider;
    BackGroundObjects& backGroundObjects;
};

/// Also sets the sky of the root's scene, and which of its layers collide.
World BuildWorld(SceneObject& root);

}  // namespace stickworks
