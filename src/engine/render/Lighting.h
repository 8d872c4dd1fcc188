#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

namespace stickworks {

/// The sun, the ambient light and the sky of one scene: `scene.Service<Lighting>()`.
struct Lighting {
    /// The way the light travels.
    Vector3 sunDirection = glm::normalize(Vector3(-0.6f, -1, -0.35f));
    Color sunColor = Rgb(0xFFF6E6);
    /// The light that reaches a surface from above and from below.
    Color skyLight = Rgb(0xB9C4EE);
    Color groundLight = Rgb(0xB8A28E);
    /// Drawn behind everything by cameras that ask for it.
    MaterialRef sky;
};

/// A small lamp that brightens what is within its range.
class Light : public Listed<Light> {
public:
    Color color{1};
    /// 0 puts it out.
    float range = 1;
};

}  // namespace stickworks
