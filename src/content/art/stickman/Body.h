#pragma once

#include "content/art/Shape.h"

namespace stickworks {

/// The stick-man without any trait, white and skinned to the bones of Skeleton.h. A hundred of him are drawn at once,
/// so he has few triangles, and his face is left to his shader.
Shape StickManBody();

}  // namespace stickworks
