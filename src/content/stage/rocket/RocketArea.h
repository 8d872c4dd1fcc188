#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// The middle of a spot 1.7 square, as (x, z), that the area keeps free from its level 1 on for the stairs down.
inline constexpr Vector2 ROCKET_STAIRS_SPOT{-2.7f, -1.1f};

/// "Rocket", the launch site: a belt takes the batteries of two chargers to the pad, and each of the first launches
/// clears more of the apron for machines.
Area BuildRocketArea(GameEnvironment& stage);

}  // namespace stickworks
