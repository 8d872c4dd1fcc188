#pragma once

#include "content/art/Parts.h"

namespace stickworks {

class Camera;

/// Names the template "tapEffect" and the material "dropHighlight".
void DefineFeedback(Catalog& catalog);

/// The camera that sees the tap effects alone, and draws them over the world.
Camera& BuildTapEffectCamera(Part parent);

}  // namespace stickworks
