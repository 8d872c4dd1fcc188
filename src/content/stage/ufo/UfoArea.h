#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// The wheat field in which the UFO has come down.
Area BuildUfoArea(GameEnvironment& stage);

}  // namespace stickworks
