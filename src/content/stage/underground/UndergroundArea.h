#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// The area "Underground", with the human generator and what feeds it. The stairs down to it are built on `stairHead`,
/// a part of the area above that takes up 1.4 by 1.6 of its ground.
void BuildUndergroundArea(const Area& above, Part stairHead);

}  // namespace stickworks
