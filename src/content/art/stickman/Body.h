#pragma once

#include "content/art/Shape.h"

namespace stickworks {

/// The stick-man with some traits, white and skinned to the bones of Skeleton.h, and the coarser copies of him that
/// stand in where his detail would not show: where he is small on the screen, and in the shadow map. A hundred of him
/// are drawn at once, so he has few triangles, and his face is left to his shader.
MeshRef StickManMesh(const Shape& traits);

}  // namespace stickworks
