#pragma once

#include "content/stage/Area.h"

namespace stickworks {

/// What stands on the quay and swims in the basin: lighthouse, crane, freight, buoys and gulls.
void BuildHarbour(const Area& area);

}  // namespace stickworks
