#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// "Init", the backyard in which the game begins: six generators round a charger that cashes its batteries.
Area BuildInitArea(GameEnvironment& stage);

}  // namespace stickworks
