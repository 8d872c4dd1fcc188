#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// The landscape of the first area: a shed in a fenced meadow, and the garden that gives way to its later machines.
void BuildBackyard(const Area& area);

}  // namespace stickworks
