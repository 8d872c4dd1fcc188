#pragma once

#include "content/stage/Area.h"

namespace stickworks {

struct ObjectLockComponent;

/// Locks a machine behind a sign the size of a plot. The entry in stage.json asks for one of
///
///     "money": 400      "ads": 2      "humanLevel": 3
///
/// and may add "after" (the generators to open first), "revealsLevel" (of the same area) and "tutorial": true.
void BuildLockSign(const Area& area, Part root, ObjectLockComponent& lock, const ConfigNode& config);

}  // namespace stickworks
