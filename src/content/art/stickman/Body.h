#pragma once

#include "content/art/Shape.h"

namespace stickworks {

/// The stick-man without any trait, white and skinned to the bones of Skeleton.h. A hundred of him are drawn at once,
/// so he has few triangles, and his face is left to his shader.
Shape StickManBody();
/// He with some traits, and the coarser copies of him that stand in where his detail would not show: where he is
/// small on the screen, and in the shadow map.
MeshRef StickManMesh(const Shape& traits);

}  // namespace stickworks
