#pragma once

#include <span>

#include "content/art/Shape.h"
#include "content/art/stickman/Looks.h"

namespace stickworks {

/// The stick-man with some traits, white and skinned to the bones of Skeleton.h, and the coarser copies of him that
/// stand in where his detail would not show: where he is small on the screen, and in the shadow map. Each copy has
/// the traits at its own detail. A hundred of him are drawn at once, so he has few triangles, and his face is left to
/// his shader.
MeshRef StickManMesh(std::span<const Trait> traits);

}  // namespace stickworks
