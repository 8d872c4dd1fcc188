#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

namespace stickworks {

/// The sun, the ambient light and the sky of one scene: `scene.Service<Lighting>()`.
struct Lighting {
    /// The way the light travels: x to the right of the picture, y up in the world, z away from the camera. So it comes
    /// from the upper left whichever way a camera is headed.
    Vector3 sunDirection{0.62f, -1, 0.4f};
    /// All the light on a level top in the sun: white shows every colour as it was painted.
    Color sunColor = Rgb(0xFFFEFA);
    /// The light in the shade, on a surface that faces up and on one that faces down.
    Color skyLight = Rgb(0xBFC2F4);
    Color groundLight = Rgb(0xAA9FB4);
    /// Drawn behind everything by cameras that ask for it.
    MaterialRef sky;
};

/// A small lamp that brightens what is within its range, in the camera pass of its layer. Four shine at a time.
class Light : public Listed<Light> {
public:
    Color color{1};
    /// 0 puts it out.
    float range = 1;
};

}  // namespace stickworks
